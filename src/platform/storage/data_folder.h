#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/fwd.h"

/// The files that the app keeps between runs. They are readable by their owner only.
namespace Marbeck::Platform::DataFolder {

/// Stops the folder's changes after a number of them, as killing the app would. Tests set it; unset, there is no limit.
struct ChangeLimit {
  std::optional<int> changesLeft;
  /// Whether a change has been refused.
  bool reached = false;
};

/// The folder to use when the settings name none: `appName` in the user's data folder.
std::filesystem::path DefaultPath(std::string_view appName);

const std::filesystem::path& Path();
bool Exists(std::string_view name);

/// The file's bytes; a failure is logged as information.
std::optional<std::string> Read(std::string_view name);

/// Whatever happens, the file holds either its old bytes or all the new ones. A failure is logged as an error.
bool Replace(std::string_view name, std::string_view bytes);

void Remove(std::string_view name);

/// Moves a file over another in one step. A failure is logged as an error.
bool Rename(std::string_view from, std::string_view to);

/// Renames a damaged file to NAME.unreadable (numbered when that is taken), so that a fresh one doesn't destroy it.
bool SetAside(std::string_view name);

}  // namespace Marbeck::Platform::DataFolder
