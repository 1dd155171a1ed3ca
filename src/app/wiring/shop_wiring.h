#pragma once

namespace Marbeck {

/// Connects the profile to the shop, and the race to the automatic gifts.
void WireShop();

}  // namespace Marbeck
