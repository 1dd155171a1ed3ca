#pragma once

namespace Marbeck {

namespace Platform {
class Component;
class ComponentRegistry;
class Fields;
class Json;
class Referable;
class Runtime;
class SceneObject;
}  // namespace Platform

// The engine layer is the vocabulary of the whole game, so it is written unqualified.
using namespace Platform;

}  // namespace Marbeck
