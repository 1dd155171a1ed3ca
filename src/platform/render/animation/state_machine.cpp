/*
 * Builds state machines from JSON settings and adds up the poses of their states. StateMachine::Of
 * starts AddSettings, which merges the included asset through AddAsset before it lays its own
 * states and triggers on top; the two call each other down the chain of includes. References are
 * checked only after the merge, since a name may come from any layer. Each step returns a Fault,
 * empty on success, and its callers put the place in front of the message.
 */
#include "platform/render/animation/state_machine.h"

#include <fmt/core.h>

#include "platform/core/assets.h"
#include "platform/core/fields.h"

namespace Marbeck::Platform {
namespace {

// This is what ends a cycle of includes: depths 0 to 8 are read, and the next one is refused.
constexpr int kDeepestInclude = 8;

using Fault = std::optional<std::string>;

struct KnownMachines {
  // The settings compare their JSON by pointer, so a machine is shared only for the very same JSON
  // objects, not for equal text.
  std::map<StateMachineSettings, std::shared_ptr<const StateMachine>> bySettings;
};

struct TrackSettings {
  AnimationTrack track;

  void Describe(Fields& fields) {
    bool linear = false;
    // This must be read before the curves, which are built with it.
    fields("linear", linear);
    const auto describeCurve = [&](std::string_view name, std::optional<KeyCurve>& curve) {
      const Json* keys = nullptr;
      fields(name, keys);
      if (keys && !(curve = KeyCurve::Read(*keys, linear))) fields.Reject("must be a value or keys in rising time");
    };
    describeCurve("pos", track.position);
    describeCurve("rot", track.degrees);
    describeCurve("scale", track.scale);
  }
};

struct StateSettings {
  AnimationState state;
  // Kept as raw JSON, because turning target names into indexes takes the machine.
  const Json* tracks = nullptr;

  void Describe(Fields& fields) {
    fields("base", state.base);
    fields("next", state.next);
    fields("length", state.length);
    fields("fade", state.fade);
    fields("loop", state.loop);
    fields("tracks", tracks);
  }
};

struct TransitionSettings {
  Transition transition;

  void Describe(Fields& fields) {
    fields("to", transition.to);
    fields("from", transition.from);
  }
};

const Json::Object& MembersOf(const Json* object) {
  static const Json::Object kNone;
  return object ? object->Members() : kNone;
}

float EndTime(const AnimationTrack& track) {
  const auto end = [](const std::optional<KeyCurve>& curve) { return curve ? curve->EndTime() : 0.0f; };
  return std::max({end(track.position), end(track.degrees), end(track.scale)});
}

size_t TargetIndex(StateMachine& machine, const std::string& target) {
  // States that name the same target share one index, which lets their poses add up in one offset.
  const auto index = static_cast<size_t>(std::ranges::find(machine.targets, target) - machine.targets.begin());
  if (index == machine.targets.size()) machine.targets.push_back(target);
  return index;
}

Fault AddState(StateMachine& machine, const std::string& name, const Json& value) {
  StateSettings settings{.state = {.name = name}};
  if (Fault fault = Fields::ReadRecord(settings, value)) return fault;
  AnimationState& state = settings.state;
  for (const auto& [target, keys] : MembersOf(settings.tracks)) {
    TrackSettings read{.track = {.target = TargetIndex(machine, target)}};
    if (const Fault fault = Fields::ReadRecord(read, keys)) return fmt::format("track {}: {}", target, *fault);
    // A given length wins, even 0. Otherwise the longest track decides: ends at 0.5 and 1.2 make
    // 1.2.
    if (!value.Has("length")) state.length = std::max(state.length, EndTime(read.track));
    state.tracks.push_back(std::move(read.track));
  }
  if (machine.start.empty()) machine.start = name;
  // A state of the same name is replaced whole, not merged. Targets that only the old one used
  // stay listed, which keeps the indexes valid.
  machine.states[name] = std::move(state);
  return std::nullopt;
}

Fault AddSettings(StateMachine& machine, const StateMachineSettings& settings, int depth);

Fault AddAsset(StateMachine& machine, const std::string& name, int depth) {
  if (depth > kDeepestInclude) return "includes itself";
  const std::optional<std::string> text = Assets::ReadText(name);
  if (!text) return "is missing";
  std::string error;
  const std::optional<Json> document = Json::ParseWithComments(*text, &error);
  if (!document) return error;
  StateMachineSettings settings;
  if (Fault fault = Fields::ReadRecord(settings, *document)) return fault;
  // The settings point into the local document, so they have to be merged before it goes out of
  // scope.
  return AddSettings(machine, settings, depth + 1);
}

Fault AddSettings(StateMachine& machine, const StateMachineSettings& settings, int depth) {
  if (!settings.include.empty()) {
    // The include goes first so that the entries below can overwrite its own.
    if (const Fault fault = AddAsset(machine, settings.include, depth)) return settings.include + ": " + *fault;
  }
  for (const auto& [name, value] : MembersOf(settings.states)) {
    if (const Fault fault = AddState(machine, name, value)) return fmt::format("state {}: {}", name, *fault);
  }
  for (const auto& [name, value] : MembersOf(settings.triggers)) {
    // A bare string is short for a trigger that leads to that state from any other.
    TransitionSettings read{.transition = {.to = value.AsString()}};
    const Fault fault = value.IsString() ? std::nullopt : Fields::ReadRecord(read, value);
    if (fault) return fmt::format("trigger {}: {}", name, *fault);
    machine.triggers[name] = std::move(read.transition);
  }
  if (!settings.start.empty()) machine.start = settings.start;
  return std::nullopt;
}

Fault CheckReferences(const StateMachine& machine) {
  // The start is checked even if it is empty, which turns down a machine without states.
  std::vector<std::string> named{machine.start};
  for (const auto& [name, transition] : machine.triggers) {
    named.push_back(transition.to);
    named.insert(named.end(), transition.from.begin(), transition.from.end());
  }
  for (const auto& [name, state] : machine.states) {
    if (!state.next.empty()) named.push_back(state.next);
    if (!state.base.empty()) named.push_back(state.base);
    size_t layers = 0;
    for (const AnimationState* layer = &state; layer; layer = machine.FindState(layer->base)) {
      // A chain with more layers than there are states must repeat one. Left in, such a loop would
      // keep AddPose recursing without end.
      if (++layers > machine.states.size()) return fmt::format("state {} is its own base", name);
    }
  }
  for (const std::string& name : named) {
    if (!machine.FindState(name)) return fmt::format("there is no state \"{}\"", name);
  }
  return std::nullopt;
}

}  // namespace

void StateMachineSettings::Describe(Fields& fields) {
  fields("include", include);
  fields("start", start);
  fields("triggers", triggers);
  fields("states", states);
}

std::shared_ptr<const StateMachine> StateMachine::Of(const StateMachineSettings& settings, std::string& fault) {
  // This adds an empty entry if there is none. A failure leaves it empty, so the next call builds
  // again and reports the fault again.
  std::shared_ptr<const StateMachine>& known = Service<KnownMachines>().bySettings[settings];
  if (known) return known;
  StateMachine machine;
  Fault found = AddSettings(machine, settings, 0);
  if (!found) found = CheckReferences(machine);
  if (found) {
    fault = *found;
    return nullptr;
  }
  return known = std::make_shared<const StateMachine>(std::move(machine));
}

const AnimationState* StateMachine::FindState(std::string_view name) const {
  const auto found = states.find(name);
  return found == states.end() ? nullptr : &found->second;
}

void StateMachine::AddPose(const AnimationState& state, float seconds, std::span<PoseOffset> offsets) const {
  // The base gets the unwrapped time, as it loops by its own length. Positions and degrees add to
  // the base's, while scales multiply: 2 below and 1.5 here make 3.
  if (const AnimationState* base = FindState(state.base)) AddPose(*base, seconds, offsets);
  // A loop of length 0 has nothing to wrap around, so its time runs on.
  const float time = state.loop && state.length > 0 ? Repeat(seconds, state.length) : seconds;
  for (const AnimationTrack& track : state.tracks) {
    PoseOffset& offset = offsets[track.target];
    if (track.position) offset.position += track.position->At(time);
    if (track.degrees) offset.degrees += track.degrees->At(time);
    if (track.scale) offset.scale *= track.scale->At(time);
  }
}

}  // namespace Marbeck::Platform
