/*
 * Holds the offer configuration of one edition and turns its text fields into numbers, lists,
 * colours and sizes. `InitData` has to run first: it loads the shipped document and the live one,
 * which starts from the local copy. Getters read the live document and fall back on the shipped
 * one, storing what they found there. Setters change the live document in memory, and `SaveData`
 * writes it out. An update goes to the stored copy of the edition it names and shows once that
 * copy is loaded again.
 */
#include "shop/offers/pay_json_data.h"

#include <algorithm>

#include "data/profile/player_data.h"
#include "data/tables/reward_data.h"
#include "data/tools/des_code.h"
#include "data/tools/file_tool.h"
#include "platform/core/log.h"
#include "platform/text/json_tree.h"
#include "shop/offers/offer_document.h"

namespace Marbeck::ScriptsData {
namespace {

// Colours are stored with components from 0 to 255 and used from 0 to 1, so a stored 255 becomes
// 1.
constexpr float kFullColorComponent = 255;

// A missing or unreadable value is logged and read as the type's default: 0 for a number, false
// for a switch.
template <typename T>
T OrZero(std::optional<T> value, std::string_view owner, std::string_view field) {
  if (!value) Log::Error("[PayJsonData] {} has no usable {}.", owner, field);
  return value.value_or(T{});
}

/// The member of `live`, taken from `shipped` or else made the empty text when it is missing.
const Json& Filled(Json& live, const Json& shipped, std::string_view key) {
  // Returns a reference into `live`, in the fallback case too. A getter can therefore add a key to
  // the document, which the next save then writes.
  if (const Json* value = live.Find(key)) return *value;
  return live.Set(key, shipped.Has(key) ? shipped[key] : Json(""));
}

// An offer that the document lacks is added as an empty object, so that its fields can be set or
// filled in.
Json& OfferIn(Json& document, std::string_view name) {
  Json* offer = document.Find(name);
  return offer ? *offer : document.Set(name, Json::MakeObject());
}

/// What `describe` says of each entry of an offer's content.
template <typename Describe>
auto DescribeItems(std::string_view content, Describe describe) {
  // The element type is whatever `describe` returns. Types, icons, names and counts all come from
  // this one walk, so entry i of each list belongs to the same item, which `GrantItems` and the
  // boxes' slots rely on.
  std::vector<decltype(describe(RewardAmount{}))> values;
  for (const auto& entry : ConvertTool::StringToAnyTypeArray<std::string>(content, '|')) {
    values.push_back(describe(RewardAmount::Parse(entry)));
  }
  return values;
}

ItemType TypeOf(RewardAmount item) {
  return RewardData::Instance().GetItemType(item.rewardId);
}

std::string IconOf(RewardAmount item) {
  return RewardData::Instance().GetIconName(item.rewardId);
}

std::string NameOf(RewardAmount item) {
  return RewardData::Instance().GetName(item.rewardId);
}

int CountOf(RewardAmount item) {
  return item.count;
}

}  // namespace

void PayJsonData::InitData(std::string_view fileName) {
  // The name comes from the profile, which the server can replace, and it becomes a file name.
  const auto named = ConvertTool::StringToEnum<PayVersionItemType>(fileName);
  if (!named) Log::Warning("[PayJsonData] '{}' is not an edition. Using the default one.", fileName);
  const PayVersionItemType edition = named.value_or(PayVersionItemType::LiBaoBai);

  // Set before anything is saved, because `SaveData` writes to the file of this name.
  sFilename = EnumName(edition);
  originalFileJsonData = OfferDocument::Shipped(edition);
  jsonData = OfferDocument::Stored(edition);
  const bool needsLocalCopy = jsonData.IsNull();
  if (needsLocalCopy) jsonData = originalFileJsonData;
  // The migration stands first because `||` would skip it for a fresh copy if `needsLocalCopy`
  // came first. The file is written only if something changed or there was no readable copy.
  if (OfferDocument::MigrateLegacyOffers(jsonData) || needsLocalCopy) SaveData();
}

// Loads both documents anew, so changes made by the setters and not yet saved are lost.
void PayJsonData::RefreshJsonData() {
  InitData(PlayerData::Instance().GetPayVersionType());
}

void PayJsonData::SaveData() {
  DesCode::WriteFile(sFilename, JsonTree::Write(jsonData));
}

bool PayJsonData::IsValidJsonData(std::string_view text) {
  return OfferDocument::IsValidUpdate(JsonTree::Read(text));
}

void PayJsonData::UpdateJsonData(std::string_view text) {
  const Json updateJsonData = JsonTree::Read(text);
  // Checked here as well, so a caller needn't have called `IsValidJsonData` before.
  if (!OfferDocument::IsValidUpdate(updateJsonData)) return;
  const std::string name = JsonTree::TextOf(updateJsonData["Version"]);
  Log::Info("{}", name);
  // The name becomes a file name below, so it must be that of a known edition.
  const auto edition = ParseEnum<PayVersionItemType>(name);
  if (!edition) return Log::Warning("[PayJsonData] The update names no edition and is ignored.");

  // The edition may be another than the one in use, so its stored copy is patched and `jsonData`
  // stays as it is. `RefreshJsonData` brings the change in if it concerns the current edition.
  Json versionJsonData = OfferDocument::Stored(*edition);
  if (versionJsonData.IsNull()) versionJsonData = OfferDocument::Shipped(*edition);
  OfferDocument::Patch(versionJsonData, updateJsonData);
  // Written as plain JSON, which `Stored` tries before deciphering. Old prices still in it are
  // migrated when `InitData` next loads it.
  FileTool::createORwriteFile(name, JsonTree::Write(versionJsonData));
}

// Hands out a copy, so changing the result doesn't change the document; `SetProperty` does that.
Json PayJsonData::GetProperty(std::string_view key) {
  return Filled(jsonData, originalFileJsonData, key);
}

Json PayJsonData::GetProperty(OfferName offer, std::string_view field) {
  return Filled(OfferIn(jsonData, offer.text), originalFileJsonData[offer.text], field);
}

void PayJsonData::SetProperty(std::string_view key, Json value) {
  jsonData.Set(key, std::move(value));
}

void PayJsonData::SetProperty(OfferName offer, std::string_view field, Json value) {
  OfferIn(jsonData, offer.text).Set(field, std::move(value));
}

int PayJsonData::GetFreeRebornTimes() {
  return OrZero(ParseInt(JsonTree::TextOf(GetProperty("FreeRebornTimes"))), sFilename, "FreeRebornTimes");
}

std::vector<int> PayJsonData::GetLevelsArrayToShow(OfferName offer) {
  // An inactive offer has no levels, whatever its "LevelToShow" says.
  if (!GetIsActivedState(offer)) return {};
  return ConvertTool::LeadingNumbers(Text(offer, "LevelToShow"));
}

std::vector<ItemType> PayJsonData::GetGiftItemsTypeArr(OfferName offer) {
  return DescribeItems(GetContent(offer), TypeOf);
}

std::vector<std::string> PayJsonData::GetGiftItemsIconArr(OfferName offer) {
  return DescribeItems(GetContent(offer), IconOf);
}

std::vector<std::string> PayJsonData::GetGiftItemsNameArr(OfferName offer) {
  return DescribeItems(GetContent(offer), NameOf);
}

std::vector<int> PayJsonData::GetGiftItemsCountsArr(OfferName offer) {
  return DescribeItems(GetContent(offer), CountOf);
}

bool PayJsonData::GetUsePropsState(OfferName offer) {
  // Unlike `Bool`, this logs nothing: an offer without a usable "UseProps" simply counts as not
  // paid in items.
  return ParseBool(Text(offer, "UseProps")).value_or(false);
}

ItemType PayJsonData::GetPropsCostType(OfferName offer) {
  // The cost is written like one item of the contents: "2*800" has its type and icon from reward
  // id 2, and its count is 800.
  return TypeOf(RewardAmount::Parse(GetPropsCost(offer)));
}

std::string PayJsonData::GetPropsCostIcon(OfferName offer) {
  return IconOf(RewardAmount::Parse(GetPropsCost(offer)));
}

int PayJsonData::GetPropsCostCount(OfferName offer) {
  return RewardAmount::Parse(GetPropsCost(offer)).count;
}

Vec3 PayJsonData::GetCloseBtScale(OfferName offer) {
  return Vec3(OrZero(ParseFloat(Text(offer, "CloseBtScale")), offer.text, "CloseBtScale"));
}

Vec3 PayJsonData::GetNowBuyOnClickArea(OfferName offer) {
  // The stored text may have only a width and a height; "300*120" becomes "300*120*1", which gives
  // the vector its third component.
  return ConvertTool::StringToVector3(Text(offer, "NowBuyOnClickArea") + "*1", '*');
}

void PayJsonData::SetNowBuyOnClickArea(OfferName offer, const Vec3& size) {
  SetText(offer, "NowBuyOnClickArea", ConvertTool::AnyTypeArrayToString<float>({size.x, size.y, size.z}, "*"));
}

bool PayJsonData::Switch(std::string_view key) {
  return OrZero(ParseBool(JsonTree::TextOf(GetProperty(key))), sFilename, key);
}

bool PayJsonData::Bool(const OfferName& offer, std::string_view field) {
  return OrZero(ParseBool(Text(offer, field)), offer.text, field);
}

int PayJsonData::Int(const OfferName& offer, std::string_view field) {
  return OrZero(ParseInt(Text(offer, field)), offer.text, field);
}

// The typed getters read through here, so they share the fallback on the shipped document. Parsing
// starts from text, whether the document holds a number or a string.
std::string PayJsonData::Text(const OfferName& offer, std::string_view field) {
  return JsonTree::TextOf(GetProperty(offer, field));
}

std::vector<int> PayJsonData::Ints(const OfferName& offer, std::string_view field) {
  return ConvertTool::StringToAnyTypeArray<int>(Text(offer, field), '|');
}

Color PayJsonData::ColorOf(const OfferName& offer, std::string_view field) {
  const auto rgba = ConvertTool::StringToAnyTypeArray<float>(Text(offer, field), '|');
  std::optional<Color> color;
  // With fewer than four numbers the colour stays empty, and `OrZero` logs it and returns the
  // default. Numbers after the fourth are ignored.
  if (rgba.size() >= 4) color = Color(rgba[0], rgba[1], rgba[2], rgba[3]) / kFullColorComponent;
  return OrZero(color, offer.text, field);
}

void PayJsonData::SetText(const OfferName& offer, std::string_view field, std::string_view text) {
  SetProperty(offer, field, text);
}

void PayJsonData::SetInts(const OfferName& offer, std::string_view field, const std::vector<int>& values) {
  // Joined with the separator that `Ints` splits at: 1, 2 and 3 are stored as "1|2|3".
  SetText(offer, field, ConvertTool::AnyTypeArrayToString(values, "|"));
}

void PayJsonData::SetColor(const OfferName& offer, std::string_view field, const Color& color) {
  // The reverse of `ColorOf`: a component of 1 is stored as 255, so both must use the same factor
  // and the order r, g, b, a.
  const Color scaled = color * kFullColorComponent;
  SetText(offer, field, ConvertTool::AnyTypeArrayToString<float>({scaled.r, scaled.g, scaled.b, scaled.a}, "|"));
}

}  // namespace Marbeck::ScriptsData
