#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Marbeck::Backend {

inline constexpr const char* kCoinPackGroup = "coin_pack";
inline constexpr const char* kCurrency = "USD";

/// What one payment costs and grants.
struct Order {
  std::string subject;
  std::int64_t cents;
  std::int64_t diamonds;
};

std::string CatalogJson();

/// Empty for a code that the catalog lacks.
std::optional<Order> OrderPack(std::string_view productCode);
/// Empty unless the amount is plain decimal text within the catalog's range.
std::optional<Order> OrderCustomAmount(std::string_view amount);

/// 599 gives "5.99".
std::string FormatCents(std::int64_t cents);

}  // namespace Marbeck::Backend
