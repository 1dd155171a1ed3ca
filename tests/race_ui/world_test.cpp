/*
 * Builds whole worlds from a scenery name and a road number and examines the resulting geometry.
 * The solid triangles are gathered in world space and compared with the road line, to prove that
 * the road is clear, the tarmac lies under the wheels and the ground is closed. Other tests
 * measure the drawing load, repeatability and the release of resources, or run the strip and
 * scenery planners directly on a built road. The geometry checks sample points or cut triangles
 * into pieces, so their step sizes decide how small a fault they can find.
 */
#include "platform/core/component_registry.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/model.h"
#include "race/road/road_path_manager.h"
#include "race_ui/components.h"
#include "race_ui/world/road_strip.h"
#include "race_ui/world/scenery_plan.h"
#include "race_ui/world/world_builder.h"
#include "tests/support/runtime_test.h"
#include "ui/components.h"

namespace Marbeck::ScriptsGameScene {
namespace {

constexpr int kRoadCount = 10;
/// As far as the side of a car reaches.
constexpr float kDrivenHalfWidth = 20.1f;
// How far a surface may differ from the road height and still count as the road itself, for both
// the clearance and the tarmac check.
constexpr float kPaintThickness = 0.15f;

using Triangle = std::array<Vec3, 3>;

class World : public RuntimeTest {
 protected:
  World() {
    RegisterUIComponents(Service<ComponentRegistry>());
    RegisterRaceUIComponents(Service<ComponentRegistry>());
    Provide<RaceWorld, WorldBuilder>();
  }

  /// Replaces the world by another.
  void Build(const std::string& scenery, int road) {
    if (path) path->Object().Destroy();
    SceneObject& object = Scene::Create("Path");
    // The object stays inactive until the road number and names are set, so that nothing starts on
    // a half-filled path.
    object.SetActive(false);
    path = object.Add<RoadPathManager>();
    path->pathId = road;
    path->pathModelName = path->sceneName = scenery;
    object.SetActive(true);
    RunFrames();
  }

  /// Everything solid, as it is seen from close by.
  std::vector<Triangle> Triangles() const {
    std::vector<Triangle> triangles;
    for (const Model* model : path->Object().AllInChildren<Model>()) {
      // Backdrops and see-through materials are left out, as nothing can drive into or on them.
      if (model->backdrop || !model->material.IsSolid()) continue;
      const Mesh& mesh = *model->geometry()->MeshFor(4);
      const auto corner = [&](size_t i) {
        return model->Object().TransformPoint(mesh.vertices[mesh.indices[i]].position);
      };
      // Three consecutive indices make one triangle; their order is kept, because HeightOn tells
      // front from back by it.
      for (size_t i = 0; i < mesh.indices.size(); i += 3)
        triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
    }
    return triangles;
  }

  Handle<RoadPathManager> path;
};

class EachScenery : public World, public testing::WithParamInterface<std::string> {};
INSTANTIATE_TEST_SUITE_P(World, EachScenery, testing::Values("coast", "canyon", "snow", "city"),
                         [](const auto& scenery) { return scenery.param; });

/// Halves the triangle until its pieces are small or plainly out of the way.
bool IsInTheWay(const RoadLine& line, Triangle triangle) {
  const Vec3 center = (triangle[0] + triangle[1] + triangle[2]) / 3.0f;
  // Captures the triangle by reference, so it measures the corners as they stand after the
  // rotation further down.
  const auto side = [&](int i) { return glm::distance(triangle[i], triangle[(i + 1) % 3]); };
  const float size = std::max({side(0), side(1), side(2)});
  const RoadLine::Nearness road = line.Nearest(center);
  // No point of the triangle is farther from its center than its longest side, so this rejects the
  // whole triangle without cutting it.
  if (road.distance - size > kDrivenHalfWidth || center.y - size > road.roadHeight + kRoadHeadroom) return false;
  // A triangle with all corners at or below road level is ground, tarmac or paint and blocks
  // nothing.
  if (std::ranges::all_of(triangle, [&](Vec3 p) { return p.y < line.Nearest(p).roadHeight + kPaintThickness; }))
    return false;
  // Small pieces are judged by their center alone, which ends the recursion.
  if (size < 2) return road.distance < kDrivenHalfWidth && center.y < road.roadHeight + kRoadHeadroom;
  while (side(0) < size) std::rotate(triangle.begin(), triangle.begin() + 1, triangle.end());
  // The rotation has brought the longest side to the front. Halving that one makes the pieces
  // shrink in every direction instead of turning into slivers.
  const Vec3 middle = (triangle[0] + triangle[1]) / 2.0f;
  return IsInTheWay(line, {triangle[0], middle, triangle[2]}) || IsInTheWay(line, {middle, triangle[1], triangle[2]});
}

/// The height at which a plumb line through `point` meets the triangle's front.
std::optional<float> HeightOn(const Triangle& triangle, Vec3 point) {
  Vec3 weights;
  // Each weight is twice the signed area, seen from above, of the part opposite one corner. The
  // sum is negative for a triangle facing down and zero for an upright one.
  for (int i = 0; i < 3; ++i) weights[i] = glm::cross(triangle[(i + 1) % 3] - point, triangle[(i + 2) % 3] - point).y;
  const float area = weights.x + weights.y + weights.z;
  // The small negative tolerance lets a point on a shared edge count for both neighbours, so that
  // rounding cannot open a gap between them.
  if (area <= 0 || std::min({weights.x, weights.y, weights.z}) < -area * 1e-4f) return std::nullopt;
  // Blends the corner heights by weight: weights of 2, 2 and 2 with heights 0, 0 and 3 give 6 / 6
  // = 1.
  return glm::dot(weights, Vec3(triangle[0].y, triangle[1].y, triangle[2].y)) / area;
}

TEST_P(EachScenery, NothingStandsOnAnyRoad) {
  for (int road = 1; road <= kRoadCount; ++road) {
    Build(GetParam(), road);
    const RoadLine line(*path);
    for (const Triangle& triangle : Triangles()) {
      ASSERT_FALSE(IsInTheWay(line, triangle))
          << "road " << road << " at " << triangle[0].x << ", " << triangle[0].y << ", " << triangle[0].z;
    }
  }
}

TEST_P(EachScenery, TarmacIsUnderTheWheelsAndTheGroundHasNoHoles) {
  Build(GetParam(), 10);
  const std::vector<Triangle> all = Triangles();
  for (float along = path->pathLen - 1; along > 0; along -= 61) {
    std::vector<Triangle> nearby;
    // Only a filter for speed. Sample points lie up to 70 from the center, so a triangle over the
    // outermost one is kept if its first corner is less than 60 from that point.
    std::ranges::copy_if(all, std::back_inserter(nearby),
                         [center = path->GetPointByLen(along, 0)](const Triangle& triangle) {
                           return glm::distance(triangle[0], center) < 130;
                         });
    for (float offset = -70; offset <= 70; offset += 2.5f) {
      const Vec3 point = path->GetPointByLen(along, offset);
      const bool isOnRoad = std::abs(offset) < kDrivenHalfWidth;
      ASSERT_TRUE(std::ranges::any_of(nearby,
                                      [&](const Triangle& triangle) {
                                        const std::optional<float> height = HeightOn(triangle, point);
                                        // Off the road any surface will do, since only holes
                                        // matter there; on the road it must lie within the paint's
                                        // thickness below the wheels.
                                        return height && (!isOnRoad ||
                                                          (*height < point.y && *height > point.y - kPaintThickness));
                                      }))
          << along << " m along, " << offset << " m to the left";
    }
  }
}

TEST_P(EachScenery, LeavesMostOfAFramesBudgetToTheRace) {
  Camera& camera = Scene::Create("Camera").Add<Camera>();
  camera.clear = CameraClear::Sky;
  size_t views = 0;
  size_t draws = 0;
  size_t triangles = 0;
  for (const int road : {1, 5, 10}) {
    Build(GetParam(), road);
    for (float along = 0; along < path->pathLen; along += 100, ++views) {
      camera.Object().SetPosition(path->GetPointByLen(along, 0) + kUp * 7.0f);
      camera.Object().SetRotation(path->GetRotationByLen(along, 0) * Euler(10, 0, 0));
      const DrawList list(camera);
      for (const auto& pass : {list.backdrops(), list.solids(), list.blended()}) {
        draws += pass.size();
        for (const MeshDraw& draw : pass) triangles += draw.mesh->TriangleCount();
      }
    }
  }
  // Whole-number division drops the remainder, so an average of 55.9 draws still passes.
  EXPECT_LE(draws / views, 55);
  EXPECT_LE(triangles / views, 18'000);
}

TEST_F(World, IsTheSameEveryTimeAndLeavesTheRacesLuckAlone) {
  // A copy of the gameplay stream. If building drew even one number from the original, the next
  // values would differ.
  RandomStream untouched = Random::Gameplay();
  Build("canyon", 3);
  EXPECT_EQ(Random::Gameplay().Next(), untouched.Next());
  const std::vector<Triangle> first = Triangles();
  // Moves the cosmetic stream on, so a world that depended on its position would come out
  // different the second time.
  Random::Cosmetic().Next();
  Build("canyon", 3);
  EXPECT_TRUE(Triangles() == first);
}

TEST_F(World, IsReleasedWithItsModels) {
  const size_t objectsBefore = Scene::ObjectCount();
  Build("city", 4);
  // Weak pointers watch the resources without keeping them alive.
  std::vector<std::weak_ptr<const Mesh>> meshes;
  std::vector<std::weak_ptr<const Geometry>> fromTemplates;
  for (const Model* model : path->Object().AllInChildren<Model>()) {
    if (model->Name() == "Tile" || model->Name() == "Surface") meshes.push_back(model->geometry()->MeshFor(1));
    if (model->Name() != "Tile" && model->Name() != "Surface" && model->Name() != "Patches") {
      fromTemplates.push_back(model->geometry());
    }
  }
  // The final checks would pass on empty lists, so both must have something in them.
  ASSERT_FALSE(meshes.empty());
  ASSERT_FALSE(fromTemplates.empty());

  path->DestoryResource();
  RunFrames();
  // The one object left over is the path itself.
  EXPECT_EQ(Scene::ObjectCount(), objectsBefore + 1);
  const auto isGone = [](const auto& shared) { return shared.expired(); };
  EXPECT_TRUE(std::ranges::all_of(meshes, isGone));
  EXPECT_TRUE(std::ranges::all_of(fromTemplates, isGone)) << "the models read from templates are unloaded too";
}

// A vertex keeps its colour in bytes, so a shade brighter than white has to meet the strip's colour before it is
// stored.
TEST_F(World, AStripShadeBrighterThanWhiteStillBrightensItsColour) {
  Build("city", 1);
  const RoadLine line(*path);
  const Color color(0.5f, 0.4f, 0.2f, 1);
  // The red shade of 1.7 gives 0.5 * 1.7 = 0.85. Cut to 1 before multiplying, it would leave red
  // at 0.5.
  const RoadStrip kerb{
      .profile = {{10, 0}, {11, 0}}, .colors = {color}, .shades = {Color(1.7f, 0.95f, 1.45f, 1), kWhite}};
  MeshBuilder builder;
  kerb.Sweep(line, {.first = 0, .last = 1}, builder);
  const Mesh mesh = builder.Build();
  ASSERT_FALSE(mesh.vertices.empty());
  for (const Vertex& vertex : mesh.vertices) {
    // The sweep covers two stations, so a vertex belongs to the inner edge if it is about 10 from
    // either center.
    const bool inner = std::abs(glm::distance(vertex.position, line.StationAt(0).center) - 10) < 0.5f ||
                       std::abs(glm::distance(vertex.position, line.StationAt(1).center) - 10) < 0.5f;
    const Color expected = inner ? Color(0.85f, 0.38f, 0.29f, 1) : color;
    EXPECT_NEAR(glm::distance(Color(vertex.color), expected), 0, 2.0f / 255) << "inner: " << inner;
  }
}

TEST_F(World, ArrowBoardsStandOutsideBendsAndPointIntoThem) {
  Build("coast", 6);
  const RoadLine line(*path);
  const Terrain terrain(line, {});
  const std::vector<ScatterRule> rules{
      {.models = {"Scenery/Track/ArrowBoard"}, .side = RoadSide::Bends, .every = 50, .offset = Vec2(29)}};
  const SceneryPlan plan(line, terrain, rules);
  ASSERT_GT(plan.plantings().size(), 10);
  for (const Planting& board : plan.plantings()) {
    const auto headingAt = [&](float along) { return path->GetRotationByLen(along, 0) * kForward; };
    // The change of heading points to the inside of the bend: turning from (0, 0, 1) to (1, 0, 0)
    // gives (1, 0, -1), which leans to the right.
    const Vec3 intoTheBend = headingAt(board.along + 60) - headingAt(board.along);
    // The road lies on the inner side of the board, so the board stands outside the bend.
    EXPECT_GT(glm::dot(path->GetPointByLen(board.along, 0) - board.position, intoTheBend), 0);
    // The board's own left is the direction its arrow has to show.
    EXPECT_GT(glm::dot(Vec3(board.Transform() * Vec4(-kRight, 0)), intoTheBend), 0);
  }
}

}  // namespace
}  // namespace Marbeck::ScriptsGameScene
