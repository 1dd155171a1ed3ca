/*
 * Works out the settings from three sources and refuses the lot if one value is bad. Load reads
 * the shipped file and then the data folder's file into one WrittenSettings, lets the command line
 * override single values, and only then checks and converts the result. StartLocalBackendIfNeeded
 * runs afterwards and fills in the addresses that are still empty.
 */
#include "app/settings.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <sstream>

#include "platform/core/assets.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/text/numbers.h"

namespace Marbeck {
namespace {

constexpr const char* kFileName = "settings.json";
constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

/// The settings as a file spells them.
struct WrittenSettings {
  // Adds only the reading of the fields and no data, so Load loses nothing when it copies these
  // into plain HostMessage objects.
  struct Message : HostMessage {
    void Describe(Fields& fields) {
      fields("name", name);
      fields("text", text);
    }
  };

  void Describe(Fields& fields) {
    fields("BaseUrl", online.BaseUrl);
    fields("WebsiteUrl", online.WebsiteUrl);
    fields("AppKey", online.AppKey);
    fields("SaveIv", saveIv);
    fields("Size", size);
    fields("DebugOverlays", debugOverlays);
    fields("HostMessages", hostMessages);
  }

  OnlineSettings online;
  // This and the size stay text until the command line has had its say, so a written value that is
  // overridden is never parsed.
  std::string saveIv;
  std::string size;
  bool debugOverlays = false;
  std::vector<Message> hostMessages;
};

// Converts to any empty optional, so a caller can log and return in one statement.
std::nullopt_t Refuse(std::string_view problem) {
  Log::Error("Bad settings: {}", problem);
  return std::nullopt;
}

/// Gives what is wrong with the file, if anything.
std::optional<std::string> ReadOver(WrittenSettings& written, const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) return path.string() + " can't be read";
  std::ostringstream text;
  text << file.rdbuf();
  std::string error;
  const auto json = Json::ParseWithComments(text.str(), &error);
  // The parser quotes what it read last, which may be the key.
  const auto fault = json ? Fields::ReadRecord(written, *json) : error.substr(0, error.find("; last read"));
  // Names the file, since two files with the same name may be read.
  return fault ? std::optional(path.string() + ": " + *fault) : std::nullopt;
}

std::optional<Screen> ParseSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  if (cross == text.npos) return std::nullopt;
  // A side that isn't a number becomes 0 and fails the range check below. "800x480" gives 800 and
  // 480, which pass because 480 is at least 240 and 800 at most 8192.
  const Screen size{ParseInt(text.substr(0, cross)).value_or(0), ParseInt(text.substr(cross + 1)).value_or(0)};
  const auto [shorter, longer] = std::minmax(size.width, size.height);
  return shorter >= kSmallestSide && longer <= kLargestSide ? std::optional(size) : std::nullopt;
}

}  // namespace

// Each option is bound to a member, which stays empty unless the option is given. The object must
// therefore outlive the parsing.
void SettingOptions::AddTo(CLI::App& commandLine) {
  commandLine.add_option("--data-dir", dataDirectory, "Keep everything, credentials too, in this folder");
  commandLine.add_option("--base-url", baseUrl, "The back end's address; without one a local back end is started");
  commandLine.add_option("--app-key", appKey, "The application key that the back end expects");
  commandLine.add_option("--website-url", websiteUrl, "The site with the privacy and terms pages");
  commandLine.add_option("--save-iv", saveIv, "The save cipher's initialisation vector, 16 hex digits");
  commandLine.add_option("--size", size, "The window's size, such as 800x480");
}

std::optional<Settings> Settings::Load(const SettingOptions& options) {
  // The folder can't be set in a settings file, because one of those files is looked up inside it.
  const std::filesystem::path folder = options.dataDirectory.value_or(DataFolder::DefaultPath("zephyrun"));
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return Refuse(fmt::format("the data folder {} can't be made: {}", folder.string(), error.message()));

  WrittenSettings written;
  auto problem = ReadOver(written, Assets::Directory() / kFileName);
  // The shipped file must be there, but the folder's own file is optional. It is read second so
  // that its values replace the shipped ones.
  if (!problem && std::filesystem::exists(folder / kFileName, error)) problem = ReadOver(written, folder / kFileName);
  if (problem) return Refuse(*problem);

  // An option that was given wins even if its text is empty, so an empty address on the command
  // line asks for a local back end despite a written one.
  const OnlineSettings online{.BaseUrl = options.baseUrl.value_or(written.online.BaseUrl),
                              .AppKey = options.appKey.value_or(written.online.AppKey),
                              .WebsiteUrl = options.websiteUrl.value_or(written.online.WebsiteUrl)};
  if ((problem = CheckOnlineSettings(online))) return Refuse(*problem);
  const auto saveIv = ParseDesBlock(options.saveIv.value_or(written.saveIv));
  if (!saveIv) return Refuse("SaveIv must be 16 hex digits");
  const auto size = ParseSize(options.size.value_or(written.size));
  if (!size) return Refuse(fmt::format("Size must be WIDTHxHEIGHT, each from {} to {}", kSmallestSide, kLargestSide));

  return Settings{.dataDirectory = folder,
                  .selfContained = options.dataDirectory.has_value(),
                  .online = online,
                  .saveIv = *saveIv,
                  .size = *size,
                  .debugOverlays = written.debugOverlays,
                  .hostMessages = {written.hostMessages.begin(), written.hostMessages.end()}};
}

std::unique_ptr<LocalBackend> Settings::StartLocalBackendIfNeeded() {
  // Null means either that no local back end was needed or that it failed, so callers have to look
  // at BaseUrl to tell these apart. The caller must keep the result, as the process ends with it.
  auto backend = online.BaseUrl.empty() ? LocalBackend::Start(dataDirectory, online.AppKey) : nullptr;
  if (backend) online.BaseUrl = backend->Address();
  // Comes after the line above so that the site can fall back on the local address too. A site
  // that was configured is kept.
  if (online.WebsiteUrl.empty()) online.WebsiteUrl = online.BaseUrl;
  return backend;
}

}  // namespace Marbeck
