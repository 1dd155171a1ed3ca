#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/layers.h"
#include "platform/input/input.h"

namespace Marbeck::Platform {

class InputField;
class PointerHandler;

/// Takes the player's input to the controls (a service).
class EventSystem : public Referable {
 public:
  struct TapTarget {
    std::string name;
    Vec2 pixel;  ///< In the window, from its top left corner.
  };

  EventSystem();

  /// Only objects on these layers are touched.
  void SetEventMask(LayerMask mask) { eventMask_ = mask; }

  /// The field that typing goes to, or null.
  InputField* Focused() const;
  void SetFocus(InputField* field);

  /// The controls that a tap at their centre would reach now, back to front.
  std::vector<TapTarget> TapTargets() const;

 private:
  struct Press {
    Handle<PointerHandler> handler;
    Vec2 start;
  };

  void OnPointer(const PointerInput& input);
  void OnWheel(Vec2 pixel, float notches);
  void OnKey(Key key, KeyAction action);
  void OnText(std::string_view text);
  void ReleaseAll();

  void Touch(int finger, Vec2 point);
  void Begin(int finger, PointerHandler& handler, Vec2 point);
  void Drag(int finger, Vec2 point);
  void Release(int finger, Vec2 point);
  void Cancel(int finger);
  void PressButtonWith(Key key);
  void MoveFocus(int step);

  LayerMask eventMask_ = kAllLayers;
  std::map<int, Press> presses_;
  Handle<InputField> focused_;
};

}  // namespace Marbeck::Platform
