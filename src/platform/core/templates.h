#pragma once

#include <string_view>

#include "platform/core/component.h"

// A template is `assets/templates/NAME.json`: one object of the form
//
//   {
//     "name": "Gift",                  // default for the root: the last part of the template's name
//     "active": true, "tag": "Car",
//     "layer": "FirstDialog",          // a name or number; default: the parent's
//     "position": [0, 40], "rotation": [0, 90, 0], "scale": 2,
//     "Image": {"sprite": "$icon"},    // a key that starts with a capital is a component; "enabled" is common to all
//     "params": {"icon": "coin"},      // on the root: defaults for the "$icon" values anywhere in this file
//     "children": [
//       {"use": "Kit/Button", "name": "BuyButton", "with": {"label": "Buy"},   // another template, with parameters
//        "Rect": {"size": [160, 56]},                                          // merged over its root's settings
//        "set": {"Label": {"Text": {"size": 30}}},                             // merged over objects inside it
//        "children": []}                                                       // added after its own
//     ]
//   }
//
// "set" takes paths or the name of any object inside, and its "children" are added too. A null removes a component or
// a setting, and "$name" inside a list splices in a parameter that is a list of objects. Comments are allowed.
namespace Marbeck::Platform::Templates {

bool Exists(std::string_view name);

/// Builds the template under `parent`; its active components are created before this returns. A missing template is
/// a logged error and a broken one fails the app; both give null.
SceneObject* Instantiate(std::string_view name, SceneObject* parent = nullptr);
/// The same, but switched off, so that the caller can place it before anything is created.
SceneObject* InstantiateInactive(std::string_view name, SceneObject* parent = nullptr);

/// The first `T` in the new object.
template <class T>
T* Instantiate(std::string_view name, SceneObject* parent = nullptr) {
  const SceneObject* object = Instantiate(name, parent);
  return object ? object->GetInChildren<T>() : nullptr;
}

/// The template with every "use", "set" and parameter worked in, kept for the runtime's life; null as above.
const Json* Expanded(std::string_view name);

/// Builds `assets/scenes/NAME.json` without waking it.
SceneObject* BuildScene(std::string_view name);

/// Builds every shipped template and scene without waking it. The first broken one fails the app.
bool CheckAll();

}  // namespace Marbeck::Platform::Templates
