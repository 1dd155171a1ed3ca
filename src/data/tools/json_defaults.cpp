#include "data/tools/json_defaults.h"

namespace Marbeck::ScriptsData {

void MergeMissingDefaults(Json& target, const Json& defaults) {
  for (const auto& [key, fallback] : defaults.Members()) {
    Json* value = target.Find(key);
    if (!value || value->IsNull()) {
      target.Set(key, fallback);
    } else if (value->IsObject()) {
      MergeMissingDefaults(*value, fallback);
    }
  }
}

}  // namespace Marbeck::ScriptsData
