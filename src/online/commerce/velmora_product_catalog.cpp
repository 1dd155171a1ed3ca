/*
 * Keeps the coin packs read from the back end's catalog and works out limits, price texts and coin
 * estimates for free amounts. `Refresh` runs a request on the persistent catalog object and hands
 * the answer to `ApplyCatalog`, which replaces the three stored views: the products in order, the
 * same by code, and their group. The static getters read that state and return copies; before the
 * first load the pack list is empty and `TryGetProduct` falls back to a built-in pack. Free
 * amounts pass through `PositiveAmount`, so texts that are unreadable, zero or negative are
 * treated alike.
 */
#include "online/commerce/velmora_product_catalog.h"

#include <algorithm>

#include "online/backend_request.h"
#include "online/owned_callback.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/host/device.h"
#include "platform/text/strings.h"

namespace Marbeck::ScriptsPublic {
namespace {

constexpr std::string_view CoinPackGroupCode = "coin_pack";
constexpr std::string_view CatalogPath = "/api/v1/client/catalog";
constexpr int CustomRechargeCoinRate = 100;
constexpr std::string_view FallbackCustomRechargeAmount = "1.00";
constexpr const char* DefaultDiamondPackProductCode = "coins_600";
constexpr const char* DefaultDiamondPackPrice = "5.99";
constexpr int DefaultDiamondPackGrantAmount = 600;
constexpr const char* kDefaultCurrency = "USD";
constexpr int kAmountDecimals = 2;

bool IsOnSale(const VelmoraCatalogProduct& product) {
  return !product.code.empty() && ToLower(product.status) == "active";
}

VelmoraCatalogProduct CreateDefaultDiamondPack() {
  return {.code = DefaultDiamondPackProductCode,
          .name = fmt::format("{} Gems", DefaultDiamondPackGrantAmount),
          .amount = DefaultDiamondPackPrice,
          .currency = kDefaultCurrency,
          .grant_type = "coins",
          .grant_amount = DefaultDiamondPackGrantAmount,
          .status = "Active"};
}

// An unreadable text gives an empty optional, which compares less than zero, so it ends up as no
// amount just as "0" does.
std::optional<Decimal> PositiveAmount(std::string_view text) {
  const auto amount = VelmoraProductCatalog::TryParseAmount(text);
  return amount > Decimal() ? amount : std::nullopt;
}

// A rate of zero or less counts as not set and becomes 100.
int Rate(const VelmoraCatalogGroup& group) {
  return group.custom_coin_rate > 0 ? group.custom_coin_rate : CustomRechargeCoinRate;
}

std::string WithCurrency(const std::string& amount, const std::string& currency) {
  return amount + " " + (currency.empty() ? kDefaultCurrency : currency);
}

}  // namespace

VelmoraProductCatalog& VelmoraProductCatalog::GetOrCreate() {
  return Scene::GetOrCreatePersistent<VelmoraProductCatalog>("VelmoraProductCatalog");
}

void VelmoraProductCatalog::Refresh(const Referable* owner, std::function<void(bool)> callback) {
  VelmoraProductCatalog& catalog = GetOrCreate();
  catalog.StartRoutine(catalog.IERefresh(OwnedBy(owner, std::move(callback))));
}

Routine VelmoraProductCatalog::IERefresh(std::function<void(bool)> callback) {
  // A call during a load starts no second request. It is answered at once from what is already
  // stored, so with false during the very first load.
  if (isLoading) co_return callback(!productsByCode.empty());
  isLoading = true;
  const HttpResponse response = co_await SendWithTimeout(GetRequest(QueryUrl(CatalogPath)));
  isLoading = false;
  if (!IsRequestOk(response)) Log::Warning("[VelmoraCatalog] Catalog request failed. {}", DescribeFailure(response));
  callback(IsRequestOk(response) && ApplyCatalog(response.body));
}

bool VelmoraProductCatalog::ApplyCatalog(std::string_view json) {
  const auto response = VelmoraCatalogResponse::Parse(json);
  // Checked before anything is cleared, so an answer that can't be read leaves the earlier catalog
  // in place.
  if (!response) return false;
  VelmoraProductCatalog& catalog = GetOrCreate();
  catalog.productsByCode.clear();
  catalog.coinPackProducts.clear();
  catalog.coinPackGroup.reset();
  for (const VelmoraCatalogGroup& group : response->product_groups) {
    if (!group.products || group.code != CoinPackGroupCode) continue;
    catalog.coinPackGroup = group;
    std::ranges::copy_if(*group.products, std::back_inserter(catalog.coinPackProducts), IsOnSale);
  }
  // A code listed twice keeps its last product here, while the ordered list still holds both.
  for (const VelmoraCatalogProduct& product : catalog.coinPackProducts) catalog.productsByCode[product.code] = product;
  Log::Info("[VelmoraCatalog] Catalog loaded. coinPackProducts={}", catalog.productsByCode.size());
  return !catalog.productsByCode.empty();
}

std::vector<VelmoraCatalogProduct> VelmoraProductCatalog::GetCoinPackProducts() {
  return GetOrCreate().coinPackProducts;
}

std::optional<VelmoraCatalogProduct> VelmoraProductCatalog::TryGetProduct(PayType payType) {
  const auto code = TryGetProductCode(payType);
  if (!code) return std::nullopt;
  const auto& products = GetOrCreate().productsByCode;
  const auto listed = products.find(*code);
  // The built-in pack (600 for 5.99 USD) stands in when the loaded products lack the code, so a
  // pay type that has a code gets a product even before the catalog is loaded.
  return listed != products.end() ? listed->second : CreateDefaultDiamondPack();
}

std::optional<std::string> VelmoraProductCatalog::TryGetProductCode(PayType payType) {
  if (payType != PayType::Jewel20Gift && payType != PayType::JewelGift) return std::nullopt;
  return DefaultDiamondPackProductCode;
}

std::optional<VelmoraCatalogGroup> VelmoraProductCatalog::TryGetCustomRechargeGroup() {
  const auto& group = GetOrCreate().coinPackGroup;
  return group && group->custom_recharge_enabled ? group : std::nullopt;
}

std::string VelmoraProductCatalog::GetCustomRechargeMinAmount(const VelmoraCatalogGroup& group) {
  return NormalizeAmount(group.custom_min_amount, "");
}

// Falls back to "1.00" where the group's minimum is unreadable or not positive;
// `GetCustomRechargeMinAmount` gives an empty text then.
std::string VelmoraProductCatalog::GetCustomRechargeDefaultAmount(const VelmoraCatalogGroup& group) {
  return NormalizeAmount(group.custom_min_amount, FallbackCustomRechargeAmount);
}

// With a rate of 100, "5.99" gives 599 coins. Fractions of a coin are dropped, and an amount that
// isn't positive gives 0.
int VelmoraProductCatalog::EstimateCustomRechargeCoins(const VelmoraCatalogGroup& group, std::string_view amountText) {
  const auto amount = PositiveAmount(amountText);
  return amount ? amount->TimesTruncated(Rate(group)) : 0;
}

// Both limits are inclusive, and one that is unreadable or not positive isn't applied. With limits
// of "5" and "50", 4.99 is refused, 5 and 50 pass, and 50.01 is refused. The message is filled on
// success too, where it states the rate.
VelmoraProductCatalog::RangeCheck VelmoraProductCatalog::IsCustomRechargeAmountInRange(const VelmoraCatalogGroup& group,
                                                                                       std::string_view amountText) {
  const auto amount = PositiveAmount(amountText);
  if (!amount) return {false, "Please enter a valid USD amount."};
  if (const auto minimum = PositiveAmount(group.custom_min_amount); minimum && *amount < *minimum) {
    return {false, fmt::format("Minimum amount is {}.", FormatCustomPrice(group, group.custom_min_amount))};
  }
  if (const auto maximum = PositiveAmount(group.custom_max_amount); maximum && *amount > *maximum) {
    return {false, fmt::format("Maximum amount is {}.", FormatCustomPrice(group, group.custom_max_amount))};
  }
  return {true, fmt::format("Rate: 1 USD = {} coins", Rate(group))};
}

std::string VelmoraProductCatalog::FormatPrice(const VelmoraCatalogProduct& product) {
  return WithCurrency(product.amount, product.currency);
}

std::string VelmoraProductCatalog::FormatCustomPrice(const VelmoraCatalogGroup& group, std::string_view amountText) {
  return WithCurrency(NormalizeAmount(amountText, FallbackCustomRechargeAmount), group.currency);
}

std::string VelmoraProductCatalog::NormalizeAmount(std::string_view amountText, std::string_view fallback) {
  const auto amount = PositiveAmount(amountText);
  return amount ? amount->ToString(kAmountDecimals) : std::string(fallback);
}

std::optional<Decimal> VelmoraProductCatalog::TryParseAmount(std::string_view amountText) {
  // Tried first, so an amount that reads in the catalog's form isn't read again with the device's
  // separators, whatever dot and comma mean there.
  if (auto amount = Decimal::Parse(amountText)) return amount;
  const Device& device = Service<Device>();
  return Decimal::Parse(amountText, device.decimalSeparator, device.groupSeparator);
}

}  // namespace Marbeck::ScriptsPublic
