#pragma once

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::Platform {
class Model;
}

namespace Marbeck::ScriptsGameScene {

/// Scrolls the texture of its object's model by the race clock.
class TextureAnim : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The texture moves by `shift` every `dt` seconds: smoothly with `smoon`, else in jumps.
  float dt = 0.1f;
  Vec2 shift{0, 1};
  bool smoon = false;

 private:
  void OnCreated() override;
  void OnLateFrame() override;

  Handle<Model> model_;
};

}  // namespace Marbeck::ScriptsGameScene
