#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/handle.h"
#include "platform/render/geometry/geometry.h"

namespace Marbeck::Platform {

/// Turns the part lists of templates into geometry, once for each list, and keeps it until nothing else uses it and
/// unused assets are unloaded.
class ModelLibrary : public Referable {
 public:
  ModelLibrary();

  /// Both values must last as long as the runtime. Null, with the reason in `fault`, for a list that is wrong.
  SharedGeometry FromParts(const Json& parts, const Json* palette, std::string& fault);
  /// The parts of all the active models in a template as one piece, without their materials: what scenery is merged
  /// from. Null, and logged, for a template that is missing or wrong.
  SharedGeometry FromTemplate(std::string_view name);

 private:
  bool Gather(const Json& object, const Mat4& parent, std::vector<Placement>& pieces, std::string& fault);
  void ReleaseUnreferenced();

  std::map<std::pair<const Json*, const Json*>, SharedGeometry> byParts_;
  std::map<std::string, SharedGeometry, std::less<>> byTemplate_;
};

}  // namespace Marbeck::Platform
