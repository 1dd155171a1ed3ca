#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/render/geometry/geometry.h"
#include "platform/render/geometry/mesh_builder.h"
#include "platform/render/lighting.h"
#include "platform/render/material.h"

namespace Marbeck::Platform {

class Camera;
struct Sprite;

/// A mesh to draw.
struct MeshDraw {
  std::shared_ptr<const Mesh> mesh;
  Mat4 world{1};
  const Material* material = nullptr;
  const Sprite* texture = nullptr;
  int sortingOrder = 0;
  float distance = 0;
};

/// A textured rectangle in the world; `right` and `up` reach from its centre to its edges.
struct Quad {
  Vec3 center;
  Vec3 right;
  Vec3 up;
  Color color;
};

/// What quads are batched by, in the order in which the batches are drawn.
struct QuadStyle {
  bool floating = true;  // those that lie on the ground come before every see-through mesh
  int sortingOrder = 0;
  bool additive = false;
  const Sprite* sprite = nullptr;  // null is a soft disc

  bool operator==(const QuadStyle&) const = default;
};

struct QuadBatch {
  QuadStyle style;
  std::vector<Quad> quads;
};

/// All that one camera sees in one frame, culled and ready to draw.
class DrawList {
 public:
  /// Backdrops are drawn out to this distance, whatever the camera's own limit is.
  static constexpr float kBackdropRange = 6000;

  /// Without an environment, a light from over the camera's left shoulder.
  Lighting lighting;

  /// Gathers the active visuals on the camera's layers.
  explicit DrawList(const Camera& camera);

  /// Leaves the model out when it is out of view or farther than `drawDistance`, unless that is 0.
  void AddModel(const Geometry& geometry, const Mat4& world, const Material& material, int sortingOrder = 0,
                float drawDistance = 0, float detail = 1);
  /// The same for a small solid model in its own colours: all of these make one draw.
  void AddToBatch(const Geometry& geometry, const Mat4& world, float drawDistance = 0);
  /// Adds a model that travels with the camera, behind everything and free of fog.
  void AddBackdrop(const Geometry& geometry, const Mat4& world, const Material& material, int sortingOrder = 0);
  void AddQuad(const QuadStyle& style, const Quad& quad);

  const Camera& camera() const { return camera_; }
  Vec3 Eye() const { return cameraPose_[3]; }
  Vec3 Right() const { return cameraPose_[0]; }
  Vec3 Up() const { return cameraPose_[1]; }
  Vec3 Forward() const { return cameraPose_[2]; }
  Vec3 SightLineTo(Vec3 point) const;
  const Mat4& viewProjection() const { return viewProjection_; }
  const Mat4& backdropViewProjection() const { return backdropViewProjection_; }

  std::span<const MeshDraw> backdrops() const { return backdrops_; }
  std::span<const MeshDraw> solids() const { return solids_; }
  std::span<const MeshDraw> blended() const { return blended_; }
  std::span<const QuadBatch> quadBatches() const { return quadBatches_; }
  /// Whether anything in the list hides other things, and so needs a depth buffer.
  bool NeedsDepth() const;
  /// The part of the view that the models and quads cover, from -1 to 1 in x and y.
  const Bounds& coverage() const { return coverage_; }

 private:
  MeshDraw Prepare(const Geometry& geometry, const Mat4& world, const Material& material, int sortingOrder,
                   float distance, float detail = 1) const;
  void CloseBatch();
  void Cover(const Bounds& bounds);
  void Sort();

  const Camera& camera_;
  Mat4 cameraPose_;
  Mat4 viewProjection_;
  Mat4 backdropViewProjection_;
  Frustum frustum_;
  Frustum backdropFrustum_;
  float pixelsPerUnit_;  // with perspective, at a distance of one unit

  std::vector<MeshDraw> backdrops_;
  std::vector<MeshDraw> solids_;
  std::vector<MeshDraw> blended_;
  std::vector<QuadBatch> quadBatches_;
  MeshBuilder batch_;
  Bounds coverage_;
};

}  // namespace Marbeck::Platform
