/*
 * Reads and writes whole text files by name through DataFolder, taking care of the byte order mark
 * and the closing line break.
 */
#include "data/tools/file_tool.h"

#include "platform/storage/data_folder.h"

namespace Marbeck::ScriptsData::FileTool {

std::string RootPath() {
  return DataFolder::Path() / "";
}

bool createORwriteFile(std::string_view fileName, std::string_view text) {
  return DataFolder::Replace(fileName, std::string(text) + '\n');
}

std::optional<std::string> ReadFile(std::string_view fileName, bool onlyreadline) {
  constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
  auto text = DataFolder::Read(fileName);
  if (!text) return std::nullopt;
  // Left in place, the three mark bytes would become part of the first line.
  if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
  // Without a line break find_first_of gives npos and substr keeps the whole text; "a\r\nb" gives
  // "a".
  return onlyreadline ? text->substr(0, text->find_first_of("\r\n")) : text;
}

bool IsFileExists(std::string_view fileName) {
  return DataFolder::Exists(fileName);
}

}  // namespace Marbeck::ScriptsData::FileTool
