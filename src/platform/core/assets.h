#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/fwd.h"

// The shipped files, found beside the program whatever the working folder is.
namespace Marbeck::Platform::Assets {

std::filesystem::path ProgramDirectory();
/// The text assets: tables, scenes, templates.
std::filesystem::path Directory();
/// What the build made from them: sprites and sound clips.
std::filesystem::path BakedDirectory();
/// Whether every file that the build listed is still there. The first that isn't is logged.
bool CheckAll();

/// A text asset by name, with or without its ".csv" or ".json": "Data/LevelData".
std::optional<std::string> ReadText(std::string_view name);
/// The names, relative to `folder` and without extension, of all assets below it, sorted.
std::vector<std::string> List(std::string_view folder);

/// Makes `name` read as `text` in this runtime, for fixtures.
void Override(std::string name, std::string text);

}  // namespace Marbeck::Platform::Assets
