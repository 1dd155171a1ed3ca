/*
 * Converts points between the world and the screen and compares them with results worked out by
 * hand, for a perspective camera and an orthographic one. The camera reads the screen's size from
 * the shared service at the time of the call, so changing that size is enough to change the view.
 */
#include "platform/render/camera.h"

#include "platform/render/screen.h"
#include "tests/platform/render/render_test.h"

namespace Marbeck {
namespace {

using CameraTest = RenderTest;

TEST_F(CameraTest, ConvertsBetweenWorldAndScreenInPerspective) {
  const auto* camera =
      Build(R"({"position": [5, 0, 0], "rotation": [0, 90, 0], "Camera": {"fieldOfView": 90}})")->Get<Camera>();
  const Vec3 upAndToTheRight(15, 5, -10);
  // The camera looks along x, so the point is 10 ahead, 5 up and 10 to the right. On the 800 by
  // 480 screen 10 units there are 240 pixels, giving 400 + 240 and 240 + 120, with the depth as z.
  EXPECT_THAT(camera->WorldToScreenPoint(upAndToTheRight), IsNear(Vec3(640, 360, 10), 0.01f));
  EXPECT_THAT(camera->ScreenToWorldPoint({640, 360, 10}), IsNear(upAndToTheRight, 0.001f));
}

TEST_F(CameraTest, ANarrowScreenKeepsTheSidesAndAWideOneTheHeight) {
  const auto* camera = Build(R"({"Camera": {"orthographic": true, "minAspect": 1.666667}})")->Get<Camera>();
  Service<Screen>() = {1024, 768};
  // 4:3 is narrower than minAspect, so the half width stays at 240 * 1.6667 = 400 and the half
  // height grows to 300. On the wide screen the half height is 240 again and the width follows.
  EXPECT_THAT(camera->ScreenToWorldPoint({1024, 768, 0}), IsNear(Vec3(400, 300, 0), 0.01f));
  Service<Screen>() = {1560, 720};
  EXPECT_THAT(camera->ScreenToWorldPoint({1560, 720, 0}), IsNear(Vec3(520, 240, 0), 0.01f));
}

}  // namespace
}  // namespace Marbeck
