#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums.h"
#include "data/namespaces.h"
#include "online/commerce/velmora_catalog_response.h"
#include "platform/core/component.h"
#include "platform/text/decimal.h"

namespace Marbeck::ScriptsPublic {

/// The jewel packs that the back end sells, and the rules and texts of amounts of money.
class VelmoraProductCatalog : public Component {
 public:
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
  /// Read as the catalog writes amounts, or else as the device's language does.
  static std::optional<Decimal> TryParseAmount(std::string_view amountText);

 private:
  Routine IERefresh(std::function<void(bool)> callback);

  std::map<std::string, VelmoraCatalogProduct> productsByCode;
  std::vector<VelmoraCatalogProduct> coinPackProducts;
  std::optional<VelmoraCatalogGroup> coinPackGroup;
  bool isLoading = false;
};

}  // namespace Marbeck::ScriptsPublic
