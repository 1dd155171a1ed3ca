/*
 * Cuts meshes out of models written as parts and measures their volume, bounds, colours and
 * triangle counts. A part's text is wrapped into a template, instantiated, and its geometry asked
 * for a mesh at a given number of pixels per unit. Faulty parts go through the same path, but end
 * in an error that names the part.
 */
#include "platform/render/model.h"

#include "tests/platform/render/render_test.h"

namespace Marbeck {
namespace {

using testing::HasSubstr;

class ModelTest : public RenderTest {
 protected:
  static std::string WithParts(const std::string& parts) {
    return R"({"Model": {"palette": {"body": "#ff0000"}, "parts": [)" + parts + "]}}";
  }
  Mesh MeshOf(const std::string& parts, float pixelsPerUnit = 256) {
    // The mesh is copied out, so a test can keep it without regard to the geometry that made it.
    // The default density is high enough for curved shapes to come within 2% of their true volume.
    return *Build(WithParts(parts))->Get<Model>()->geometry()->MeshFor(pixelsPerUnit);
  }
};

/// Right only for a closed surface whose triangles all face outwards. It is measured from off centre, so that a hole
/// in a face through the origin shows too.
float Volume(const Mesh& mesh) {
  const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position + Vec3(3, 5, 7); };
  double volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    // A triangle and the origin span a tetrahedron whose signed volume is a sixth of this product.
    // Over a closed surface what lies outside the solid cancels out, and a triangle turned inwards
    // counts with the wrong sign.
    volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
  }
  return static_cast<float>(volume);
}

TEST_F(ModelTest, ShapesAreClosedFaceOutwardsAndHaveTheirVolume) {
  const std::vector<std::pair<std::string, float>> cases{
      {R"({"box": [1, 2, 3]})", 6},
      {R"({"box": 2, "round": 0.5})", 1 + 6 * 0.5f + 3 * kPi * 0.25f + kPi / 6},
      {R"({"box": 2, "round": 9})", 4 * kPi / 3},
      {R"({"box": 2, "taper": [0.5, 1]})", 6},
      {R"({"sphere": [1, 2, 1]})", 8 * kPi / 3},
      {R"({"sphere": 1, "slice": [0, 90]})", 2 * kPi / 3},
      {R"({"capsule": 1, "from": [0, 0, 0], "to": [3, 0, 0]})", 3 * kPi + 4 * kPi / 3},
      {R"({"cylinder": [1, 2], "round": 1})", 4 * kPi / 3},
      {R"({"cylinder": 1, "from": [0, 2, 0], "to": [0, 0, 0], "sides": 4, "flat": true})", 4},
      {R"({"cone": [1, 3]})", kPi},
      {R"({"torus": [2, 0.5]})", kPi * kPi},
      {R"({"lathe": [[0, 0], [1, 0], [1, 2], [0, 2]]})", 2 * kPi},
      {R"({"lathe": [[0, 2], [1, 2], [1, 0], [0, 0]]})", 2 * kPi},
      {R"({"extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2})", 6},
      {R"({"tube": [[0, 0, 0], [3, 0, 0]], "radius": 1})", 3 * kPi + 4 * kPi / 3},
      {R"({"cone": [1, 3], "at": [4, 0, 0], "mirror": true})", 2 * kPi},
  };
  for (const auto& [part, volume] : cases) EXPECT_NEAR(Volume(MeshOf(part)), volume, volume * 0.02f) << part;
}

TEST_F(ModelTest, GroupsPlaceRepeatAndPaintTheirParts) {
  const Mesh mesh = MeshOf(R"({"parts": [{"box": [2, 1, 1], "at": [0, 1, 0]}], "color": ["#0000ff", "body"],
                               "rot": [0, 90, 0], "at": [3, 0, 0], "mirror": true,
                               "repeat": {"count": 3, "move": [0, 0, 5]}})");
  // Three repeats of a mirrored pair make six boxes of 12 triangles. The quarter turn puts the
  // box's length of 2 along z, so it spans 2.5 to 3.5 in x, and in z from -1 to 1 + 2 * 5 = 11.
  EXPECT_EQ(mesh.TriangleCount(), 6u * 12);
  EXPECT_THAT(mesh.Measure().min, IsNear(Vec3(-3.5f, 0.5f, -1), 1e-4f));
  EXPECT_THAT(mesh.Measure().max, IsNear(Vec3(3.5f, 1.5f, 11), 1e-4f));
  for (const Vertex& vertex : mesh.vertices) {
    // The two colours run from bottom to top. A box has vertices at its lowest and highest edge
    // alone, so no mixed colour appears.
    EXPECT_THAT(vertex.color, IsNear(Rgb(vertex.position.y > 1 ? 0xff0000 : 0x0000ff), 1e-4f));
  }
}

TEST_F(ModelTest, DetailFollowsTheSizeOnScreen) {
  EXPECT_GT(MeshOf(R"({"sphere": 1})", 128).TriangleCount(), 4 * MeshOf(R"({"sphere": 1})", 8).TriangleCount());
  const std::string boxWithSpeck = R"({"box": 4}, {"box": 0.1})";
  EXPECT_EQ(MeshOf(boxWithSpeck, 64).TriangleCount(), 24u);
  // At 2 pixels to the unit the speck is 0.2 pixels wide and is dropped, while at 64 it has 6.4
  // and stays.
  EXPECT_EQ(MeshOf(boxWithSpeck, 2).TriangleCount(), 12u);
}

TEST_F(ModelTest, ClonesShareTheirGeometry) {
  const SceneObject* original = Build(WithParts(R"({"sphere": 1})"));
  EXPECT_EQ(original->Clone().Get<Model>()->geometry(), original->Get<Model>()->geometry());
}

TEST_F(ModelTest, ATemplateMergesWithItsActiveChildrenInPlace) {
  Assets::Override("templates/Tree", R"({"scale": 2, "children": [
    {"position": [0, 3], "Model": {"parts": [{"box": 1}]}},
    {"active": false, "Model": {"parts": [{"box": 50}]}}]})");
  // The child's place and size are doubled by the root: (3 + 0.5) * 2 = 7 upwards and 10 + 0.5 * 2
  // = 11 sideways. The inactive box would reach far beyond that.
  EXPECT_THAT(MeshOf(R"({"model": "Tree", "at": [10, 0, 0]})").Measure().max, IsNear(Vec3(11, 7, 1), 1e-4f));
}

TEST_F(ModelTest, WrongPartsAreRefusedByName) {
  // A template that contains itself has to end in an error instead of endless nesting.
  Assets::Override("templates/Loop", WithParts(R"({"model": "Loop"})"));
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"({"box": 1}, {"box": 1, "colour": "body"})", "part 2: field \"colour\""},
      {R"({"parts": [{"box": 1, "color": "bdy"}]})", "part 1: part 1: \"bdy\" is no colour"},
      {R"({"box": 1, "sphere": 1})", "exactly one shape"},
      {R"({"box": 1, "from": [0, 0, 0], "to": [0, 1, 0]})", "two ends"},
      {R"({"extrude": [[0, 0], [1, 1]]})", "too few points"},
      {R"({"model": "Loop"})", "Loop is no usable model"},
  };
  for (const auto& [parts, fault] : cases) EXPECT_THAT(FaultOf(WithParts(parts)), HasSubstr(fault));
}

}  // namespace
}  // namespace Marbeck
