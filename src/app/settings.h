#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/local_backend.h"
#include "online/online_settings.h"
#include "platform/host/host_messages.h"
#include "platform/render/screen.h"
#include "platform/storage/des_cipher.h"

namespace CLI {
class App;
}

namespace Marbeck {

/// The settings given on the command line.
struct SettingOptions {
  void AddTo(CLI::App& commandLine);

  std::optional<std::string> dataDirectory;
  std::optional<std::string> baseUrl;
  std::optional<std::string> appKey;
  std::optional<std::string> websiteUrl;
  std::optional<std::string> saveIv;
  std::optional<std::string> size;
};

/// How this installation is set up: the shipped defaults, then the data folder's file, then the command line.
struct Settings {
  /// Logs what is wrong and gives nothing when a setting is bad. Makes the data folder if it is missing.
  static std::optional<Settings> Load(const SettingOptions& options);

  /// Without a `BaseUrl`, starts a local back end and points the settings at it. If that fails, `BaseUrl` stays empty.
  [[nodiscard]] std::unique_ptr<LocalBackend> StartLocalBackendIfNeeded();

  std::filesystem::path dataDirectory;
  bool selfContained = false;
  OnlineSettings online;
  DesBlock saveIv{};
  Screen size;
  bool debugOverlays = false;
  std::vector<HostMessage> hostMessages;
};

}  // namespace Marbeck
