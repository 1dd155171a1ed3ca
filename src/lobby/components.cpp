#include "lobby/components.h"

#include "platform/core/component_registry.h"

namespace Marbeck {

void RegisterLobbyComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace Marbeck
