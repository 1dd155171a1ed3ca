/*
 * Turns a list of parts into one merged Geometry, descending into nested groups and other
 * templates' models. ReadList passes each entry to ReadPart, which checks it, settles its paint
 * and makes its geometry; Place then adds that geometry once for each copy. Paint goes down by
 * value, so a part's settings reach its children but not its neighbours. A fault ends the reading,
 * and each list on the way up puts its part number in front, as in "part 2: part 1: must be a
 * list".
 */
#include "platform/render/geometry/part_reader.h"

#include <fmt/core.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/fields.h"
#include "platform/core/templates.h"
#include "platform/render/geometry/model_library.h"
#include "platform/render/geometry/shape_settings.h"

namespace Marbeck::Platform {
namespace {

constexpr float kMeasuringPixelsPerUnit = 32;
// Finer levels can reach slightly beyond the mesh that was measured, so its bounds are grown by
// this much.
constexpr float kMeasuringError = 0.02f;
constexpr int kMostRepeats = 1000;

/// The look that a part takes from its group, unless it sets its own.
struct Paint {
  Color bottom = kWhite;
  Color top = kWhite;
  float glow = 0;
  float gloss = 0.3f;
};

/// Copies of a part, each one step on from the one before.
struct Repetition {
  int count = 1;
  Vec3 move = kZero;
  Vec3 turn = kZero;  // about the origin of the list that the part is in
  Vec3 scale = kOne;

  void Describe(Fields& fields) {
    fields("count", count);
    if (count < 1 || count > kMostRepeats) fields.Reject("must be from 1 to 1000");
    fields("move", move);
    fields("turn", turn);
    fields("scale", scale);
  }
};

/// One entry of a list of parts: a shape, a group of parts or another template's model.
struct Part {
  ShapeSettings shape;
  const Json* parts = nullptr;
  std::string model;

  Vec3 at = kZero;
  Vec3 rot = kZero;
  Vec3 scale = kOne;
  std::optional<Vec3> from;
  std::optional<Vec3> to;
  Repetition repeat;
  bool mirror = false;

  const Json* color = nullptr;
  std::optional<float> glow;
  std::optional<float> gloss;

  void Describe(Fields& fields) {
    shape.Describe(fields);
    fields("parts", parts);
    fields("model", model);
    fields("at", at);
    fields("rot", rot);
    fields("scale", scale);
    fields("from", from);
    fields("to", to);
    fields("repeat", repeat);
    fields("mirror", mirror);
    fields("color", color);
    fields("glow", glow);
    fields("gloss", gloss);
  }
};

// The lambda holds copies of the shape and paint, since levels are made after the Part that was
// read is gone. Bounds are measured once, so the gradient stays put from level to level. It runs
// over the shape's own height before placement: a cylinder laid on its side by "rot" still changes
// colour along its length, and a group's gradient starts anew in each shape.
SharedGeometry PaintedShape(const ShapeSettings& shape, const Paint& paint) {
  const Bounds bounds = shape.Tessellate(kMeasuringPixelsPerUnit).Measure();
  const auto tessellate = [shape, paint, bounds](float pixelsPerUnit) {
    Mesh mesh = shape.Tessellate(pixelsPerUnit);
    for (Vertex& vertex : mesh.vertices) {
      vertex.color = Lerp(paint.bottom, paint.top, InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y));
      vertex.glow = paint.glow;
      vertex.gloss = paint.gloss;
    }
    return mesh;
  };
  return std::make_shared<Geometry>(tessellate, bounds.Grown(kMeasuringError));
}

/// Stands a shape's y axis between two points.
Mat4 Between(Vec3 from, Vec3 to) {
  // The shapes that take two ends are centred on their origin, so the midpoint and a turn are
  // enough; SetLength has already fitted the length. The points must differ, or there is no
  // direction to normalize.
  return Compose((from + to) / 2.0f, Quat(kUp, glm::normalize(to - from)), kOne);
}

void Place(const Part& part, const SharedGeometry& geometry, std::vector<Placement>& pieces) {
  const Mat4 mirror = Compose(kZero, kNoRotation, {-1, 1, 1});
  const Mat4 step = Compose(part.repeat.move, Euler(part.repeat.turn), part.repeat.scale);
  Mat4 transform = Compose(part.at, Euler(part.rot), part.scale);
  // ReadPart refuses one end without the other, so both are set here. "at", "rot" and "scale" then
  // move the two ends along with the shape.
  if (part.from) transform *= Between(*part.from, *part.to);
  for (int copy = 0; copy < part.repeat.count; ++copy) {
    pieces.push_back({geometry, transform});
    // The mirror plane is x = 0 of the list, not of the part: copies at x = 1 and 3 get twins at
    // -1 and -3.
    if (part.mirror) pieces.push_back({geometry, mirror * transform});
    // Multiplying from the left makes the step act about the list's origin and add up: with "at" 1
    // and "move" 2 along x, three copies stand at 1, 3 and 5.
    transform = step * transform;
  }
}

/// Reads nested lists of parts and keeps the first fault.
class PartReader {
 public:
  PartReader(const Json* palette, std::string& fault) : palette_(palette), fault_(fault) {}

  SharedGeometry ReadList(const Json& list, const Paint& paint) {
    if (!list.IsArray()) return Refuse("must be a list");
    std::vector<Placement> pieces;
    for (size_t index = 0; index < list.Items().size(); ++index) {
      Part part;
      const SharedGeometry geometry = ReadPart(list.Items()[index], paint, part);
      if (!geometry) return Refuse(fmt::format("part {}: {}", index + 1, fault_));
      Place(part, geometry, pieces);
    }
    return Geometry::Merge(std::move(pieces));
  }

 private:
  SharedGeometry ReadPart(const Json& settings, Paint paint, Part& part) {
    if (const auto fault = Fields::ReadRecord(part, settings)) return Refuse(*fault);
    // BasicMesh relies on this count, as it takes the first shape it finds. An empty entry gives 0
    // and a box with "parts" gives 2; both are refused.
    if (part.shape.ShapeCount() + (part.parts != nullptr) + !part.model.empty() != 1) {
      return Refuse("needs exactly one shape, \"parts\" or \"model\"");
    }
    if (part.from || part.to) {
      const bool hasLength = part.from && part.to && part.from != part.to;
      // The length must be set before PaintedShape copies the shape. A capsule's length lies
      // between the centres of its ends, so its caps reach past both points by their radii.
      if (!hasLength || !part.shape.SetLength(glm::distance(*part.from, *part.to))) {
        return Refuse("\"from\" and \"to\" are the two ends of a capsule, cylinder or cone");
      }
    }
    if (part.color && !ReadGradient(*part.color, paint)) return Refuse(part.color->Dump() + " is no colour");
    paint.glow = part.glow.value_or(paint.glow);
    paint.gloss = part.gloss.value_or(paint.gloss);
    if (part.parts) return ReadList(*part.parts, paint);
    return part.model.empty() ? PaintedShape(part.shape, paint) : ReadModel(part.model);
  }

  SharedGeometry ReadModel(const std::string& name) {
    // This can lead back into FromTemplate while an outer template is still being made. One that
    // contains itself gets null here and is refused instead of recursing for ever.
    SharedGeometry model = Templates::Exists(name) ? Service<ModelLibrary>().FromTemplate(name) : nullptr;
    return model ? model : Refuse(name + " is no usable model");
  }

  /// One colour, or the two at the bottom and the top.
  bool ReadGradient(const Json& value, Paint& paint) const {
    const bool isPair = value.Items().size() == 2;
    const std::optional<Color> bottom = ReadColor(isPair ? value.Items().front() : value);
    const std::optional<Color> top = ReadColor(isPair ? value.Items().back() : value);
    if (!bottom || !top) return false;
    paint.bottom = *bottom;
    paint.top = *top;
    return true;
  }

  std::optional<Color> ReadColor(const Json& value) const {
    // A palette name wins over a colour written out. The entry found is parsed as a colour and not
    // looked up again, so one name can't refer to another.
    const Json* named = palette_ ? palette_->Find(value.AsString()) : nullptr;
    return ParseColor((named ? *named : value).AsString());
  }

  SharedGeometry Refuse(std::string reason) {
    fault_ = std::move(reason);
    return nullptr;
  }

  const Json* palette_;
  std::string& fault_;
};

}  // namespace

SharedGeometry ReadParts(const Json& parts, const Json* palette, std::string& fault) {
  return PartReader(palette, fault).ReadList(parts, {});
}

}  // namespace Marbeck::Platform
