#include "platform/render/geometry/model_library.h"

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/core/unused_assets.h"
#include "platform/render/geometry/part_reader.h"

namespace Marbeck::Platform {
namespace {

Vec3 ReadVector(const Json& value, Vec3 fallback) {
  if (value.IsNumber()) return Vec3(value.AsFloat());
  for (size_t axis = 0; axis < std::min<size_t>(value.Items().size(), 3); ++axis) {
    fallback[static_cast<int>(axis)] = value.Items()[axis].AsFloat();
  }
  return fallback;
}

// A template that is wrong stays as null, so that it isn't read and logged again.
constexpr auto kIsOnlyHere = [](const auto& entry) { return entry.second.use_count() == 1; };

}  // namespace

ModelLibrary::ModelLibrary() {
  UnusedAssets::Unloading().Connect(this, &ModelLibrary::ReleaseUnreferenced);
}

SharedGeometry ModelLibrary::FromParts(const Json& parts, const Json* palette, std::string& fault) {
  SharedGeometry& geometry = byParts_[{&parts, palette}];
  if (!geometry) geometry = ReadParts(parts, palette, fault);
  return geometry;
}

SharedGeometry ModelLibrary::FromTemplate(std::string_view name) {
  // The entry is null while it is being made, which refuses a template that contains itself.
  const auto [entry, isNew] = byTemplate_.try_emplace(std::string(name));
  const Json* root = isNew ? Templates::Expanded(name) : nullptr;
  if (!root) return entry->second;
  std::vector<Placement> pieces;
  if (std::string fault; Gather(*root, Mat4{1}, pieces, fault)) {
    entry->second = Geometry::Merge(std::move(pieces));
  } else {
    Log::Error("The model {} is wrong: {}", name, fault);
  }
  return entry->second;
}

// A template's geometry holds that of its parts, and parts may use templates, so letting go of one can free others.
void ModelLibrary::ReleaseUnreferenced() {
  while (std::erase_if(byTemplate_, kIsOnlyHere) + std::erase_if(byParts_, kIsOnlyHere) > 0) {
  }
}

bool ModelLibrary::Gather(const Json& object, const Mat4& parent, std::vector<Placement>& pieces, std::string& fault) {
  if (!object["active"].AsBool(true)) return true;
  const Mat4 transform =
      parent * Compose(ReadVector(object["position"], kZero), Euler(ReadVector(object["rotation"], kZero)),
                       ReadVector(object["scale"], kOne));
  if (const Json* parts = object["Model"].Find("parts")) {
    SharedGeometry geometry = FromParts(*parts, object["Model"].Find("palette"), fault);
    if (!geometry) return false;
    pieces.push_back({std::move(geometry), transform});
  }
  return std::ranges::all_of(object["children"].Items(),
                             [&](const Json& child) { return Gather(child, transform, pieces, fault); });
}

}  // namespace Marbeck::Platform
