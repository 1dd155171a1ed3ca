#include "online/commerce/velmora_product_catalog.h"

#include <algorithm>
#include <set>

#include "online/backend_request.h"
#include "online/owned_callback.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/text/strings.h"

namespace Marbeck::ScriptsPublic {
namespace {

constexpr std::string_view CatalogPath = "/api/v1/client/catalog";
constexpr int CustomRechargeCoinRate = 100;
constexpr std::string_view FallbackCustomRechargeAmount = "1.00";
constexpr const char* DefaultDiamondPackProductCode = "coins_600";
constexpr const char* DefaultDiamondPackPrice = "5.99";
constexpr int DefaultDiamondPackGrantAmount = 600;
constexpr const char* kDefaultCurrency = "USD";
constexpr int kAmountDecimals = 2;

/// Reads the catalog's records, in which a null counts as missing, and notices any value of the wrong kind.
class CatalogReader {
 public:
  std::vector<VelmoraCatalogGroup> Groups(const Json& list) {
    std::vector<VelmoraCatalogGroup> groups;
    for (const Json& group : Items(list)) groups.push_back(Group(Expect(group, &Json::IsObject)));
    return groups;
  }
  bool Failed() const { return failed_; }

 private:
  VelmoraCatalogGroup Group(const Json& group) {
    return {.code = Text(group["code"]),
            .custom_recharge_enabled = Expect(group["custom_recharge_enabled"], &Json::IsBool).AsBool(),
            .custom_min_amount = Text(group["custom_min_amount"]),
            .custom_max_amount = Text(group["custom_max_amount"]),
            .custom_coin_rate = Integer(group["custom_coin_rate"]),
            .currency = Text(group["currency"]),
            .products = Products(group["products"])};
  }

  std::optional<std::vector<VelmoraCatalogProduct>> Products(const Json& list) {
    if (list.IsNull()) return std::nullopt;
    std::vector<VelmoraCatalogProduct> products;
    for (const Json& product : Items(list)) products.push_back(Product(Expect(product, &Json::IsObject)));
    return products;
  }

  VelmoraCatalogProduct Product(const Json& product) {
    return {.code = Text(product["code"]),
            .name = Text(product["name"]),
            .amount = Text(product["amount"]),
            .currency = Text(product["currency"]),
            .grant_type = Text(product["grant_type"]),
            .grant_amount = Integer(product["grant_amount"]),
            .status = Text(product["status"])};
  }

  std::string Text(const Json& value) { return Expect(value, &Json::IsString).AsString(); }
  int Integer(const Json& value) { return Expect(value, &Json::IsNumber).AsInt(); }
  const Json::Array& Items(const Json& value) { return Expect(value, &Json::IsArray).Items(); }

  const Json& Expect(const Json& value, bool (Json::*isKind)() const) {
    if (!value.IsNull() && !(value.*isKind)()) failed_ = true;
    return value;
  }

  bool failed_ = false;
};

std::optional<std::vector<VelmoraCatalogGroup>> ReadGroups(std::string_view json) {
  if (json.empty()) return std::nullopt;
  const auto answer = Json::Parse(json);
  if (answer && (*answer)["product_groups"].IsNull()) return std::nullopt;
  CatalogReader reader;
  if (answer) {
    auto groups = reader.Groups((*answer)["product_groups"]);
    if (!reader.Failed()) return groups;
  }
  // The parser's own message would quote the answer, which may hold the key.
  Log::Warning("[VelmoraCatalog] Catalog parse failed. {}",
               answer ? "A value is of the wrong kind." : "The answer is not JSON.");
  return std::nullopt;
}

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

std::optional<Decimal> PositiveAmount(std::string_view text) {
  const auto amount = VelmoraProductCatalog::TryParseAmount(text);
  return amount > Decimal() ? amount : std::nullopt;
}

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
  if (isLoading) co_return callback(!coinPackProducts.empty());
  isLoading = true;
  const HttpResponse response = co_await SendWithTimeout(GetRequest(QueryUrl(CatalogPath)));
  isLoading = false;
  if (!IsRequestOk(response)) Log::Warning("[VelmoraCatalog] Catalog request failed. {}", DescribeFailure(response));
  callback(IsRequestOk(response) && ApplyCatalog(response.body));
}

bool VelmoraProductCatalog::ApplyCatalog(std::string_view json) {
  const auto groups = ReadGroups(json);
  if (!groups) return false;
  VelmoraProductCatalog& catalog = GetOrCreate();
  catalog.coinPackProducts.clear();
  catalog.coinPackGroup.reset();
  for (const VelmoraCatalogGroup& group : *groups) {
    if (!group.products || group.code != CoinPackGroupCode) continue;
    catalog.coinPackGroup = group;
    std::ranges::copy_if(*group.products, std::back_inserter(catalog.coinPackProducts), IsOnSale);
  }
  std::set<std::string> codes;
  for (const VelmoraCatalogProduct& product : catalog.coinPackProducts) codes.insert(product.code);
  Log::Info("[VelmoraCatalog] Catalog loaded. coinPackProducts={}", codes.size());
  return !codes.empty();
}

std::vector<VelmoraCatalogProduct> VelmoraProductCatalog::GetCoinPackProducts() {
  return GetOrCreate().coinPackProducts;
}

std::optional<VelmoraCatalogProduct> VelmoraProductCatalog::TryGetProduct(PayType payType) {
  const auto code = TryGetProductCode(payType);
  if (!code) return std::nullopt;
  const auto& products = GetOrCreate().coinPackProducts;
  const auto latest = std::ranges::find(products.rbegin(), products.rend(), *code, &VelmoraCatalogProduct::code);
  return latest != products.rend() ? *latest : CreateDefaultDiamondPack();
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

std::string VelmoraProductCatalog::GetCustomRechargeDefaultAmount(const VelmoraCatalogGroup& group) {
  return NormalizeAmount(group.custom_min_amount, FallbackCustomRechargeAmount);
}

int VelmoraProductCatalog::EstimateCustomRechargeCoins(const VelmoraCatalogGroup& group, std::string_view amountText) {
  const auto amount = PositiveAmount(amountText);
  return amount ? amount->TimesTruncated(Rate(group)) : 0;
}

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

}  // namespace Marbeck::ScriptsPublic
