#pragma once

#include <vector>

#include "platform/core/component.h"

namespace Marbeck::Platform {

/// A component that is found, while it is active, without searching the scene.
template <class T>
class Listed : public Component {
 public:
  /// In the order in which they were switched on.
  static std::vector<T*> AllActive() {
    std::vector<T*> active;
    for (T* member : Service<List>().members) {
      if (member) active.push_back(member);
    }
    return active;
  }

 protected:
  void OnEnabled() override { Service<List>().members.emplace_back(static_cast<T*>(this)); }
  void OnDisabled() override {
    std::erase_if(Service<List>().members, [this](const T* member) { return member == this; });
  }

 private:
  struct List {
    std::vector<Handle<T>> members;
  };
};

}  // namespace Marbeck::Platform
