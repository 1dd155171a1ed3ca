/*
 * Turns the catalog's JSON answer into product groups, all or nothing. Parse first sorts out empty
 * text and answers without groups, then a CatalogReader walks the groups and their products in one
 * pass. Values go through Expect, which notes a wrong kind in a flag instead of stopping, so Parse
 * can trust the result only after it has asked Failed.
 */
#include "online/commerce/velmora_catalog_response.h"

#include "platform/core/json.h"
#include "platform/core/log.h"

namespace Marbeck::ScriptsPublic {
namespace {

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
    // A missing list stays apart from an empty one: null gives no value, while [] gives an empty
    // vector.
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
    // A null passes, so a missing field doesn't fail the catalog, but a grant_amount sent as the
    // string "60" sets the flag and costs the whole answer.
    if (!value.IsNull() && !(value.*isKind)()) failed_ = true;
    return value;
  }

  // Once set it is never cleared, so each parse needs a reader of its own.
  bool failed_ = false;
};

}  // namespace

std::optional<VelmoraCatalogResponse> VelmoraCatalogResponse::Parse(std::string_view json) {
  if (json.empty()) return std::nullopt;
  const auto answer = Json::Parse(json);
  // JSON without groups ends here quietly; text that isn't JSON goes on to the warning below.
  if (answer && (*answer)["product_groups"].IsNull()) return std::nullopt;
  CatalogReader reader;
  if (answer) {
    auto groups = reader.Groups((*answer)["product_groups"]);
    if (!reader.Failed()) return VelmoraCatalogResponse{std::move(groups)};
  }
  // The parser's own message would quote the answer, which may hold the key.
  Log::Warning("[VelmoraCatalog] Catalog parse failed. {}",
               answer ? "A value is of the wrong kind." : "The answer is not JSON.");
  return std::nullopt;
}

}  // namespace Marbeck::ScriptsPublic
