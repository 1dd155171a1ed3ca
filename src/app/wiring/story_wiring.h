#pragma once

namespace Marbeck {

/// Connects the shell, the shop and the race to the currency bar, the level screens and the tutorial.
void WireStory();

}  // namespace Marbeck
