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

MATCHER_P2(IsNear, expected, tolerance, "") {
  *result_listener << "it is " << arg.x << ", " << arg.y << ", " << arg.z;
  return glm::distance(Vec3(arg), Vec3(expected)) <= tolerance;
}

}  // namespace Marbeck
