#pragma once

#include <string>

#include "online/collect_info_event.h"

namespace Marbeck::ScriptsUIScene {

/// Sends the event with that "State" and with the selected "Level".
void SendStateEvent(CollectInfoEvent::EventType event, std::string state);

}  // namespace Marbeck::ScriptsUIScene
