#pragma once

#include <string>
#include <vector>

#include "data/namespaces.h"
#include "platform/core/component.h"
#include "platform/core/fields.h"
#include "platform/ui/text.h"

namespace Marbeck::ScriptsUIScene {

/// The ticker of the wheel's box: labels that scroll to the left and come round again.
class LotteryWinnerDisplay : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  /// Nobody supplies the names of winners.
  static std::string GetRandomWinner() { return {}; }
  static void Enter(Text& label, float x);

  void OnEnabled() override;
  void OnFrame() override;

  std::vector<Handle<Text>> TextList;
  float TextLength = 320;
  float FirstTextX = 450;
  float TextHideX = 600;
  float Speed = 50;
};

}  // namespace Marbeck::ScriptsUIScene
