/*
 * Draws small scenes into an offscreen window and reads the pixels back, once for each of the two
 * render qualities. The fixture opens the window, makes a renderer for it and builds two cameras
 * whose scale makes a unit in the plane z = 0 one pixel, so expected pixels can be worked out from
 * the scene's text. Other tests watch what the renderer holds on to: draw calls, target pixels,
 * pictures, texture levels and cuts of a geometry. Time passes in two ways here, since RunFrames
 * advances the runtime and Draw advances the renderer, and several tests depend on which comes
 * first.
 */
#include "platform/render/renderer.h"

#include <GLES3/gl3.h>

#include "platform/core/unused_assets.h"
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/render/geometry/shapes.h"
#include "platform/render/gl/texture.h"
#include "platform/render/model.h"
#include "platform/render/sprite.h"
#include "platform/render/window.h"
#include "tests/platform/render/render_test.h"

namespace Marbeck {
namespace {

// The tolerance for a colour channel in the range 0 to 1, about 7 steps of 255.
constexpr float kShade = 0.03f;

// On this screen the two cameras show the plane z = 0 at one pixel to the unit, with the origin at (100, 50).
constexpr Screen kScreen{200, 100};
// The World camera has a field of view of 90 degrees and stands 50 before the plane, so it sees 50
// up and 50 down there, the same as the orthographic size of Front. Sky and ground light are
// black, which leaves the sun as the one light on models that aren't unlit.
constexpr const char* kCameras = R"({"children": [
  {"name": "Front", "position": [0, 0, -50],
   "Camera": {"depth": 1, "layers": ["MainActor"], "orthographic": true, "orthographicSize": 50}},
  {"name": "World", "position": [0, 0, -50], "Camera": {"layers": [0], "clear": "Sky", "fieldOfView": 90},
   "Environment": {"skyTop": "#0000ff", "fogColor": "#000000", "fogRange": [100, 300], "sunDirection": [1, 0, 0],
                   "sunColor": "#ffffff", "skyLight": "#000000", "groundLight": "#000000"}}]})";

class RendererTest : public RenderTest, public testing::WithParamInterface<RenderQuality> {
 protected:
  void SetUp() override {
    std::string error;
    window_ = Window::Open({.size = kScreen, .offscreen = true}, error);
    ASSERT_TRUE(window_) << error;
    // The cameras take their aspect from this service, so it has to hold the window's size before
    // anything is drawn.
    Service<Screen>() = window_->Size();
    renderer = std::make_unique<Renderer>(*window_, GetParam());
    cameras = Build(kCameras);
  }

  void Draw() {
    renderer->DrawFrame();
    // The picture is a copy of the frame just drawn. At() reads from it, so a change to the scene
    // shows there after another Draw().
    picture_ = renderer->ReadPixels();
  }
  // Counts from the middle with y upwards, while the bitmap's rows run downwards: (0, 0) is column
  // 100 and row 49. Valid are -100 to 99 across and -50 to 49 up.
  Vec3 At(int x, int y) const { return Vec3(picture_.At(kScreen.width / 2 + x, kScreen.height / 2 - 1 - y)) / 255.0f; }

 private:
  std::unique_ptr<Window> window_;
  Bitmap picture_;

 protected:
  // Declared after the window, so it is destroyed before it, while the window it refers to still
  // exists.
  std::unique_ptr<Renderer> renderer;
  SceneObject* cameras = nullptr;
};

TEST_P(RendererTest, DrawsAWorldWithSkyLightDepthFogAndBlending) {
  Build(R"({"children": [
    {"Model": {"unlit": true, "parts": [
      {"card": [20, 20], "at": [-60, -20, 0], "color": "#ff0000"},
      {"card": [60, 20], "at": [-66, -22, 5], "color": "#00ff00"},
      {"card": [20, 20], "at": [-60, -20, -1], "rot": [0, 180, 0], "color": "#0000ff"},
      {"card": [80, 80], "at": [240, -80, 150]}]}},
    {"Model": {"parts": [{"sphere": 15, "at": [0, -20, 0], "gloss": 0}]}},
    {"position": [-80, -20, 0], "Billboard": {"size": 16, "color": "#ff0000", "additive": true}},
    {"position": [-40, -20, 0], "Model": {"unlit": true, "color": "#0000ff80", "parts": [{"card": 10}]}}]})");
  Draw();
  EXPECT_THAT(At(0, 45), IsNear(Vec3(0, 0, 1), kShade)) << "sky";
  EXPECT_THAT(At(-60, -20), IsNear(Vec3(1, 0, 0), kShade)) << "the nearest card that faces the camera";
  EXPECT_THAT(At(60, -20), IsNear(Vec3(0.5f), kShade)) << "half in fog";
  EXPECT_THAT(At(-80, -20), IsNear(Vec3(1, 1, 0), kShade)) << "added";
  EXPECT_THAT(At(-40, -20), IsNear(Vec3(0, 0.5f, 0.5f), kShade)) << "faded";
  EXPECT_GT(At(10, -20).r, At(-10, -20).r + 0.4f) << "lit from the right";
}

TEST_P(RendererTest, ACameraDrawsItsLayersOverThoseOfLowerDepthWithSmoothEdges) {
  Build(R"({"children": [
    {"Model": {"unlit": true, "parts": [{"card": 400, "at": [0, 0, -20], "color": "#ff0000"}]}},
    {"layer": "MainActor", "scale": [-1, 1, 1], "Model": {"unlit": true, "parts": [{"card": 21, "color": "#00ff00"}]}},
    {"layer": "Guide", "Model": {"parts": [{"card": 400, "at": [0, 0, -30]}]}}]})");
  Draw();
  EXPECT_THAT(At(0, 0), IsNear(Vec3(0, 1, 0), kShade));
  // A width of 21 ends at 10.5, in the middle of this pixel, so smoothing mixes both colours
  // evenly.
  EXPECT_THAT(At(10, 0), IsNear(Vec3(0.5f, 0.5f, 0), kShade));
  EXPECT_THAT(At(11, 0), IsNear(Vec3(1, 0, 0), kShade));

  cameras->Find<Camera>("Front")->depth = -1;
  Draw();
  // With the lower depth Front now draws first, and the red card of the World camera covers it.
  EXPECT_THAT(At(0, 0), IsNear(Vec3(1, 0, 0), kShade));
}

TEST_P(RendererTest, SlantedEdgesOfAWorldAreSmoothedAndTheBlurSparesItsCentre) {
  Build(
      R"({"Model": {"unlit": true, "parts": [{"card": [12, 400], "rot": [0, 0, 20]}, {"card": [20, 400], "at": [80, 0]}]}})");
  Draw();
  int softRows = 0;
  for (int y = -40; y < -20; ++y) {
    // A row counts as soft if one of its pixels is partly covered. Between these rows both edges
    // of the slanted card lie within the 40 columns searched, and the background has no red that
    // could be mistaken for an edge.
    bool isSoft = false;
    for (int x = 0; x < 40; ++x) isSoft |= At(x, y).r > 0.1f && At(x, y).r < 0.9f;
    softRows += isSoft;
  }
  EXPECT_GE(softRows, 15);
  // The upright card begins at x = 70, so this pixel is bare until the blur draws the card's light
  // towards it. The slanted card covers the centre, which has to stay white.
  EXPECT_LT(At(66, -10).r, kShade);

  cameras->Find<Camera>("World")->radialBlur = RadialBlur{.sampleDistance = 0.3f, .sampleStrength = 2};
  Draw();
  EXPECT_GT(At(66, -10).r, 0.1f);
  EXPECT_GT(At(0, 0).r, 1 - kShade);
}

// Drawn at twice the size in software, they go into a target that reaches only as far as they do from the lower left.
TEST_P(RendererTest, ModelsInFrontLandOnTheSamePixelsWhateverTheirTargetReaches) {
  constexpr int kWorldPixels = kScreen.width * kScreen.height;
  // Twice the width and twice the height make four times the pixels: 80000 against the 20000 of
  // the world's own target.
  constexpr int kDoubledScreenPixels = 4 * kWorldPixels;
  Build(R"({"layer": "MainActor", "position": [-80, -35, 0], "rotation": [0, 0, 20],
                                "Model": {"unlit": true, "parts": [{"card": [9, 13], "color": "#00ff00"}]}})");
  Draw();
  const Bitmap alone = renderer->ReadPixels();
  const int pixelsAlone = renderer->HeldTargetPixels();

  // The card fills the upper right corner, from 90 to 100 across and 40 to 50 up, so a target that
  // starts at the lower left has to cover the whole screen.
  SceneObject* far = Build(R"({"layer": "MainActor", "position": [95, 45, 0],
                               "Model": {"unlit": true, "parts": [{"card": 10, "color": "#ff0000"}]}})");
  Draw();
  EXPECT_THAT(At(-80, -35), IsNear(Vec3(0, 1, 0), kShade));
  EXPECT_THAT(At(93, 43), IsNear(Vec3(1, 0, 0), kShade));
  if (GetParam() == RenderQuality::Frugal) {
    // Alone, the first card ends about 27 pixels from the left and 23 from the bottom, which needs
    // far less than an eighth of the doubled screen.
    EXPECT_LT(pixelsAlone, kWorldPixels + kDoubledScreenPixels / 8);
    EXPECT_EQ(renderer->HeldTargetPixels(), kWorldPixels + kDoubledScreenPixels);
  }
  far->Destroy();
  // A frame has to pass after Destroy() before the picture is drawn again without the card.
  RunFrames();
  Draw();
  EXPECT_EQ(renderer->ReadPixels().pixels, alone.pixels) << "the near card's edges are where they were";
}

TEST_P(RendererTest, SpritesAreBakedAndKeepTheirTransparency) {
  const Sprite* ring = Service<Sprites>().Find("kit/white_ring");
  // Both names must lead to the same sprite object, with the folder or without it.
  ASSERT_EQ(ring, Service<Sprites>().Find("white_ring"));
  EXPECT_EQ(Bitmap::LoadPng(ring->bakedFile).value().width, 2 * ring->size.x);
  EXPECT_GT(Service<Sprites>().Find("panel")->border.bottom, 0);

  Build(R"({"position": [0, -25], "Model": {"unlit": true, "blend": "Alpha", "texture": "white_circle",
                                            "parts": [{"card": 40, "color": "#ff0000"}]}})");
  Draw();
  EXPECT_THAT(At(0, -25), IsNear(Vec3(1, 0, 0), kShade));
  // This point is 18 across and 18 down from the card's centre, or 25 away, so it is within the
  // card but outside the circle of radius 20.
  EXPECT_THAT(At(18, -43), IsNear(kZero, kShade));
}

TEST_P(RendererTest, WhatCannotBeSeenIsNotDrawn) {
  renderer->WarmUp();
  Draw();
  // The sky and other fixed work also cost draw calls, so the box is measured as the difference
  // from a frame without it.
  const int emptyDraws = renderer->stats().draws;
  SceneObject* box = Build(R"({"Model": {"drawDistance": 200, "parts": [{"box": 10}]}})");
  const auto drawsAt = [&](Vec3 position) {
    box->SetPosition(position);
    Draw();
    return renderer->stats().draws - emptyDraws;
  };
  // The view ends at 100 in this plane. The box spans 97 to 107 and is partly in sight, while at
  // 130 it begins at 125 and is wholly outside.
  EXPECT_EQ(drawsAt({102, 0, 0}), 1);
  EXPECT_EQ(drawsAt({130, 0, 0}), 0);
  // The camera stands at z = -50 and looks towards positive z, so this place is behind it. The
  // next one is in view but 220 away, beyond the draw distance of 200.
  EXPECT_EQ(drawsAt({0, 0, -70}), 0);
  EXPECT_EQ(drawsAt({0, 0, 170}), 0);
  box->SetActive(false);
  EXPECT_EQ(drawsAt(kZero), 0);
}

TEST_P(RendererTest, UnloadingUnusedAssetsLetsGoOfWhatTheNextFrameDoesNotDraw) {
  constexpr const char* kTextured = R"({"Model": {"texture": "TEXTURE", "parts": [{"card": 20}]}})";
  const auto build = [&](std::string_view texture, float x) {
    std::string text = kTextured;
    // The search is case-sensitive, so it finds the placeholder in capitals and not the "texture"
    // key before it.
    SceneObject* object = Build(text.replace(text.find("TEXTURE"), 7, texture));
    object->SetPosition({x, 0, 0});
    return object;
  };
  SceneObject* gone = build("white_circle", -30);
  const SceneObject* kept = build("white_ring", 30);
  // A weak pointer observes the geometry without keeping it alive, which a shared one would do.
  const std::weak_ptr<const Geometry> goneGeometry = gone->Get<Model>()->geometry();
  Draw();
  ASSERT_EQ(renderer->HeldPictures(), 2u);

  gone->Destroy();
  RunFrames();
  Draw();
  EXPECT_EQ(renderer->HeldPictures(), 2u) << "a picture is kept a while, for the box that opens again";
  EXPECT_FALSE(goneGeometry.expired()) << "a model's geometry is kept for its next copy";

  UnusedAssets::Unload();
  RunFrames();
  // The geometry goes with the runtime's frame. The picture count is compared after another
  // Draw(), because that frame shows which pictures are still in use.
  EXPECT_TRUE(goneGeometry.expired());
  EXPECT_NE(kept->Get<Model>()->geometry(), nullptr);
  Draw();
  EXPECT_EQ(renderer->HeldPictures(), 1u);
}

/// The pixels of one mipmap level of a texture.
std::vector<Pixel> LevelPixels(const Texture& texture, int level) {
  // A mipmap level halves both sides of the one before it, rounded down but at least 1.
  const int width = std::max(1, texture.width() >> level);
  const int height = std::max(1, texture.height() >> level);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // OpenGL ES has no call that reads a texture's pixels directly, so the level is attached to a
  // temporary framebuffer and read from there. This needs the renderer's context to be current.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), level);
  std::vector<Pixel> pixels(static_cast<std::size_t>(width * height));
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  return pixels;
}

// A picture is baked at twice its size. Drawn at no more than its size, the GPU never samples its finest level.
TEST_P(RendererTest, APictureKeepsOnlyTheLevelsThatItsSizeOnScreenCanShow) {
  const Sprite& panel = *Service<Sprites>().Find("panel");
  const Bitmap baked = Bitmap::LoadPng(panel.bakedFile).value();
  ASSERT_EQ(baked.width, 2 * panel.size.x);
  // At 0 units to the pixel nothing may be dropped, so this texture has the full chain of levels
  // to compare with.
  const Texture& whole = renderer->TextureOf(panel, 0);
  // Units of the sprite to a screen pixel, and how much smaller the texture is with nearest and with blended mipmaps.
  const std::tuple<float, int, int> cases[] = {{0, 1, 1},    {0.5f, 1, 1}, {0.75f, 2, 1}, {1, 2, 2},
                                               {1.9f, 4, 2}, {2, 4, 4},    {3, 8, 4}};
  for (const auto& [unitsPerPixel, nearestShrinking, blendedShrinking] : cases) {
    const int shrinking = GetParam() == RenderQuality::Frugal ? nearestShrinking : blendedShrinking;
    const Texture& texture = renderer->TextureOf(panel, unitsPerPixel);
    EXPECT_EQ(texture.width(), baked.width / shrinking) << unitsPerPixel << " units to the pixel";
    EXPECT_EQ(texture.height(), baked.height / shrinking) << unitsPerPixel << " units to the pixel";
  }

  const Texture& coarser = renderer->TextureOf(panel, 3);
  // The number of levels left out, matching the shrinking by 8 or 4 above. Level 0 of the smaller
  // texture must equal level 3 or 2 of the whole one, pixel for pixel.
  const int left = GetParam() == RenderQuality::Frugal ? 3 : 2;
  for (int level = 0; level < 3; ++level) {
    EXPECT_EQ(LevelPixels(coarser, level), LevelPixels(whole, level + left)) << "level " << level;
  }
}

// Scenery that passes behind the camera would otherwise keep its finest cut, and the GL copy of it, for good.
TEST_P(RendererTest, ALevelOfDetailIsKeptWhileFramesDrawItAndLetGoOnceTheyStop) {
  constexpr int kIdleFrames = 90;
  int cuts = 0;
  const Mesh card = Shapes::Card(Vec2{20});
  // The geometry calls this function when it needs a mesh it doesn't hold, so the counter shows
  // how often a cut was made afresh. The card's bounds are handed over separately.
  auto geometry = std::make_shared<Geometry>([&](float) { return ++cuts, card; }, card.Measure());
  SceneObject* object = Build(R"({"Model": {}})");
  object->Get<Model>()->SetGeometry(geometry);
  const auto drawFrames = [&](Vec3 position, int frames) {
    object->SetPosition(position);
    // These are frames of the renderer alone. The runtime's clock stands still, so the idle time
    // is counted in drawn frames.
    for (int frame = 0; frame < frames; ++frame) Draw();
  };
  constexpr Vec3 kInSight{0, 0, 0};
  constexpr Vec3 kBehind{0, 0, -100};

  drawFrames(kInSight, 5);
  EXPECT_EQ(cuts, 1) << "each frame that draws it keeps it";
  // 45 frames out of sight are within the limit, so the cut is still there on return. The 92
  // frames further down exceed it and force a second cut.
  drawFrames(kBehind, kIdleFrames / 2);
  drawFrames(kInSight, 1);
  EXPECT_EQ(cuts, 1) << "out of sight for a moment, as in a bend";
  drawFrames(kBehind, kIdleFrames + 2);
  drawFrames(kInSight, 1);
  EXPECT_EQ(cuts, 2) << "out of sight for longer, as once passed";

  drawFrames(kBehind, 1);
  UnusedAssets::Unload();
  RunFrames();
  // After the unloading a frame has to be drawn without the card, and this is what gives up its
  // cut long before 90 idle frames have passed.
  drawFrames(kBehind, 1);
  drawFrames(kInSight, 1);
  EXPECT_EQ(cuts, 3) << "unloading lets go at once of what the frame didn't draw";
}

TEST_P(RendererTest, ANewSceneDrawsWithNoneOfTheOldOnesPictures) {
  Build(R"({"Model": {"texture": "white_circle", "parts": [{"card": 20}]}})");
  Draw();
  ASSERT_EQ(renderer->HeldPictures(), 1u);
  Assets::Override("scenes/Empty", "{}");
  Scene::Load("Empty");
  RunFrames();
  Draw();
  // Destroying a single object leaves its picture held for a while, but loading a scene has to
  // give it up by the first frame drawn afterwards.
  EXPECT_EQ(renderer->HeldPictures(), 0u);
}

// Runs each test above once per quality, with the quality's name at the end of the test's name.
INSTANTIATE_TEST_SUITE_P(Qualities, RendererTest, testing::Values(RenderQuality::Frugal, RenderQuality::Full),
                         [](const auto& test) { return test.param == RenderQuality::Full ? "Full" : "Frugal"; });

}  // namespace
}  // namespace Marbeck
