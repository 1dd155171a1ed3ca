#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums.h"
#include "data/namespaces.h"
#include "platform/core/component.h"
#include "platform/text/decimal.h"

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

/// The jewel packs that the back end sells, and the rules and texts of amounts of money.
class VelmoraProductCatalog : public Component {
 public:
  static constexpr std::string_view CoinPackGroupCode = "coin_pack";

  /// Whether a free amount may be paid, and what to tell the player either way.
  struct RangeCheck {
    bool inRange;
    std::string message;
  };

  static VelmoraProductCatalog& GetOrCreate();

  /// Loads the catalog on its own object, then tells `owner`, if it still lives, whether there are packs to sell.
  static void Refresh(const Referable* owner, std::function<void(bool)> callback);
  static bool ApplyCatalog(std::string_view json);

  static std::vector<VelmoraCatalogProduct> GetCoinPackProducts();
  static std::optional<VelmoraCatalogProduct> TryGetProduct(PayType payType);
  static std::optional<std::string> TryGetProductCode(PayType payType);

  static std::optional<VelmoraCatalogGroup> TryGetCustomRechargeGroup();
  static std::string GetCustomRechargeMinAmount(const VelmoraCatalogGroup& group);
  static std::string GetCustomRechargeDefaultAmount(const VelmoraCatalogGroup& group);
  static int EstimateCustomRechargeCoins(const VelmoraCatalogGroup& group, std::string_view amountText);
  static RangeCheck IsCustomRechargeAmountInRange(const VelmoraCatalogGroup& group, std::string_view amountText);

  static std::string FormatPrice(const VelmoraCatalogProduct& product);
  static std::string FormatCustomPrice(const VelmoraCatalogGroup& group, std::string_view amountText);
  /// A positive amount with at most two decimals, or else `fallback`.
  static std::string NormalizeAmount(std::string_view amountText, std::string_view fallback);
  static std::optional<Decimal> TryParseAmount(std::string_view amountText) { return Decimal::Parse(amountText); }

 private:
  Routine IERefresh(std::function<void(bool)> callback);

  std::vector<VelmoraCatalogProduct> coinPackProducts;
  std::optional<VelmoraCatalogGroup> coinPackGroup;
  bool isLoading = false;
};

}  // namespace Marbeck::ScriptsPublic
