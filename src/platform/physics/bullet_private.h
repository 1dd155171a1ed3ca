#pragma once

#include <LinearMath/btTransform.h>

#include <glm/ext/quaternion_float.hpp>
#include <glm/vec3.hpp>

// For the source files of this folder only: no other code sees Bullet.
namespace Marbeck::Platform {

inline btVector3 ToBullet(glm::vec3 v) {
  return {v.x, v.y, v.z};
}
inline btTransform ToBullet(glm::vec3 position, glm::quat q) {
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}
inline glm::vec3 ToGlm(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline glm::quat ToGlm(const btQuaternion& q) {
  return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace Marbeck::Platform
