#pragma once

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::Platform {
class Text;
}

namespace Marbeck::ScriptsGameScene {

/// Prints the frame rate over the picture, measured in real time, in every scene from now on.
class ShowFPS : public Component {
 public:
  void Describe(Fields& fields) override;

  float f_UpdateInterval = 0.5f;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void Print(double fps);

  Handle<Text> label_;
  double f_LastInterval = 0;
  int i_Frames = 0;
};

}  // namespace Marbeck::ScriptsGameScene
