#pragma once

namespace Marbeck {

/// Lets the loading page start a race, and gives the race its sound.
void WireRace();

}  // namespace Marbeck
