#pragma once

#include <functional>

#include "data/namespaces.h"
#include "platform/core/handle.h"

namespace Marbeck::ScriptsPublic {

/// A callback that is always safe to call: it does nothing when `callback` is empty or `owner`, if given, is gone.
template <class... Args>
std::function<void(Args...)> OwnedBy(const Referable* owner, std::function<void(Args...)> callback) {
  return [owned = owner != nullptr, handle = Handle<const Referable>(owner), callback](Args... args) {
    if (callback && (!owned || handle)) callback(args...);
  };
}

}  // namespace Marbeck::ScriptsPublic
