/*
 * Decides where every copy of every ornament stands, without creating any objects. Each rule
 * yields distances, each distance yields sides, and for each of these a random planting is
 * proposed and tested against the ground already claimed and the lie of the land. Those that pass
 * are recorded with their claims, so earlier rules limit later ones. Plantings keep pointers to
 * their rules, so the rules passed in must outlive the plan.
 */
#include "race_ui/world/scenery_plan.h"

namespace Marbeck::ScriptsGameScene {
namespace {

/// A bend turns this many degrees within the metres ahead.
constexpr float kBendDegrees = 20;
constexpr float kBendLookAhead = 60;
/// Ground may rise under an ornament by this share of its height.
constexpr float kDeepestBurial = 0.4f;
constexpr float kShoreClearance = 0.6f;
constexpr float kFootprintProbeSpacing = 16;

float Within(Vec2 range, RandomStream& random) {
  return random.Range(range.x, range.y);
}

template <class T>
const T& OneOf(const std::vector<T>& choices, RandomStream& random) {
  // The list must not be empty; the checks on a scatter rule see to that for models and tints.
  return choices[random.Range(0, static_cast<int>(choices.size()))];
}

/// A grid of points over the footprint, corners included.
std::vector<Vec3> ProbesUnder(const Planting& planting) {
  const Bounds& footprint = planting.ornament->footprint;
  // The small addition gives at least one step even for a footprint without width, so the division
  // below can't be by zero. A side of 20 metres gives 1.26, so two steps and three points.
  const glm::ivec2 steps(
      glm::ceil(OnMap(footprint.max - footprint.min) * planting.scale.y / kFootprintProbeSpacing + 0.01f));
  const Mat4 transform = planting.Transform();
  std::vector<Vec3> probes;
  for (int x = 0; x <= steps.x; ++x) {
    for (int z = 0; z <= steps.y; ++z) {
      const Vec2 local = glm::mix(OnMap(footprint.min), OnMap(footprint.max), Vec2(x, z) / Vec2(steps));
      probes.emplace_back(transform * Vec4(local.x, 0, local.y, 1));
    }
  }
  return probes;
}

}  // namespace

SceneryPlan::SceneryPlan(const RoadLine& line, const Terrain& terrain, const std::vector<ScatterRule>& rules)
    : line_(line), terrain_(terrain) {
  // Seeded by the road alone, so the same road with the same rules is planted alike every time.
  RandomStream seeds(static_cast<std::uint64_t>(line.StationCount()));
  for (const ScatterRule& rule : rules) {
    // A stream for each rule keeps one rule's draws from shifting the random numbers of those
    // after it.
    RandomStream random(seeds.Next());
    for (const float along : DistancesFor(rule)) {
      for (const float side : SidesFor(rule, along)) {
        // Ends at the first success; each failure uses up one try and draws new random numbers.
        for (int triesLeft = rule.tries; triesLeft > 0 && !TryToPlant(rule, along, side, random);) --triesLeft;
      }
    }
  }
}

std::vector<float> SceneryPlan::DistancesFor(const ScatterRule& rule) const {
  // Explicit distances take precedence, and the zones and spacing are then ignored.
  if (!rule.at.empty()) return rule.at;
  std::vector<float> distances;
  for (const Vec2& zone : rule.zones) {
    // With a lap of 1000, a zone of 0 to 0.5 and a spacing of 200, this gives 0, 200 and 400. The
    // default spacing overshoots at once, leaving only the zone's start.
    for (float along = zone.x * line_.length(); along <= zone.y * line_.length(); along += rule.every) {
      distances.push_back(along);
    }
  }
  return distances;
}

// Sides are signs, 1 for right and -1 for left, which later multiply offsets, turns and the x
// scale.
std::vector<float> SceneryPlan::SidesFor(const ScatterRule& rule, float along) const {
  if (rule.side == RoadSide::Both) return {-1, 1};
  if (rule.side == RoadSide::Across) return {1};
  if (rule.side == RoadSide::Inside) return {line_.insideSign()};
  if (rule.side == RoadSide::Outside) return {-line_.insideSign()};
  const float turn = line_.TurnBetween(along, along + kBendLookAhead);
  if (std::abs(turn) < kBendDegrees) return {};
  // A positive turn is to the right, which puts the outer side on the left.
  return {-glm::sign(turn)};
}

// Records nothing until every test has passed, so a failed try leaves no claim behind. The claims
// are tested before the footing, which has to probe the terrain and search the road.
bool SceneryPlan::TryToPlant(const ScatterRule& rule, float along, float side, RandomStream& random) {
  Planting planting = Propose(rule, along, side, random);
  // Empty when the template is missing or has nothing below the headroom.
  if (planting.ornament->footprint.IsEmpty()) return false;
  const std::vector<Claim> claims = ClaimsOf(planting);
  if (!std::ranges::all_of(claims, [&](const Claim& claim) { return IsFree(claim); })) return false;
  const std::optional<float> height = FootingFor(planting);
  if (!height) return false;
  planting.position.y = *height + Within(rule.lift, random);
  plantings_.push_back(planting);
  claims_.insert(claims_.end(), claims.begin(), claims.end());
  return true;
}

// The height in the result is the road's; TryToPlant replaces it once the footing is known.
Planting SceneryPlan::Propose(const ScatterRule& rule, float along, float side, RandomStream& random) {
  along += random.Range(-rule.stray, rule.stray);
  const float offset = Within(rule.offset, random) * side;
  const Quat heading = LookRotation(glm::cross(line_.At(along).right, kUp));
  // Braced initializers run in order, so reordering these fields would reorder the random draws
  // and change every layout. On the left the x scale is negative and the turn reversed, which
  // makes a true mirror image; y holds the plain scale that other code reads.
  return {.ornament = &OrnamentNamed(OneOf(rule.models, random)),
          .rule = &rule,
          .along = along,
          .offset = offset,
          .position = line_.PointAt(along, offset),
          .rotation = heading * Euler(0, Within(rule.turn, random) * side, 0),
          .scale = Vec3(side, 1, 1) * Within(rule.scale, random),
          .tint = OneOf(rule.tints, random)};
}

// Returns the height to stand at, or nothing when the spot won't do.
std::optional<float> SceneryPlan::FootingFor(const Planting& planting) const {
  // Something astride the road would fail the distance test below, so it takes the road's height
  // unprobed.
  if (planting.rule->side == RoadSide::Across) return planting.position.y;
  float lowest = std::numeric_limits<float>::max();
  float highest = std::numeric_limits<float>::lowest();
  for (const Vec3& probe : ProbesUnder(planting)) {
    const RoadLine::Nearness road = line_.Nearest(probe);
    // Any single probe within 24 metres of the centre line rules out the spot.
    if (road.distance < kRoadHalfWidth + 1) return std::nullopt;
    const float land = terrain_.HeightAt(probe);
    // Near the road the verge may lie above the raw land, so the higher of the two counts.
    const float ground = road.distance < kVergeEdge ? std::max(land, road.roadHeight) : land;
    lowest = std::min(lowest, ground);
    highest = std::max(highest, ground);
  }
  // Comes after the loop so that these, too, are kept off the road.
  if (planting.rule->on == Footing::Verge) return planting.position.y;
  const float water = terrain_.waterLevel();
  if (planting.rule->on == Footing::Air) return std::max(highest, water);
  // The whole footprint has to be deep enough: with water at 0, even the highest ground must lie
  // below -0.6.
  if (planting.rule->on == Footing::Water)
    return highest < water - kShoreClearance ? std::optional(water) : std::nullopt;
  // At scale 1 an ornament 10 metres tall accepts a difference of up to 4 metres. It stands at the
  // lowest point, so its uphill side is buried and no edge hangs in the air.
  const bool isTooSteep = highest - lowest > planting.ornament->bounds.max.y * planting.scale.y * kDeepestBurial;
  return isTooSteep || lowest < water + kShoreClearance ? std::nullopt : std::optional(lowest);
}

// A row of circles along the footprint's longer side.
std::vector<SceneryPlan::Claim> SceneryPlan::ClaimsOf(const Planting& planting) {
  // Without claims it passes the test for free ground anywhere, and later plantings ignore it.
  if (planting.rule->room <= 0) return {};
  const Bounds& footprint = planting.ornament->footprint;
  const Vec3 half = footprint.Extents();
  // The lower limit caps the number of circles for thin shapes: half sizes of 12 and 0.1 give a
  // radius of 1 and twelve circles, not over a hundred.
  const float radius = std::max(std::min(half.x, half.z), std::max(half.x, half.z) / 12);
  const Vec3 reach = half.x > half.z ? Vec3(half.x - radius, 0, 0) : Vec3(0, 0, half.z - radius);
  // Half sizes of 4 and 1 give a reach of 3 and 3 steps, so circles at -3, -1, 1 and 3 that just
  // touch. A square has no reach and gets one circle at its centre.
  const float steps = std::round(glm::length(reach) / radius);
  std::vector<Claim> claims;
  for (float step = -steps; step <= steps; step += 2) {
    const Vec3 local = footprint.Center() + reach * step / std::max(steps, 1.0f);
    claims.push_back({OnMap(planting.position + planting.rotation * (local * planting.scale)),
                      radius * planting.scale.y * planting.rule->room});
  }
  return claims;
}

// Compares squares to spare a root. Circles that only touch are free: radii of 3 and 2 allow
// centres 5 apart.
bool SceneryPlan::IsFree(const Claim& claim) const {
  return std::ranges::none_of(claims_, [&](const Claim& other) {
    const Vec2 gap = other.center - claim.center;
    return glm::dot(gap, gap) < (other.radius + claim.radius) * (other.radius + claim.radius);
  });
}

// Loads each name once, and remembers a missing template as well. Plantings keep pointers to the
// results, so the container mustn't move its elements as it grows.
const Ornament& SceneryPlan::OrnamentNamed(const std::string& name) {
  const auto known = ornaments_.find(name);
  return known != ornaments_.end() ? known->second : ornaments_.emplace(name, Ornament::Load(name)).first->second;
}

}  // namespace Marbeck::ScriptsGameScene
