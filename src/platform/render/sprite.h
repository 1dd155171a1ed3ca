#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace Marbeck::Platform {

/// The margins of a sprite that keep their size when it is sliced in nine, in reference pixels.
struct SpriteBorder {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

/// A named picture: what layout needs to know of it, and where its pixels were baked to.
struct Sprite {
  std::string name;
  Vec2 size{0};
  SpriteBorder border;
  std::filesystem::path bakedFile;
};

/// Finds sprites by name. They stay at the same address for the life of the runtime.
class Sprites {
 public:
  Sprites();

  /// `name` is "coin" or, with its group, "items/coin". Null when there is no such sprite.
  const Sprite* Find(std::string_view name);

 private:
  std::map<std::string, std::filesystem::path, std::less<>> sources_;  // relative to the sprites folder
  std::map<std::string, Sprite> loaded_;
};

/// Visits a setting that names a sprite or is empty, and refuses a name that no sprite has.
void DescribeSpriteName(Fields& fields, std::string_view setting, std::string& name);

}  // namespace Marbeck::Platform
