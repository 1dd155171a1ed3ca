#pragma once

#include <string>
#include <string_view>

#include "data/namespaces.h"
#include "platform/core/component.h"
#include "platform/core/signal.h"

namespace Marbeck::ScriptsUI {

class SpriteCollectionData;
struct SpriteDefinition;

/// Selects one sprite of a collection, which is that of all shipped sprites unless another is set.
class ManagerSprite : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Null when the collection that the template names is missing.
  SpriteCollectionData* Collection();
  void SetCollection(SpriteCollectionData& newCollection);

  int spriteId() const { return _spriteId; }
  /// An index outside the collection selects its first or last sprite.
  void SetSprite(int newSpriteId);
  /// False, changing nothing, when the collection has no such name.
  bool SetSprite(std::string_view spriteName);

  Signal<ManagerSprite&> SpriteChanged;

 protected:
  const SpriteDefinition* Selected();

 private:
  void InitInstance();

  std::string collectionName_;
  SpriteCollectionData* collection = nullptr;
  SpriteCollectionData* collectionInst = nullptr;
  int _spriteId = 0;
};

/// An icon chosen by name: it paints its object's image with the selected sprite every frame.
class DataSprite : public ManagerSprite {
 public:
  void Paint();

 private:
  void OnFrame() override { Paint(); }
};

/// Shows the named sprite on the object's image at once. False, changing nothing, when there is no such sprite.
bool SetIcon(SceneObject& icon, std::string_view spriteName);

}  // namespace Marbeck::ScriptsUI
