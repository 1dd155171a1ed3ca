/*
 * Checks which object a touch reaches and what buttons, sliders and scrolling lists do with it.
 * Watch builds a canvas and records the buttons' signals in two strings: presses collects "+name"
 * and "-name" for down and up, and clicks collects names. Comparing those strings checks both
 * which signals came and their order. The Scrolling fixture adds a list of four rows on top of
 * this.
 */
#include "platform/ui/button.h"
#include "platform/ui/canvases.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/slider.h"
#include "tests/platform/ui/canvas_test.h"

namespace Marbeck {
namespace {

using enum PointerAction;
using testing::ElementsAre;

class Touch : public CanvasTest {
 protected:
  void Watch(const std::string& children) {
    Build(children);
    for (Button* button : canvas->AllInChildren<Button>()) {
      // The name is copied into the callbacks, so they do not depend on the button when they run.
      const std::string name = button->Name();
      button->onDown.Connect([=, this](const PointerEvent&) { presses += "+" + name; });
      button->onUp.Connect([=, this](const PointerEvent&) { presses += "-" + name; });
      button->onClick.Connect([=, this] { clicks += name; });
    }
  }
  std::string ClickedAt(Vec2 point) {
    Tap(point);
    // Taking the clicks out leaves the string empty for the next question.
    return std::exchange(clicks, "");
  }
  static std::string Reachable() {
    std::string names;
    for (const auto& target : Service<EventSystem>().TapTargets()) names += target.name;
    return names;
  }

  std::string presses;
  std::string clicks;
};

TEST_F(Touch, GoesByCameraThenSortingOrderThenHierarchyWithinTheEventMask) {
  // Half of each size is its reach from the centre: Dialog 10, Sorted 20, Late 30, Early 40,
  // Undrawn 100. Each tap further out leaves one more behind.
  Watch(R"({"Camera": {"depth": 1, "layers": ["UI"]}}, {"Camera": {"depth": 2, "layers": ["FirstDialog"]}},
    {"name": "Dialog", "layer": "FirstDialog", "Rect": {"size": 20}, "Button": {}},
    {"name": "Sorted", "Canvas": {"sortingOrder": 5}, "Rect": {"size": 40}, "Button": {}},
    {"name": "Early", "Rect": {"size": 80}, "Button": {}}, {"name": "Late", "Rect": {"size": 60}, "Button": {}},
    {"name": "Undrawn", "layer": "Guide", "Rect": {"size": 200}, "Button": {}})");
  EXPECT_EQ(ClickedAt({0, 0}), "Dialog");
  EXPECT_EQ(ClickedAt({15, 0}), "Sorted");
  EXPECT_EQ(ClickedAt({25, 0}), "Late");
  EXPECT_EQ(ClickedAt({35, 0}), "Early");
  // Undrawn covers this point, but no camera shows its Guide layer, so it takes no touches.
  EXPECT_EQ(ClickedAt({90, 0}), "");
  Service<EventSystem>().SetEventMask(MaskOf(LayerIndex(NamedLayer::UI)));
  // The mask removes Dialog's layer. Late and Early have the same centre as Sorted, which covers
  // them there, so they are not listed as reachable.
  EXPECT_EQ(Reachable(), "Sorted");
  Service<EventSystem>().SetEventMask(kNoLayers);
  EXPECT_EQ(ClickedAt({0, 0}), "");
}

TEST_F(Touch, OverlayTakesTouchesWhateverTheMask) {
  // The overlay has the lower sorting order and still comes first; the mask does not apply to it
  // either.
  Watch(R"({"name": "Top", "Canvas": {"overlay": true, "sortingOrder": -1}, "Rect": {"size": 20}, "Button": {}},
           {"name": "Under", "Rect": {"size": 40}, "Button": {}})");
  EXPECT_EQ(ClickedAt({0, 0}), "Top");
  Service<EventSystem>().SetEventMask(kNoLayers);
  EXPECT_EQ(ClickedAt({0, 0}), "Top");
}

TEST_F(Touch, AreasBlockersAndSwitchedOffButtons) {
  Watch(R"({"name": "Back", "Rect": {"size": 400}, "Button": {}},
    {"name": "Buy", "Rect": {"size": 20}, "Button": {}, "TouchArea": {"size": 100}},
    {"Rect": {"size": 400}, "Image": {}},
    {"position": [150, 0], "Rect": {"size": 20}, "Image": {"raycastTarget": true}})");
  Resize(1560, 720);
  // The button reaches 10 from its centre, but its TouchArea reaches 50.
  EXPECT_EQ(ClickedAt({45, 45}), "Buy");
  // This image is a raycast target, so it swallows the tap. The 400-unit image before it is not,
  // and lets taps through to the buttons.
  EXPECT_EQ(ClickedAt({150, 0}), "");
  // A button switched off still takes the touch and shields what lies behind. Back is not listed
  // as reachable, since its centre is covered.
  The<Button>("Buy").SetInteractable(false);
  EXPECT_EQ(ClickedAt({0, 0}), "");
  EXPECT_EQ(Reachable(), "");
  // Without its area Buy is not hit at all, not even inside its own rectangle, and the tap falls
  // through.
  The<TouchArea>("Buy").SetEnabled(false);
  EXPECT_EQ(ClickedAt({0, 0}), "Back");
  EXPECT_THAT(Service<EventSystem>().TapTargets().at(0).pixel, IsNear(780, 360));
}

TEST_F(Touch, EveryPressIsReleasedButOnlyOneThatStaysClicks) {
  Watch(R"({"name": "L", "position": [-100, 0], "Rect": {"size": 50}, "Button": {"keys": ["Left"]}},
           {"name": "R", "position": [100, 0], "Rect": {"size": 50}, "Button": {}})");
  Finger(Down, {-100, 0}, 1);
  Finger(Down, {100, 0}, 2);
  // L is already held by a finger, so the key adds no second press and no release.
  Hit(Key::Left);
  // The finger lifts outside L, and then R is hidden under its finger. Both presses are released,
  // but neither counts as a click.
  Finger(Up, {0, 0}, 1);
  Object("R").SetActive(false);
  Finger(Up, {100, 0}, 2);
  Finger(Down, {-100, 0});
  // An interruption ends a press as if it had been called off: a release without a click.
  Service<Input>().interrupted.Raise();
  EXPECT_EQ(presses, "+L+R-L-R+L-L");
  EXPECT_EQ(clicks, "");

  Hit(Key::Left);
  Service<EventSystem>().SetEventMask(kNoLayers);
  // With every layer masked, the key no longer works the button, so one click remains from the
  // first hit.
  Hit(Key::Left);
  EXPECT_EQ(clicks, "L");
}

TEST_F(Touch, ButtonDestroyedUnderTheFingerIsForgotten) {
  Watch(R"({"name": "Gone", "Rect": {"size": 50}, "Button": {}})");
  Finger(Down, {0, 0});
  Object("Gone").Destroy();
  RunFrames();
  Finger(Up, {0, 20});
  // A destroyed button reports no release, and lifting the finger must not reach it.
  EXPECT_EQ(presses + clicks, "+Gone");
}

TEST_F(Touch, SliderFollowsTheFingerPastItsEnds) {
  Build(
      R"({"name": "Volume", "Rect": {"size": [200, 40]}, "Slider": {"knob": "Knob"}, "children": [{"name": "Knob"}]})");
  std::vector<float> values;
  The<Slider>("Volume").onChanged.Connect([&](float value) { values.push_back(value); });
  // Setting the value from code is not reported, so 0.1 is absent from the list below.
  The<Slider>("Volume").SetValue(0.1f);
  Finger(Down, {50, 0});
  Finger(Move, {300, 100});
  Finger(Up, {310, 100});
  // The slider runs from -100 to 100: x = 50 gives 150 / 200 = 0.75, and 300 is held at 1. Lifting
  // at 310 changes nothing and is not reported again.
  EXPECT_THAT(values, ElementsAre(0.75f, 1));
  EXPECT_THAT(Object("Knob").Position(), IsNear(100, 0));
}

TEST_F(Touch, OnlyTextsThatShowAreListed) {
  // The other texts are empty, inactive, off the screen, scaled to nothing, fully transparent or
  // outside their clip.
  Build(R"({"Text": {"text": "shown"}}, {"Text": {}}, {"active": false, "Text": {"text": "hidden"}},
    {"position": [1000, 0], "Text": {"text": "parked"}}, {"scale": 0, "Text": {"text": "shrunk"}},
    {"Text": {"text": "faded", "color": "#ffffff00"}},
    {"Rect": {"size": 50}, "Clip": {}, "children": [{"position": [0, 100], "Text": {"text": "clipped"}}]})");
  EXPECT_THAT(Service<Canvases>().VisibleTexts(), ElementsAre("shown"));
}

/// Four rows of 100 in a view of 160.
class Scrolling : public Touch {
 protected:
  Scrolling() {
    Watch(R"({"name": "List", "Rect": {"size": 160}, "Clip": {}, "ScrollList": {}, "children": [
      {"name": "Content", "LayoutGroup": {"columns": 1}, "children": [
        {"name": "A", "Rect": {"size": 100}, "Button": {}}, {"name": "B", "Rect": {"size": 100}, "Button": {}},
        {"name": "C", "Rect": {"size": 100}, "Button": {}}, {"name": "D", "Rect": {"size": 100}, "Button": {}}]}]})");
  }
  ScrollList& List() { return The<ScrollList>("List"); }
};

TEST_F(Scrolling, StartsAtTheTopAndClipsTouches) {
  // The view runs from 80 down to -80, so the first row of 100 is centred at 30, the next at -70,
  // then -170 and -270.
  EXPECT_THAT(Object("A").Position(), IsNear(0, 30));
  EXPECT_EQ(Reachable(), "AB");
  EXPECT_EQ(ClickedAt({0, -70}), "B");
  // Row B reaches down to -120, but the clip ends at -80.
  EXPECT_EQ(ClickedAt({0, -90}), "");
}

TEST_F(Scrolling, DragTakesThePressFromARowAndCoasts) {
  Finger(Down, {0, 0});
  Finger(Move, {0, 20});
  RunFrames();
  Finger(Up, {0, 20});
  // The drag releases the row without clicking it.
  EXPECT_EQ(presses + clicks, "+A-A");
  EXPECT_FLOAT_EQ(List().Offset(), 20);
  RunSeconds(3);
  const float rest = List().Offset();
  EXPECT_GT(rest, 60);
  RunSeconds(1);
  // Coasting has to come to a full stop, not merely slow down, so the offset must be exactly the
  // same.
  EXPECT_EQ(List().Offset(), rest);
}

TEST_F(Scrolling, FollowsOnlyTheLaterOfTwoFingers) {
  Finger(Down, {70, -60}, 1);
  Finger(Down, {70, 40}, 2);
  Finger(Move, {70, -55}, 1);
  Finger(Move, {70, 60}, 2);
  Finger(Up, {70, -55}, 1);
  Finger(Move, {70, 70}, 2);
  // The second finger moves from 40 to 70, which gives 30. Neither the first finger's move nor its
  // release may disturb the drag.
  EXPECT_NEAR(List().Offset(), 30, 1e-3);
}

TEST_F(Scrolling, WheelAndCentringStopAtTheEndsAndRowsMayGo) {
  // Centring moves C from -170 to 0. The wheel then runs into the end at 400 - 160 = 240, which
  // puts D at -270 + 240 = -30.
  List().CenterOn(Object("C"));
  EXPECT_THAT(Object("C").Position(), IsNear(0, 0));
  Service<Input>().wheel.Raise(CanvasToWindow({0, 0}), -50);
  EXPECT_THAT(Object("D").Position(), IsNear(0, -30));
  for (const char* row : {"B", "C", "D"}) Object(row).Destroy();
  RunFrames(2);
  // One row of 100 is shorter than the view, so the old offset must fall back to the top.
  EXPECT_THAT(Object("A").Position(), IsNear(0, 30));
}

}  // namespace
}  // namespace Marbeck
