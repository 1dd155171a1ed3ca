/*
 * Checks where rectangles and layout groups put their objects. Positions are in canvas units with
 * the origin in the middle and y upwards, and the tests begin on an 800 by 480 canvas. Changes to
 * text or screen size take effect in a frame, which Build and Resize run themselves.
 */
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "tests/platform/ui/canvas_test.h"

namespace Marbeck {
namespace {

using Layout = CanvasTest;

TEST_F(Layout, AnchorsFollowTheScreenThroughPlainAndHiddenObjects) {
  Build(R"({"name": "Box", "children": [
    {"name": "Corner", "active": false, "position": [-30, -20], "Rect": {"anchor": "TopRight", "size": 40}},
    {"name": "Bar", "Rect": {"anchor": "StretchBottom", "size": [-100, 30], "pivot": [0.5, 0]}}]})");
  // The canvas keeps at least 800 by 480 units and grows along the longer side. 1560 by 720 pixels
  // are scaled by 1.5 to 1040 by 480, and 1024 by 768 by 1.28 to 800 by 600; half holds half of
  // that.
  const struct {
    Screen screen;
    Vec2 half;
  } cases[] = {{{800, 480}, {400, 240}}, {{1560, 720}, {520, 240}}, {{1024, 768}, {400, 300}}};
  for (const auto& [screen, half] : cases) {
    Resize(screen.width, screen.height);
    EXPECT_THAT(Object("Corner").Position(), IsNear(half.x - 30, half.y - 20));
    EXPECT_THAT(Object("Bar").Position(), IsNear(0, -half.y));
    // On a stretched axis the size is added to the parent's, so 1040 units with -100 leave a bar
    // of 940.
    EXPECT_THAT(The<Rect>("Bar").Size(), IsNear(2 * half.x - 100, 30));
  }
}

TEST_F(Layout, AnchoredPositionSurvivesMovingCloningAndANewParent) {
  Build(R"({"name": "Small", "Rect": {"size": 100}},
           {"name": "Pin", "Rect": {"anchor": "TopLeft", "size": 10}})");
  // The top left corner lies at (-400, 240), so this position is 10 to the right of it and 20
  // below.
  Object("Pin").SetLocalPosition({-390, 220, 0});
  EXPECT_THAT(The<Rect>("Pin").AnchoredPosition(), IsNear(10, -20));
  EXPECT_THAT(Object("Pin").Clone(canvas).Position(), IsNear(-390, 220));

  // A new parent keeps the offset from the anchor, not the place on the screen. When Small grows
  // to 200, its corner moves to (-100, 100) and the pin follows to (-90, 80).
  Object("Pin").SetParent(&Object("Small"));
  EXPECT_THAT(The<Rect>("Pin").AnchoredPosition(), IsNear(10, -20));
  The<Rect>("Small").SetSize({200, 200});
  EXPECT_THAT(Object("Pin").Position(), IsNear(-90, 80));
}

TEST_F(Layout, OffsetsSetTheCorners) {
  Build(R"({"name": "Inset", "Rect": {"anchor": "Stretch"}})");
  The<Rect>("Inset").SetOffsets({10, 20}, {-30, -40});
  // The stretched area runs from (-400, -240) to (400, 240); the offsets are added to its lower
  // left and upper right corners.
  EXPECT_THAT(Rect::AreaInParent(Object("Inset")).min, IsNear(-390, -220));
  EXPECT_THAT(Rect::AreaInParent(Object("Inset")).max, IsNear(370, 200));
}

TEST_F(Layout, GridCentresItsRowsAndSkipsHiddenChildren) {
  Build(R"({"LayoutGroup": {"columns": 2, "spacing": 10}, "children": [
    {"name": "A", "Rect": {"size": 40}}, {"active": false, "Rect": {"size": 40}},
    {"name": "B", "Rect": {"size": 40}}, {"name": "C", "scale": 2, "Rect": {"size": 20}}]})");
  // Cells of 40 with a gap of 10 put the centres 25 from the middle. The hidden child takes no
  // cell, so C stands alone in the second row and is centred; scaled by 2, its 20 units fill a
  // cell.
  EXPECT_THAT(Object("A").Position(), IsNear(-25, 25));
  EXPECT_THAT(Object("B").Position(), IsNear(25, 25));
  EXPECT_THAT(Object("C").Position(), IsNear(0, -25));
}

TEST_F(Layout, RowShrinksAroundALongLabel) {
  Build(R"({"name": "Row", "Rect": {"size": [100, 40]}, "LayoutGroup": {"shrinkToFit": true}, "children": [
    {"name": "Icon", "Rect": {"size": 30}}, {"name": "Price", "Text": {"text": "5"}}]})");
  EXPECT_EQ(Object("Row").LocalScale().x, 1);
  The<Text>("Price").text = "3,000 Diamonds";
  RunFrames();
  EXPECT_LT(Object("Row").LocalScale().x, 1);
  // The icon's left edge still meets the row's edge at -50, so shrinking affects the contents and
  // not the space they may fill.
  EXPECT_THAT(Object("Icon").TransformPoint({-15, 0, 0}), IsNear(-50, 0));
}

}  // namespace
}  // namespace Marbeck
