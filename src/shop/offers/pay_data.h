#pragma once

#include <string>
#include <vector>

#include "data/tables/i_data.h"

namespace Marbeck::ScriptsData {

/// A row of the pay table, given as a PayType or as its number.
struct PayRow {
  PayRow(int row) : id(row) {}
  PayRow(PayType type) : id(static_cast<int>(type)) {}

  int id;
};

/// The cash price and the pay code of each offer.
class PayData : public IData, public SingletonBase<PayData> {
 public:
  PayData() : IData("Data/PayData") {}

  int GetPayCode(PayRow row) const { return Int("PayCode", row.id); }
  std::string GetDesc(PayRow row) const { return GetProperty("Desc", row.id); }
  float GetCost(PayRow row) const { return Float("Cost", row.id); }
  std::string GetPayTypeStr(PayRow row) const { return GetProperty("PayType", row.id); }
  PayType GetPayType(PayRow row) const { return Enum<PayType>("PayType", row.id); }
  std::string GetPayBtName(PayRow row) const { return GetProperty("BuyBtName", row.id); }
};

/// The offers that have a picture and a count of their own, in rows numbered from 1.
class ShopData : public IData, public SingletonBase<ShopData> {
 public:
  ShopData() : IData("Data/ShopData") {}

  PayType GetPayJsonType(int id) const { return Enum<PayType>("PayJsonType", id); }
  std::string GetGiftIcon(int id) const { return GetProperty("GiftIcon", id); }
  int GetPayId(int id) const;
  float GetCost(int id) const;
  std::string GetItemName(int id) const;

  // Of the offer's first item.
  std::string GetIconName(int id) const;
  int GetCount(int id) const;
  ItemType GetItemType(int id) const;

  /// The offer's row, or 0 when it has none.
  int GetIndex(PayType payType) const;
  /// The rows that the cash shop lists.
  std::vector<int> GetVisibleIndices() const;
};

}  // namespace Marbeck::ScriptsData
