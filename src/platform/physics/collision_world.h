#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace Marbeck::Platform {

/// A box in world space.
struct OrientedBox {
  glm::vec3 center{0};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 halfSize{0.5f};
};

/// Finds which boxes touch. Every answer lists the boxes in the order in which they were added.
class CollisionWorld {
 public:
  /// Names a box until it is removed; small, and reused afterwards.
  using BoxId = int;

  /// Two boxes that have begun to touch.
  struct Contact {
    BoxId older;
    BoxId newer;
  };

  CollisionWorld();
  ~CollisionWorld();

  /// A moving box touches all that lies on its way between two steps; two still boxes never touch each other.
  BoxId Add(const OrientedBox& box, bool isMoving);
  void Move(BoxId id, const OrientedBox& box);
  void Remove(BoxId id);

  /// The contacts that began since the last step.
  std::vector<Contact> Step();

  /// The boxes that the segment enters; one that holds `from` does not count.
  std::vector<BoxId> Raycast(glm::vec3 from, glm::vec3 to) const;
  std::vector<BoxId> OverlapSphere(glm::vec3 center, float radius) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace Marbeck::Platform
