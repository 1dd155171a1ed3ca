#pragma once

#include <string>

#include "platform/core/assets.h"
#include "platform/core/templates.h"
#include "tests/support/runtime_test.h"

namespace Marbeck {

/// Builds fixtures that are written as templates.
class RenderTest : public RuntimeTest {
 protected:
  SceneObject* Build(std::string text) {
    const std::string name = "Fixture" + std::to_string(++fixtures_);
    Assets::Override("templates/" + name, std::move(text));
    return Templates::Instantiate(name);
  }

  /// What the template is refused for.
  std::string FaultOf(std::string text) {
    EXPECT_EQ(Build(std::move(text)), nullptr);
    const std::vector<std::string> faults = TakeErrors();
    return faults.empty() ? "" : faults.back();
  }

 private:
  int fixtures_ = 0;
};

/// The first three members of a vector, or of what a packed vertex member stands for.
inline Vec3 FirstThree(Vec3 value) {
  return value;
}
inline Vec3 FirstThree(Vec4 value) {
  return Vec3(value);
}

MATCHER_P2(IsNear, expected, tolerance, "") {
  const Vec3 actual = FirstThree(arg);
  *result_listener << "it is " << actual.x << ", " << actual.y << ", " << actual.z;
  return glm::distance(actual, FirstThree(expected)) <= tolerance;
}

}  // namespace Marbeck
