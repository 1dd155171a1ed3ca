#pragma once

#include <vector>

#include "race/items/item_base.h"

namespace Marbeck::ScriptsGameScene {

/// The gift box on the track, which pauses the race for the level's offer. A race shows one at most.
class LiBaoProp : public PropsBase {
 public:
  /// Whether this race has had its box.
  static bool& isShow();

  void Describe(Fields& fields) override;
  void Init() override;
  void GetItem(PropControl* propCon) override;
  void Reset() override;

 private:
  /// The gift was bought.
  static void Complete();

  std::vector<Handle<SceneObject>> modelArray_;
};

}  // namespace Marbeck::ScriptsGameScene
