#pragma once

namespace Marbeck {

/// Connects the race, the tutorial and the hero detail box to the HUD and the race's boxes.
void WireRaceInterface();

}  // namespace Marbeck
