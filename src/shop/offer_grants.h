#pragma once

#include <string_view>
#include <vector>

#include "data/enums.h"
#include "data/namespaces.h"

namespace Marbeck::ScriptsUIScene {

/// Grants each item; its detail for the wallet is `detailPrefix`, the number of this grant among those of the same
/// source and prefix, and the index of the item.
void GrantItems(const std::vector<ItemType>& types, const std::vector<int>& counts, std::string_view source,
                std::string_view detailPrefix = {});
/// The same for the contents of an offer.
void GrantOfferItems(PayType offer, std::string_view source, std::string_view detailPrefix = {});

}  // namespace Marbeck::ScriptsUIScene
