/*
 * Reads the settings of scatter rules and their patches, and rejects values that planting couldn't
 * work with. Each check follows the field that it concerns.
 */
#include "race_ui/world/scatter_rule.h"

#include "platform/core/fields.h"

namespace Marbeck::ScriptsGameScene {

void RoadPatch::Describe(Fields& fields) {
  fields("size", size);
  fields("reach", reach);
  fields("color", color);
}

void ScatterRule::Describe(Fields& fields) {
  fields("models", models);
  // The planner picks a random element from this list and from the tints, so neither may be empty.
  if (models.empty()) fields.Reject("must not be empty");
  fields("side", side);
  fields("on", on);
  fields("at", at);
  fields("every", every);
  // The planner steps along a zone by this much, so zero would never reach the end.
  if (every < 1) fields.Reject("must be at least 1");
  fields("zones", zones);
  fields("stray", stray);
  fields("offset", offset);
  fields("lift", lift);
  fields("turn", turn);
  fields("scale", scale);
  fields("tints", tints);
  if (tints.empty()) fields.Reject("must not be empty");
  fields("room", room);
  fields("tries", tries);
  fields("patch", patch);
}

}  // namespace Marbeck::ScriptsGameScene
