/*
 * Turns a line of text into a call on the driver and an answer. RunCommand finds the first word in
 * kCommands and lets that entry's reader turn the other words into an Action, which runs only if
 * there is one and the arguments proved sound. Arguments remembers a failed read instead of
 * reporting it, so readers needn't check value by value. Actions may hold views into the line,
 * since they run before RunCommand returns.
 */
#include "tools/driver/commands.h"

#include <charconv>

#include "data/profile/player_data.h"
#include "platform/core/enum_names.h"
#include "platform/core/time.h"
#include "race/cars/car_move.h"
#include "race/flow/car_manager.h"
#include "race/props/prop_control.h"
#include "tools/driver/driver.h"
#include "tools/driver/samples.h"

namespace Marbeck {
namespace {

/// No argument is sensibly larger, and sums of frames stay far from overflowing.
constexpr double kLargestNumber = 1e9;
// At 30 frames a second this makes 30 million frames, well inside an int.
constexpr double kLongestWaitSeconds = 1e6;

/// The words after a command's name. Taking one that is missing or malformed spoils the lot.
class Arguments {
 public:
  explicit Arguments(std::string_view text) : rest_(text) {}

  // Takes the word and the space after it. The last word has no such space, hence the min: for "5"
  // it removes one character, not two. Two spaces in a row give an empty word, which spoils the
  // arguments.
  std::string_view Word() {
    const std::string_view word = rest_.substr(0, rest_.find(' '));
    rest_.remove_prefix(std::min(word.size() + 1, rest_.size()));
    spoilt_ |= word.empty();
    return word;
  }
  // The whole word has to be a number: "12px" fails because parsing stops at the p. The negated
  // comparison also turns away NaN, which from_chars accepts and which compares false with
  // everything. Spoilt arguments give 0, and no sound number exceeds 1e9, so callers can cast the
  // result to int.
  double Number() {
    const std::string_view word = Word();
    double number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    spoilt_ |= error != std::errc() || end != word.end() || !(std::abs(number) <= kLargestNumber);
    return spoilt_ ? 0 : number;
  }
  // Returns a value out of range as it is and relies on AreSound to keep it from being used.
  double Seconds() {
    const double seconds = Number();
    spoilt_ |= seconds < 0 || seconds > kLongestWaitSeconds;
    return seconds;
  }
  // Braces evaluate from left to right, which a function's arguments need not, so x is taken
  // before y.
  Vec2 Pixel() { return {Number(), Number()}; }
  UISceneModuleType Module() {
    const auto module = ParseEnum<UISceneModuleType>(Word());
    spoilt_ |= !module;
    return module.value_or(UISceneModuleType{});
  }
  // Takes everything left, spaces included, for texts and JSON. An empty rest doesn't count as
  // missing.
  std::string_view Rest() { return std::exchange(rest_, {}); }

  bool IsOneWord() const { return rest_.find(' ') == rest_.npos; }
  // Words left over are wrong too: "back now" is answered with the usage.
  bool AreSound() const { return !spoilt_ && rest_.empty(); }

 private:
  std::string_view rest_;
  bool spoilt_ = false;
};

using Action = std::function<std::string(Driver&)>;

/// A command reads its arguments first, so that nothing happens when they are wrong.
struct Command {
  // The first word is the name that RunCommand looks for; the whole is shown when the arguments
  // are wrong.
  std::string_view usage;
  // Gives a null Action for words that can be read but aren't allowed, such as "autopilot maybe".
  Action (*read)(Arguments&);
};

std::string Ok(const Json& answer) {
  return "ok " + answer.Dump();
}

std::string OkIf(bool succeeded, std::string_view reason) {
  return succeeded ? "ok" : fmt::format("error {}", reason);
}

// Copies the arguments into the action, because it runs after the reader has returned. Whatever
// the method returns is dropped, so this suits only methods that can't fail.
template <class Method, class... Args>
Action Call(Method method, Args... args) {
  return [=](Driver& driver) {
    (driver.*method)(args...);
    return "ok";
  };
}

Json ListOf(const std::vector<std::string>& texts) {
  return Json::Array(texts.begin(), texts.end());
}

std::string ListButtons(Driver& driver) {
  Json::Array buttons;
  for (const auto& [name, pixel] : driver.Buttons()) {
    buttons.push_back(
        Json::MakeObject({{"name", name}, {"x", static_cast<int>(pixel.x)}, {"y", static_cast<int>(pixel.y)}}));
  }
  return Ok(buttons);
}

// Looks the button up when the action runs, and presses nothing if it can't be found.
Action HoldNamed(std::string_view name, double seconds) {
  return [=](Driver& driver) {
    const auto pixel = driver.Locate(name);
    if (pixel) driver.Hold(*pixel, seconds);
    return OkIf(pixel.has_value(), fmt::format("{} can't be reached", name));
  };
}

Action ReadTap(Arguments& args) {
  // One word is a button's name, otherwise two numbers are expected. A bare "tap" also goes the
  // first way, where the empty word spoils it.
  return args.IsOneWord() ? HoldNamed(args.Word(), Driver::kFrameSeconds) : Call(&Driver::Tap, args.Pixel());
}

Action ReadHold(Arguments& args) {
  const std::string_view name = args.Word();
  return HoldNamed(name, args.Seconds());
}

Action ReadDrag(Arguments& args) {
  // Read in a statement of its own, because the order in which a call's arguments are evaluated
  // isn't fixed. Read within the call, the two ends could be swapped.
  const Vec2 from = args.Pixel();
  return Call(&Driver::Drag, from, args.Pixel());
}

Action ReadUntil(Arguments& args) {
  const UISceneModuleType module = args.Module();
  return [module, seconds = args.Seconds()](Driver& driver) {
    const bool reached = driver.WaitForModule(module, seconds);
    return OkIf(reached, "timed out in " + driver.State().Dump());
  };
}

Action ReadHost(Arguments& args) {
  const std::string name(args.Word());
  return Call(&Driver::SendHostMessage, name, std::string(args.Rest()));
}

Action ReadAutopilot(Arguments& args) {
  const std::string_view word = args.Word();
  return word == "on" || word == "off" ? Call(&Driver::SetAutopilot, word == "on") : nullptr;
}

Action ReadOpen(Arguments& args) {
  return [module = args.Module()](Driver& driver) {
    const bool shown = ShowSample(module);
    driver.Frame();
    return OkIf(shown, "this scene has no such box");
  };
}

Action ReadPatch(Arguments& args) {
  // Parsed while reading, so that malformed JSON gets the usage as its answer before the profile
  // is touched.
  const auto changes = Json::Parse(args.Rest());
  if (!changes || !changes->IsObject()) return nullptr;
  return [changes](Driver&) { return OkIf(PatchProfile(*changes), "the profile refused it"); };
}

Action ReadLobby(Arguments& args) {
  const auto changes = Json::Parse(args.Rest());
  if (!changes || !changes->IsObject()) return nullptr;
  return [changes](Driver& driver) { return OkIf(SkipToLobby(driver, *changes), "the lobby wasn't reached"); };
}

Action ReadRace(Arguments& args) {
  return [level = static_cast<int>(args.Number())](Driver& driver) {
    const bool ready = !driver.IsLoading();
    if (ready) StartSampleRace(level);
    return OkIf(ready, "a scene is loading");
  };
}

Action ReadProp(Arguments& args) {
  const int id = static_cast<int>(args.Number());
  if (id < PropId(PropType::SpeedUp) || id > PropId(PropType::SpeedAdd)) return nullptr;
  // The index is checked only when the action runs, against the cars of the race at that time.
  return [id, index = static_cast<int>(args.Number())](Driver&) {
    const CarManager* race = CarManager::Instance();
    // The order matters: the race may be null, and the list may be indexed only once the range is
    // known to hold.
    const bool isRacing =
        race && index >= 0 && index < std::ssize(race->carMoveList) && race->carMoveList[index]->IsActive();
    if (isRacing) race->carMoveList[index]->propCon->UsePropByType(id);
    return OkIf(isRacing, "no such car is racing");
  };
}

Action ReadClock(Arguments& args) {
  return [seconds = args.Number()](Driver&) {
    Time::MoveWallClock(seconds);
    return "ok";
  };
}

Action ReadShot(Arguments& args) {
  return [file = args.Rest()](Driver& driver) { return OkIf(driver.SavePicture(file), "the picture wasn't saved"); };
}

// Makes a reader of a question without arguments. The answer is a template parameter, not a
// capture, so that each instance remains the plain function pointer that Command holds.
template <std::string (*kAnswer)(Driver&)>
Action Ask(Arguments&) {
  return kAnswer;
}

constexpr Command kCommands[] = {
    {"wait SECONDS", [](Arguments& args) { return Call(&Driver::Wait, args.Seconds()); }},
    {"until MODULE SECONDS", ReadUntil},
    {"state", Ask<[](Driver& driver) { return Ok(driver.State()); }>},
    {"buttons", Ask<ListButtons>},
    {"texts", Ask<[](Driver& driver) { return Ok(ListOf(driver.Texts())); }>},
    {"profile", Ask<[](Driver&) { return "ok " + PlayerData::Instance().ExportJson(); }>},
    {"patch JSON", ReadPatch},
    {"lobby JSON", ReadLobby},
    {"race LEVEL", ReadRace},
    {"prop ID CAR", ReadProp},
    {"tap NAME | X Y", ReadTap},
    {"hold NAME SECONDS", ReadHold},
    {"drag X Y X Y", ReadDrag},
    {"type TEXT", [](Arguments& args) { return Call(&Driver::Type, args.Rest()); }},
    {"back", [](Arguments&) { return Call(&Driver::Back); }},
    {"autopilot on | off", ReadAutopilot},
    {"host MESSAGE TEXT", ReadHost},
    {"open MODULE", ReadOpen},
    {"clock SECONDS", ReadClock},
    {"suspend", [](Arguments&) { return Call(&Driver::SetSuspended, true); }},
    {"resume", [](Arguments&) { return Call(&Driver::SetSuspended, false); }},
    {"urls", Ask<[](Driver& driver) { return Ok(ListOf(driver.Urls())); }>},
    {"stats", Ask<[](Driver& driver) { return Ok(driver.TakeStats()); }>},
    {"shot FILE", ReadShot},
};

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
  if (driver.GetRuntime().IsQuitRequested()) return "error the app has quit";
  Arguments args(line);
  const std::string_view name = args.Word();
  for (const Command& command : kCommands) {
    // Splits the usage with the same class as the line, so "wait SECONDS" answers to "wait". An
    // empty line has an empty name and matches nothing.
    if (Arguments(command.usage).Word() != name) continue;
    const Action action = command.read(args);
    // Nothing has happened to the app up to here; a null action or unsound arguments end in the
    // usage.
    return action && args.AreSound() ? action(driver) : fmt::format("error usage: {}", command.usage);
  }
  return fmt::format("error unknown command \"{}\"", name);
}

}  // namespace Marbeck
