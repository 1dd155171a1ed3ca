#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/namespaces.h"

namespace Marbeck::ScriptsPublic {

/// A pack of jewels sold for money; `amount` is its price as decimal text.
struct VelmoraCatalogProduct {
  std::string code;
  std::string name;
  std::string amount;
  std::string currency;
  std::string grant_type;
  int grant_amount = 0;
  std::string status;
};

/// A group of products with its rules for paying a free amount. One made by default stands for "no group".
struct VelmoraCatalogGroup {
  std::string code;
  bool custom_recharge_enabled = false;
  std::string custom_min_amount;
  std::string custom_max_amount;
  int custom_coin_rate = 0;
  std::string currency;
  std::optional<std::vector<VelmoraCatalogProduct>> products;
};

/// The back end's answer to a catalog request.
struct VelmoraCatalogResponse {
  /// Nothing for an answer without groups, and with a warning for one that can't be read.
  static std::optional<VelmoraCatalogResponse> Parse(std::string_view json);

  std::vector<VelmoraCatalogGroup> product_groups;
};

}  // namespace Marbeck::ScriptsPublic
