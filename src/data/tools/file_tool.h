#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/namespaces.h"

/// Text files in the persistent data folder.
namespace Marbeck::ScriptsData::FileTool {

/// Ends in "/".
std::string RootPath();

/// Replaces the file by the text and one line break; after a failure, which is logged, the old file is still there.
bool createORwriteFile(std::string_view fileName, std::string_view text);

/// The first line or the whole text.
std::optional<std::string> ReadFile(std::string_view fileName, bool onlyreadline);
bool IsFileExists(std::string_view fileName);

}  // namespace Marbeck::ScriptsData::FileTool
