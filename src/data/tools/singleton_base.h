#pragma once

#include "data/namespaces.h"
#include "platform/core/service.h"

namespace Marbeck::ScriptsData {

/// Gives a plain class `T::Instance()`: made on first use and kept until the runtime ends.
template <typename T>
class SingletonBase {
 public:
  static T& Instance() { return Service<T>(); }
};

}  // namespace Marbeck::ScriptsData
