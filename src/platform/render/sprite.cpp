/*
 * Indexes the SVG files below the sprites folder and hands out their layout data by name. The
 * constructor only records paths; `Find` reads a file's root tag on first request and keeps the
 * result. No pixels are loaded here, only the path of the baked PNG is formed.
 */
#include "platform/render/sprite.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/core/assets.h"
#include "platform/core/fields.h"

namespace Marbeck::Platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolder = "sprites";

std::string ReadRootTag(const fs::path& svg) {
  std::ifstream file(svg);
  // Reads up to each '>' rather than by line, so a root tag that runs over several lines comes in
  // one piece, and a declaration before it is passed over.
  for (std::string text; std::getline(file, text, '>');) {
    if (const size_t start = text.find("<svg"); start != std::string::npos) return text.substr(start);
  }
  return {};
}

/// Up to four numbers that an attribute holds; those it lacks are 0.
Vec4 ReadNumbers(const std::string& tag, std::string_view attribute) {
  const std::string opening = std::string(attribute) + "=";
  size_t start = tag.find(opening);
  // The name must follow a space, or "width" would also match the end of "stroke-width". Looking
  // one character back is possible because a tag that isn't empty begins with "<svg".
  while (start != std::string::npos && !std::isspace(static_cast<unsigned char>(tag[start - 1]))) {
    start = tag.find(opening, start + 1);
  }
  Vec4 numbers{0};
  if (start == std::string::npos) return numbers;
  // The extra 1 steps over the opening quote. A viewBox of "0 0 64 32" puts 64 in `z` and 32 in
  // `w`, which `ReadSprite` takes as the size unless width and height are both declared above 0.
  std::istringstream(tag.substr(start + opening.size() + 1)) >> numbers.x >> numbers.y >> numbers.z >> numbers.w;
  return numbers;
}

Sprite ReadSprite(const fs::path& source) {
  const std::string tag = ReadRootTag(Assets::Directory() / kFolder / source);
  const Vec4 viewBox = ReadNumbers(tag, "viewBox");
  const Vec2 declared(ReadNumbers(tag, "width").x, ReadNumbers(tag, "height").x);
  const Vec4 slice = ReadNumbers(tag, "data-slice");
  return {.name = source.stem(),
          .size = declared.x > 0 && declared.y > 0 ? declared : Vec2(viewBox.z, viewBox.w),
          .border = {slice.x, slice.y, slice.z, slice.w},
          .bakedFile = (Assets::BakedDirectory() / kFolder / source).replace_extension(".png")};
}

}  // namespace

Sprites::Sprites() {
  const fs::path folder = Assets::Directory() / kFolder;
  // Given an error code, a missing folder yields an empty walk instead of an exception.
  std::error_code noFolder;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder, noFolder)) {
    if (file.path().extension() != ".svg") continue;
    const fs::path source = file.path().lexically_relative(folder);
    // `emplace` keeps the first entry, so a short name shared by two groups stays with the file
    // met first. The name with its group tells them apart.
    sources_.emplace(source.stem(), source);
    sources_.emplace(source.parent_path() / source.stem(), source);
  }
}

const Sprite* Sprites::Find(std::string_view name) {
  const auto source = sources_.find(name);
  if (source == sources_.end()) return nullptr;
  // Keyed by path, so "coin" and "items/coin" give the same sprite. A map doesn't move its
  // elements, which keeps the returned pointers valid as more are loaded.
  const auto [sprite, isNew] = loaded_.try_emplace(source->second.native());
  if (isNew) sprite->second = ReadSprite(source->second);
  return &sprite->second;
}

void DescribeSpriteName(Fields& fields, std::string_view setting, std::string& name) {
  fields(setting, name);
  // Checked only while reading; an empty name is allowed and means no sprite.
  if (fields.IsReading() && !name.empty() && !Service<Sprites>().Find(name)) fields.Reject("names no sprite");
}

}  // namespace Marbeck::Platform
