/*
 * Fills the gaps in one JSON tree from another by walking the defaults, so members that only the
 * target has stay untouched.
 */
#include "data/tools/json_defaults.h"

namespace Marbeck::ScriptsData {

void MergeMissingDefaults(Json& targetData, const Json& defaultData) {
  for (const auto& [key, fallback] : defaultData.Members()) {
    Json* value = targetData.Find(key);
    // A present value that is no object is kept, even if its type differs from the default's.
    if (!value || value->IsNull()) {
      targetData.Set(key, fallback);
    } else if (value->IsObject()) {
      MergeMissingDefaults(*value, fallback);
    }
  }
}

}  // namespace Marbeck::ScriptsData
