#pragma once

#include "data/namespaces.h"
#include "platform/core/component.h"
#include "platform/core/signal.h"

namespace Marbeck::Platform {
struct PointerEvent;
}

namespace Marbeck::ScriptsUI {

/// The game's button: it shrinks while pressed, unless a `ButtonTween` swells it, and ignores clicks in a lobby
/// whose boxes are still being made.
class MyClickTrigger : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Clicks the button, ready or not.
  void MyOwnEventTriggered() const { onMyOwnEvent.Raise(); }

  /// What is scaled; the button's own object unless set.
  Handle<SceneObject> uiItem;
  /// The size while pressed, as a share of the size at rest.
  Vec3 onDownScale{0.94f};
  Signal<const PointerEvent&> onPointerDown;
  Signal<const PointerEvent&> onPointerUp;
  Signal<> onMyOwnEvent;

 private:
  void OnCreated() override;
  void OnPress(const PointerEvent& event);
  void OnRelease(const PointerEvent& event);
  void OnClick() const;
  bool ScalesItem() const;

  Vec3 onUpScale = kOne;
};

}  // namespace Marbeck::ScriptsUI
