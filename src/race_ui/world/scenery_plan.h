#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "race_ui/world/ornament.h"
#include "race_ui/world/scatter_rule.h"
#include "race_ui/world/terrain.h"

namespace Marbeck::ScriptsGameScene {

/// One copy of an ornament.
struct Planting {
  const Ornament* ornament;
  const ScatterRule* rule;
  float along;
  float offset;
  Vec3 position;
  Quat rotation;
  Vec3 scale;
  Color tint;

  Mat4 Transform() const { return Compose(position, rotation, scale); }
};

/// Finds a spot for each copy that the rules ask for: on the right footing, off the road and clear of those before it.
/// The same road and rules always give the same plan. It must not outlive its arguments.
class SceneryPlan {
 public:
  SceneryPlan(const RoadLine& line, const Terrain& terrain, const std::vector<ScatterRule>& rules);

  const std::vector<Planting>& plantings() const { return plantings_; }

 private:
  struct Claim {
    Vec2 center;
    float radius;
  };

  std::vector<float> DistancesFor(const ScatterRule& rule) const;
  /// 1 is the right and -1 the left.
  std::vector<float> SidesFor(const ScatterRule& rule, float along) const;
  bool TryToPlant(const ScatterRule& rule, float along, float side, RandomStream& random);
  Planting Propose(const ScatterRule& rule, float along, float side, RandomStream& random);
  /// The height at which it stands; none where it would touch the road or has no footing.
  std::optional<float> FootingFor(const Planting& planting) const;
  static std::vector<Claim> ClaimsOf(const Planting& planting);
  bool IsFree(const Claim& claim) const;
  const Ornament& OrnamentNamed(const std::string& name);

  const RoadLine& line_;
  const Terrain& terrain_;
  std::map<std::string, Ornament> ornaments_;
  std::vector<Planting> plantings_;
  std::vector<Claim> claims_;
};

}  // namespace Marbeck::ScriptsGameScene
