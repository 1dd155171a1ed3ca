#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "data/enums.h"
#include "platform/core/json.h"
#include "platform/ui/event_system.h"

namespace Marbeck {

class HudPilot;

/// What the driver is started with, beyond the game's settings.
struct DriverOptions {
  SettingOptions settings;
  RuntimeOptions runtime;
  /// Without it frames aren't drawn, except one for each picture.
  bool render = true;
  /// Runs at each start, in the new runtime, before its first frame.
  std::function<void()> beforeBoot;
};

/// The whole game under remote control: simulated clocks, real input events, no display, sound or browser.
class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 30;

  /// Null, with the reason in the log, when it can't start. The game boots with the first frame.
  static std::unique_ptr<Driver> Start(const DriverOptions& options);

  Driver(const Settings& settings, const DriverOptions& options, std::unique_ptr<LocalBackend> backend);
  ~Driver();

  Runtime& GetRuntime() { return app_.GetRuntime(); }
  /// Lets the game save, and gives the exit status.
  int Quit() { return app_.Quit(); }

  void Frame();
  void Wait(double seconds);
  /// Both give false when the time runs out or the app quits first.
  bool WaitUntil(const std::function<bool()>& condition, double seconds);
  bool WaitForModule(UISceneModuleType module, double seconds);
  /// Presses the back key until the lobby has been idle for a while; false if that leads nowhere.
  bool ReturnToLobby();

  bool IsLoading() const;
  Json State() const;
  static std::vector<EventSystem::TapTarget> Buttons();
  /// Where the frontmost reachable control of that name is.
  static std::optional<Vec2> Locate(std::string_view name);
  std::vector<std::string> Texts() const;
  const std::vector<std::string>& Urls() const { return urls_; }
  /// The figures of the frames since the last call.
  Json TakeStats();
  bool SavePicture(const std::filesystem::path& file);

  // Each of these runs the frames that the gesture takes.
  void Tap(Vec2 pixel) { Hold(pixel, kFrameSeconds); }
  void Hold(Vec2 pixel, double seconds);
  void Drag(Vec2 from, Vec2 to);
  void Type(std::string_view text);
  void Back();
  void SendHostMessage(std::string name, std::string text);
  void SetSuspended(bool suspended);
  void SetAutopilot(bool on);

 private:
  void Draw();

  std::unique_ptr<LocalBackend> backend_;
  std::vector<std::string> urls_;
  App app_;
  std::unique_ptr<HudPilot> pilot_;
  std::vector<double> frameMilliseconds_;
  double draws_ = 0;
  double triangles_ = 0;
};

}  // namespace Marbeck
