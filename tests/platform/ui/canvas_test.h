/*
 * Gives UI tests a canvas described in JSON and the means to touch it, press keys and resize the
 * screen. Build registers the children as a template, instantiates it and runs a frame, so it has
 * to come before Object, The or any use of canvas. Input goes through the same Input signals that
 * the event pump raises.
 */
#pragma once

#include "platform/core/assets.h"
#include "platform/core/templates.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas_space.h"
#include "tests/support/runtime_test.h"

namespace Marbeck {

// Compares x and y alone, so it takes two- and three-dimensional vectors alike; z is ignored.
MATCHER_P2(IsNear, x, y, testing::PrintToString(x) + ", " + testing::PrintToString(y)) {
  *result_listener << "is " << arg.x << ", " << arg.y;
  return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}

/// A canvas built from a list of objects, and a player who touches it in canvas space.
class CanvasTest : public RuntimeTest {
 protected:
  void Build(const std::string& children) {
    // The counter gives a second Build in the same test a template name of its own.
    const std::string name = "Fixture" + std::to_string(++fixtures_);
    Assets::Override("templates/" + name, R"({"layer": "UI", "Canvas": {}, "children": [)" + children + "]}");
    canvas = Templates::Instantiate(name);
    ASSERT_TRUE(canvas);
    RunFrames();
  }

  // The name must exist below the canvas: the result of the search is dereferenced unchecked.
  SceneObject& Object(std::string_view name) { return *canvas->FindDescendant(name); }
  template <class T>
  T& The(std::string_view name) {
    return *Object(name).Get<T>();
  }

  void Resize(int width, int height) {
    Service<Screen>() = {width, height};
    RunFrames();
  }
  static void Finger(PointerAction action, Vec2 point, int finger = 0) {
    // Pointer input carries window pixels, so the canvas point is converted with the current
    // screen size.
    Service<Input>().pointer.Raise({action, CanvasToWindow(point), finger});
  }
  static void Tap(Vec2 point) {
    Finger(PointerAction::Down, point);
    Finger(PointerAction::Up, point);
  }
  static void Hit(Key key) {
    Service<Input>().key.Raise(key, KeyAction::Down);
    Service<Input>().key.Raise(key, KeyAction::Up);
  }

  SceneObject* canvas = nullptr;

 private:
  int fixtures_ = 0;
};

}  // namespace Marbeck
