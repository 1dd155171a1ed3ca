#pragma once

namespace Marbeck {

/// Lets the loading page start a race, and gives the race its sound and its heroes.
void WireRace();

}  // namespace Marbeck
