#pragma once

#include "data/namespaces.h"

/// A hero model id is type × 100 + level; level 0 stands for a hero that is not owned.
namespace Marbeck::ScriptsData::IDTool {

constexpr int kHeroTypeCount = 5;
constexpr int kIdsPerType = 100;

constexpr int GetModelType(int modelId) {
  return modelId / kIdsPerType;
}
constexpr int GetModelLevel(int modelId) {
  return modelId % kIdsPerType;
}
constexpr int GetModelId(int type, int level) {
  return type * kIdsPerType + level;
}

}  // namespace Marbeck::ScriptsData::IDTool
