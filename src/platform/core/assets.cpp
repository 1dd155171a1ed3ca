/*
 * Finds the shipped files from the program's own location: "assets" and "baked" lie beside the
 * folder that holds the program. ReadText prefers a text set by Override to a file. Overrides are
 * a service of the runtime, so they apply to that runtime alone, while the folders are the same
 * for the whole process.
 */
#include "platform/core/assets.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace Marbeck::Platform::Assets {
namespace {

namespace fs = std::filesystem;

struct Overrides {
  std::map<std::string, std::string, std::less<>> texts;
};

// Names match exactly: a text set for "Data/LevelData" isn't found as "Data/LevelData.csv". The
// pointer leads into the map, so ReadText copies the text.
const std::string* FindOverride(std::string_view name) {
  const Overrides* overrides = Runtime::Exists() ? FindService<Overrides>() : nullptr;
  if (!overrides) return nullptr;
  const auto found = overrides->texts.find(name);
  return found == overrides->texts.end() ? nullptr : &found->second;
}

}  // namespace

fs::path ProgramDirectory() {
  // Linux links this path to the running program. It is read once, at the first call.
  static const fs::path directory = fs::read_symlink("/proc/self/exe").parent_path();
  return directory;
}

fs::path Directory() {
  return ProgramDirectory().parent_path() / "assets";
}

fs::path BakedDirectory() {
  return ProgramDirectory().parent_path() / "baked";
}

bool CheckAll() {
  const auto isThere = [](const fs::path& path) {
    // With an error code, a path that can't be examined counts as missing instead of throwing.
    std::error_code ignored;
    const bool exists = fs::is_regular_file(path, ignored);
    if (!exists) Log::Error("The asset {} is missing.", path.string());
    return exists;
  };
  const fs::path listPath = BakedDirectory() / "contents.txt";
  if (!isThere(listPath)) return false;
  std::ifstream list(listPath);
  for (std::string name; std::getline(list, name);) {
    if (!isThere(ProgramDirectory().parent_path() / name)) return false;
  }
  return true;
}

std::optional<std::string> ReadText(std::string_view name) {
  if (const std::string* text = FindOverride(name)) return *text;
  // "Data/LevelData" is tried as .json, then .csv, then as it stands, so the .json wins if both
  // exist. A name with its own extension matches in the last round.
  for (const char* extension : {".json", ".csv", ""}) {
    const fs::path path = (Directory() / name).concat(extension);
    if (std::error_code ignored; !fs::is_regular_file(path, ignored)) continue;
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(text).str();
  }
  return std::nullopt;
}

std::vector<std::string> List(std::string_view folder) {
  const fs::path root = Directory() / folder;
  std::vector<std::string> names;
  std::error_code ignored;
  // A folder that can't be opened gives an empty list, since the error code makes the iterator
  // start at its end.
  for (const auto& entry : fs::recursive_directory_iterator(root, ignored)) {
    if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(root).replace_extension());
  }
  std::ranges::sort(names);
  return names;
}

void Override(std::string name, std::string text) {
  Service<Overrides>().texts[std::move(name)] = std::move(text);
}

}  // namespace Marbeck::Platform::Assets
