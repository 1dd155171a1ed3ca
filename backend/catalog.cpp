/*
 * Holds the price list and turns what a buyer picks into an Order. CatalogJson publishes the packs
 * and the limits for custom amounts, and OrderPack and OrderCustomAmount check a choice against
 * the same constants, so the offer and the check cannot drift apart. Money is counted in whole
 * cents and becomes decimal text only through FormatCents.
 */
#include "backend/catalog.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace Marbeck::Backend {
namespace {

/// A fixed number of diamonds for a fixed price.
struct Pack {
  // The code is derived from the number of diamonds, so {600, 599} is "coins_600". Two packs with
  // the same number would share a code, and OrderPack would find only the first.
  std::string Code() const { return fmt::format("coins_{}", diamonds); }
  std::string Name() const { return fmt::format("{} Diamonds", diamonds); }

  std::int64_t diamonds;
  std::int64_t cents;
};

constexpr std::array<Pack, 5> kPacks{{{100, 99}, {600, 599}, {1300, 1199}, {3500, 2999}, {8000, 5999}}};
constexpr std::int64_t kCentsPerDollar = 100;
constexpr std::int64_t kCustomMinCents = 100;
constexpr std::int64_t kCustomMaxCents = 50000;
constexpr std::int64_t kCustomDiamondsPerDollar = 100;
constexpr std::size_t kMaxAmountLength = 12;

// Joins the whole part to the fraction padded to two digits: "5.9" becomes "590", and "5" and "5."
// become "500". Text without a whole part, such as ".99", is refused, and a sign or a second point
// fails the digit check. The length limit leaves at most 14 digits, which std::stoll can hold.
std::optional<std::int64_t> ParseCents(std::string_view amount) {
  const std::size_t point = std::min(amount.find('.'), amount.size());
  const std::string_view fraction = amount.substr(std::min(point + 1, amount.size()));
  if (point == 0 || fraction.size() > 2 || amount.size() > kMaxAmountLength) return std::nullopt;
  const std::string digits = fmt::format("{}{:0<2}", amount.substr(0, point), fraction);
  if (digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoll(digits);
}

nlohmann::ordered_json Describe(const Pack& pack) {
  return {{"id", pack.Code()},
          {"code", pack.Code()},
          {"name", pack.Name()},
          {"price_type", "fixed"},
          {"amount", FormatCents(pack.cents)},
          {"currency", kCurrency},
          {"grant_type", "coins"},
          {"grant_amount", pack.diamonds},
          {"grant_ref", ""},
          {"status", "Active"}};
}

}  // namespace

std::string CatalogJson() {
  nlohmann::ordered_json group{{"id", kCoinPackGroup},
                               {"code", kCoinPackGroup},
                               {"name", "Diamond packs"},
                               {"type", "coins"},
                               {"status", "Active"},
                               {"custom_recharge_enabled", true},
                               {"custom_min_amount", FormatCents(kCustomMinCents)},
                               {"custom_max_amount", FormatCents(kCustomMaxCents)},
                               {"custom_coin_rate", kCustomDiamondsPerDollar},
                               {"currency", kCurrency}};
  for (const Pack& pack : kPacks) group["products"].push_back(Describe(pack));
  nlohmann::ordered_json catalog;
  catalog["product_groups"].push_back(group);
  return catalog.dump();
}

std::optional<Order> OrderPack(std::string_view productCode) {
  const auto pack = std::ranges::find(kPacks, productCode, &Pack::Code);
  if (pack == kPacks.end()) return std::nullopt;
  return Order{.subject = pack->Name(), .cents = pack->cents, .diamonds = pack->diamonds};
}

std::optional<Order> OrderCustomAmount(std::string_view amount) {
  const auto cents = ParseCents(amount);
  if (!cents || *cents < kCustomMinCents || *cents > kCustomMaxCents) return std::nullopt;
  // Multiplies before dividing so that cents are not lost: 550 cents give 550 * 100 / 100 = 550
  // diamonds, where dividing first would give 500.
  const Pack pack{.diamonds = *cents * kCustomDiamondsPerDollar / kCentsPerDollar, .cents = *cents};
  return Order{.subject = pack.Name(), .cents = pack.cents, .diamonds = pack.diamonds};
}

// Expects zero or more, since the remainder of a negative number has its own sign. The padding
// turns 1205 into "12.05".
std::string FormatCents(std::int64_t cents) {
  return fmt::format("{}.{:02}", cents / kCentsPerDollar, cents % kCentsPerDollar);
}

}  // namespace Marbeck::Backend
