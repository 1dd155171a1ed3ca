#pragma once

#include <string>

#include "data/namespaces.h"
#include "platform/core/scene.h"

namespace Marbeck::ScriptsData {

/// A component of which there is always one: found in the scene, or made on an object of its own.
/// `T` declares its namespace-qualified name as `kFullName` and decides itself whether it outlives the scene.
template <typename T>
class SceneSingletonBase : public Component {
 public:
  static T& Instance() {
    Handle<T>& instance = Service<Entry>().instance;
    if (!instance) instance = Scene::FindComponent<T>();
    if (!instance) instance = Scene::Create("(Singleton)" + std::string(T::kFullName)).template Add<T>();
    return *instance;
  }

  /// Called by whoever needs the instance set up, never by this class.
  virtual void Init() = 0;

 private:
  struct Entry {
    Handle<T> instance;
  };
};

}  // namespace Marbeck::ScriptsData
