/*
 * Checks the product catalog: which packs and recharge rules are taken from the server's JSON, and
 * how a typed amount of money is read, checked against limits and turned into coins. A catalog
 * that cannot be used leaves the previous one in force. Amounts are read in the catalog's notation
 * first and in the device's notation only if that fails.
 */
#include "online/commerce/velmora_product_catalog.h"
#include "platform/host/device.h"
#include "tests/support/runtime_test.h"

namespace Marbeck {
namespace {

using Catalog = VelmoraProductCatalog;
using ProductCatalog = RuntimeTest;

TEST_F(ProductCatalog, KeepsTheActivePacksOfEveryCoinGroupAndTheRulesOfTheLast) {
  // Before any catalog is applied, the jewel gift already has a price, while the coin gift has no
  // product.
  EXPECT_EQ(Catalog::FormatPrice(Catalog::TryGetProduct(PayType::JewelGift).value()), "5.99 USD");
  EXPECT_FALSE(Catalog::TryGetProduct(PayType::CoinGift));

  // Null entries are passed over and the retired pack is left out. The pack coins_600 appears
  // twice, and its later price, 4.50 EUR, is the one that counts.
  ASSERT_TRUE(Catalog::ApplyCatalog(R"({"product_groups":[null,
      {"code":"coin_pack","custom_coin_rate":1,"products":[null,{"code":"coins_600","status":"active","amount":"1"},
                                                           {"code":"off","status":"Retired"},{"status":"Active"}]},
      {"code":"Coin_Pack","products":[{"code":"other","status":"Active"}]},
      {"code":"coin_pack","custom_recharge_enabled":true,"custom_coin_rate":2,
       "products":[{"code":"coins_600","status":"Active","amount":"4.50","currency":"EUR"}]},
      {"code":"coin_pack","custom_coin_rate":3}]})"));
  for (const char* unusable : {"", "{}", "[", R"({"product_groups":{}})"})
    EXPECT_FALSE(Catalog::ApplyCatalog(unusable));

  EXPECT_EQ(Catalog::GetCoinPackProducts().size(), 2u);
  EXPECT_EQ(Catalog::FormatPrice(Catalog::TryGetProduct(PayType::Jewel20Gift).value()), "4.50 EUR");
  // The rate comes from the third group, which enables custom recharge; the fourth does not, so
  // its rate of 3 changes nothing.
  EXPECT_EQ(Catalog::TryGetCustomRechargeGroup().value().custom_coin_rate, 2);
}

using CustomRecharge = RuntimeTest;

TEST_F(CustomRecharge, ChecksAndEstimatesAnAmount) {
  // The group names no rate and no currency, so 100 coins for 1 USD apply.
  const VelmoraCatalogGroup group{.custom_min_amount = "5.00", .custom_max_amount = "500"};
  // Coins are estimated even for an amount outside the limits. They are rounded down, 99.9 to 99,
  // and capped at the largest int: 999,999,999 USD would be almost 100 billion coins.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"0.999", "Minimum amount is 5 USD.", 99},
      {"5", "Rate: 1 USD = 100 coins", 500},
      {"500", "Rate: 1 USD = 100 coins", 50000},
      {"500.01", "Maximum amount is 500 USD.", 50001},
      {"999,999,999", "Maximum amount is 500 USD.", std::numeric_limits<int>::max()},
      {"-5", "Please enter a valid USD amount.", 0},
      {"five", "Please enter a valid USD amount.", 0}};
  for (const auto& [amount, message, coins] : cases) {
    const auto check = Catalog::IsCustomRechargeAmountInRange(group, amount);
    EXPECT_EQ(check.message, message) << amount;
    EXPECT_EQ(check.inRange, check.message.starts_with("Rate")) << amount;
    EXPECT_EQ(Catalog::EstimateCustomRechargeCoins(group, amount), coins) << amount;
  }
  // A limit that cannot be read, or a maximum of 0, does not restrict the amount.
  EXPECT_TRUE(
      Catalog::IsCustomRechargeAmountInRange({.custom_min_amount = "x", .custom_max_amount = "0"}, "7").inRange);
  // The default is the group's minimum without its trailing zeros, or "1.00" where there is none.
  EXPECT_EQ(Catalog::GetCustomRechargeDefaultAmount(group), "5");
  EXPECT_EQ(Catalog::GetCustomRechargeDefaultAmount({}), "1.00");
}

TEST_F(CustomRecharge, AnAmountIsReadAsTheDeviceWritesNumbersOnlyWhereTheCatalogsWayFails) {
  struct Case {
    const char* decimalSeparator;
    const char* groupSeparator;
    const char* amount;
    const char* normalized;
  };
  // In the catalog's notation a comma groups digits, so "12,5" is 125 even where the device uses a
  // decimal comma. "1.000,50" fails that way and is then read as the device writes it, as 1000.5.
  // Text that neither notation can read comes out empty.
  const Case cases[] = {
      {",", ".", "1.000,50", "1000.5"}, {",", ".", "1.000.000,5", "1000000.5"},
      {",", ".", "1.000,5,0", ""},      {",", ".", "12,5", "125"},
      {",", ".", "7.5", "7.5"},         {",", "\u202f", "1\u202f234,56", "1234.56"},
      {",", "\u202f", "1.234,5", ""},   {".", ",", "1.000,50", ""},
  };
  for (const auto& [decimalSeparator, groupSeparator, amount, normalized] : cases) {
    Service<Device>().decimalSeparator = decimalSeparator;
    Service<Device>().groupSeparator = groupSeparator;
    EXPECT_EQ(Catalog::NormalizeAmount(amount, ""), normalized) << amount;
  }
}

}  // namespace
}  // namespace Marbeck
