/*
 * Draws small canvases into an offscreen window and checks the pixels, the number of draw calls
 * and the picture detail held. Draw does the whole round: it opens a window, builds the canvas
 * with a camera for the UI layer, renders one frame and copies the results into the fixture's
 * members. The window and renderer end with Draw, so tests look at those copies alone.
 */
#include <fmt/format.h>

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/window.h"
#include "platform/ui/drawing/canvas_painter.h"
#include "tests/platform/ui/canvas_test.h"

namespace Marbeck {
namespace {

// Colours count as equal when they lie less than 6 apart in RGB space, which leaves room for
// rounding; alpha is ignored. The unary plus prints the channels as numbers instead of characters.
MATCHER_P3(IsColor, r, g, b, "") {
  *result_listener << "is " << +arg.r << ", " << +arg.g << ", " << +arg.b;
  return glm::distance(Vec3(arg), Vec3(r, g, b)) < 6;
}

class CanvasDrawing : public CanvasTest {
 protected:
  void Draw(const std::string& children) {
    std::string error;
    const auto window = Window::Open({.offscreen = true}, error);
    ASSERT_TRUE(window) << error;
    Build(R"({"Camera": {"clear": "Color", "layers": ["UI"]}},)" + children);
    // The renderer is declared after the window it refers to, so it is destroyed first.
    Renderer renderer(*window);
    renderer.SetOverlay(std::make_unique<CanvasPainter>());
    renderer.DrawFrame();
    picture = renderer.ReadPixels();
    draws = renderer.stats().draws;
    picturePixels = renderer.HeldPicturePixels();
  }
  Pixel At(float x, float y) {
    const glm::ivec2 pixel = CanvasToWindow({x, y});
    return picture.At(pixel.x, pixel.y);
  }

  Bitmap picture;
  int draws = 0;
  std::size_t picturePixels = 0;
};

TEST_F(CanvasDrawing, OrdersClipsFadesAndFills) {
  Draw(R"(
    {"Canvas": {"sortingOrder": 1}, "Rect": {"size": 20}, "Image": {"color": "#ff0000"}},
    {"Rect": {"size": 60}, "Image": {"color": "#00ff00", "radius": 20}},
    {"layer": "Guide", "Rect": {"size": 400}, "Image": {}},
    {"position": [0, 100], "Rect": {"size": 20}, "Clip": {}, "children": [
      {"Rect": {"size": 60}, "Image": {"color": [1, 1, 1, 0.5]}}]},
    {"position": [200, 0], "Rect": {"size": 100},
     "Image": {"sprite": "white_square", "fillDirection": "Clockwise", "fillAmount": 0.25}},
    {"position": [-200, 0], "layer": "Guide", "Canvas": {"overlay": true}, "Text": {"text": "I", "size": 100}})");
  // The red square comes first in the list, yet its sorting order puts it above the green one.
  EXPECT_THAT(At(0, 0), IsColor(255, 0, 0));
  EXPECT_THAT(At(28, 0), IsColor(0, 255, 0));
  // The rounded corner has its centre at (10, 10). This point is about 25 units from there,
  // outside the radius of 20. It also shows that the 400-unit image on the Guide layer is not
  // drawn.
  EXPECT_THAT(At(28, 28), IsColor(0, 0, 0));
  EXPECT_THAT(At(0, 100), IsColor(128, 128, 128));
  // The point lies inside the 60-unit child, which reaches 30 from its centre, but outside the
  // 20-unit clip, which reaches 10.
  EXPECT_THAT(At(0, 120), IsColor(0, 0, 0));
  // A quarter filled clockwise covers the upper right of the square, so the point 30 above the
  // middle is white and the one 30 below is not.
  EXPECT_THAT(At(220, 30), IsColor(255, 255, 255));
  EXPECT_THAT(At(220, -30), IsColor(0, 0, 0));
  // The overlay shows although its Guide layer is not among the camera's layers.
  EXPECT_THAT(At(-200, 0), IsColor(255, 255, 255));
}

TEST_F(CanvasDrawing, BatchesAcrossWhatDoesNotOverlap) {
  // Each card ends in a comma, which is why the list below closes with an empty object.
  const std::string card = R"({"Image": {"sprite": "card"}, "children": [{"Text": {"text": "x5", "outline": 2}}]},)";
  Draw(R"({"LayoutGroup": {"spacing": 4}, "children": [)" + card + card + card + R"({}]},
          {"Image": {"sprite": "white_square", "color": "#0000ff"}, "Rect": {"size": 40}})");
  // Three cards, three labels and a square make seven things in three draws. The cards do not
  // overlap one another, so their pictures can be drawn together and then their labels, while the
  // blue square must still come out on top.
  EXPECT_EQ(draws, 3);
  EXPECT_THAT(At(0, 0), IsColor(0, 0, 255));
}

// On a screen of the layout's own size a unit is a pixel, and pictures are baked at twice their size.
TEST_F(CanvasDrawing, APictureHoldsNoDetailFinerThanItsLargestCopyOnTheScreenShows) {
  constexpr const char* kRing = R"({"Rect": {"size": SIZE}, "Image": {"sprite": "white_ring"}})";
  const Sprite& ring = *Service<Sprites>().Find("white_ring");
  // Twice the width times twice the height gives the factor of 4.
  const std::size_t baked = static_cast<std::size_t>(4 * ring.size.x * ring.size.y);
  const auto pixelsFor = [&](std::vector<float> sizes) {
    std::string children;
    for (const float size : sizes) {
      std::string copy = kRing;
      children += (children.empty() ? "" : ",") + copy.replace(copy.find("SIZE"), 4, fmt::format("{}", size));
    }
    Draw(children);
    // The canvas goes before the next size is tried; otherwise an earlier, larger copy could still
    // set the detail.
    canvas->Destroy();
    RunFrames();
    return picturePixels;
  };
  EXPECT_EQ(pixelsFor({ring.size.x}), baked / 4) << "at its own size";
  // A quarter of the size does not lower the detail further, so the picture need not be refined as
  // the box grows.
  EXPECT_EQ(pixelsFor({ring.size.x / 4}), baked / 4) << "smaller, as a box that opens is at first";
  EXPECT_EQ(pixelsFor({ring.size.x * 1.2f}), baked / 4) << "a button that swells samples the same level";
  EXPECT_EQ(pixelsFor({ring.size.x / 4, ring.size.x * 2}), baked) << "the largest copy sets the detail";
}

}  // namespace
}  // namespace Marbeck
