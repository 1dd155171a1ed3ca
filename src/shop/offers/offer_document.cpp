/*
 * Builds an edition's offer document from layered shipped files, reads the copy stored on the
 * device, and changes such a copy in two ways. Migration replaces values that still match an old
 * price or text exactly, so a value that was set differently survives. Patching takes the values
 * of an update, but only for keys that the document has. The functions work on the document they
 * are given and leave saving to the caller.
 */
#include "shop/offers/offer_document.h"

#include "data/tools/des_code.h"
#include "data/tools/file_tool.h"
#include "data/tools/json_defaults.h"
#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/text/json_tree.h"

namespace Marbeck::ScriptsData::OfferDocument {
namespace {

/// An offer's price or size in diamonds, before and after a change of the price list.
struct Change {
  PayType offer;
  int from;
  int to;
};

// No new number is an old one of the same offer, so a second run finds nothing to change.
constexpr Change kPriceChanges[] = {
    {PayType::CharactersGift, 800, 8000}, {PayType::PowerGift, 80, 800}, {PayType::CoinGift, 60, 600},
    {PayType::DiscountGift, 300, 3000},   {PayType::Reborn, 40, 400},    {PayType::FreeReborn, 40, 400},
};

// In order, so that the oldest packs pass through both steps.
constexpr Change kPackChanges[] = {
    {PayType::JewelGift, 200, 400},
    {PayType::Jewel20Gift, 50, 100},
    {PayType::JewelGift, 400, 599},
    {PayType::Jewel20Gift, 100, 599},
};

/// A text of an offer, or of every offer, as an older version wrote it and as it reads now.
struct Rewording {
  // Empty when the rewording applies to every offer in the document.
  std::optional<PayType> offer;
  std::string_view field;
  std::string_view from;
  std::string_view to;
};

// A constant because two older texts become this one; the same goes for the next.
constexpr std::string_view kStaminaHint = "Costs $ diamonds. Or wait: 1 comes back every 5 minutes";
constexpr std::string_view kNotSoldHint = "Only diamond packs are sold for money.\nLook for them in the Shop!";

constexpr Rewording kRewordings[] = {
    // Where the button says only "Buy", the hint names the price.
    {PayType::PowerGift, "HintText1", "Stamina also comes back by itself: 1 every 5 minutes", kStaminaHint},
    {PayType::PowerGift, "HintText1", "Or wait: 1 comes back every 5 minutes", kStaminaHint},
    // The offer sells as often as it is bought.
    {PayType::DiscountGift, "HintText1", "Once only, for $ diamonds", "$ diamonds a time, as often as you like"},
    // Only diamond packs are sold for money, and they have hints of their own.
    {std::nullopt, "HintText1", "One payment of $ USD", kNotSoldHint},
    {PayType::MonthCardGift, "HintText1", "$ USD a month", kNotSoldHint},
};

bool Reword(const Rewording& rewording, Json& offer) {
  // The whole text must match, so a hint that was worded differently stays as it is.
  if (JsonTree::TextOf(offer[rewording.field]) != rewording.from) return false;
  offer.Set(rewording.field, std::string(rewording.to));
  return true;
}

bool Apply(const Rewording& rewording, Json& document) {
  if (rewording.offer) {
    Json* offer = document.Find(EnumName(*rewording.offer));
    return offer && Reword(rewording, *offer);
  }
  bool changed = false;
  // The document also holds plain values beside its offers; those are skipped. `|=` keeps going
  // after the first hit, so that each offer gets its new text.
  for (auto& [key, offer] : document.EditMembers()) {
    if (offer.IsObject()) changed |= Reword(rewording, offer);
  }
  return changed;
}

/// Changes a field that spells the old number as `pattern` does.
bool Apply(const Change& change, Json& document, std::string_view field, std::string_view pattern) {
  // Writes a number the way the field does: with the pattern "2*{}", 60 is "2*60", so a cost of
  // "2*60" becomes "2*600", while "2*75" is left alone.
  const auto spelled = [pattern](int number) { return fmt::format(fmt::runtime(pattern), number); };
  Json* offer = document.Find(EnumName(change.offer));
  if (!offer || JsonTree::TextOf((*offer)[field]) != spelled(change.from)) return false;
  offer->Set(field, spelled(change.to));
  return true;
}

Json ReadShipped(std::string_view name) {
  Json document = JsonTree::Read(Assets::ReadText(fmt::format("Data/PayVersionData/{}", name)).value_or(""));
  if (!document.IsObject()) Log::Error("[PayJsonData] The shipped document {} is missing or malformed.", name);
  return document;
}

// Tells an offer, which has fields, from a plain value such as a switch.
bool HasEntries(const Json& value) {
  return !value.Members().empty();
}

// Adds no key and leaves a stored null alone. A value whose text is the same isn't written again.
void ReplaceExisting(Json& object, std::string_view key, const Json& value) {
  Json* stored = object.Find(key);
  if (stored && !stored->IsNull() && JsonTree::TextOf(*stored) != JsonTree::TextOf(value)) *stored = value;
}

}  // namespace

Json Shipped(PayVersionItemType edition) {
  Json document = ReadShipped(EnumName(edition));
  // The order sets the precedence, as each merge adds only what is missing. "Common" comes before
  // the defaults, so that its fields win over them and the offers it brings in get defaults as
  // well.
  MergeMissingDefaults(document, ReadShipped("Common"));
  const Json offerDefaults = ReadShipped("OfferDefaults");
  for (auto& [key, value] : document.EditMembers()) {
    if (value.IsObject()) MergeMissingDefaults(value, offerDefaults);
  }
  return document;
}

Json Stored(PayVersionItemType edition) {
  const std::string_view fileName = EnumName(edition);
  // Having no copy is the normal state before the first save, so it isn't logged.
  if (!FileTool::IsFileExists(fileName)) return {};
  const std::string line = FileTool::ReadFile(fileName, true).value_or("");
  Json document = JsonTree::Read(line);
  // The copy is tried as plain JSON first and deciphered only if that gives no object, because
  // `PayJsonData` writes both kinds: updates plain, its own saves through `DesCode`.
  if (!document.IsObject()) document = JsonTree::Read(DesCode::DecryptDES(line, DesCode::PassWord()).value_or(""));
  if (document.IsObject()) return document;
  Log::Warning("[PayJsonData] The local copy of {} can't be read. Using the shipped one.", fileName);
  return {};
}

bool MigrateLegacyOffers(Json& document) {
  bool changed = false;
  for (const Rewording& rewording : kRewordings) changed |= Apply(rewording, document);
  for (const Change& price : kPriceChanges) {
    // The button's text is touched only where the cost was still the old one. Its own result is
    // ignored, since the changed cost already means that the document must be saved.
    if (!Apply(price, document, "PropsCost", "2*{}")) continue;
    Apply(price, document, "ButtonText", "{} Diamonds");
    changed = true;
  }
  for (const Change& pack : kPackChanges) {
    // The two fields are matched separately, so one may change without the other. "Get 200" of
    // `JewelGift` becomes "Get 400" at the first row and "Get 599" at the third, within one pass.
    changed |= Apply(pack, document, "DesctText1", "Get {}");
    changed |= Apply(pack, document, "Content", "2*{}");
  }
  return changed;
}

bool IsValidUpdate(const Json& update) {
  // Looks for nulls at two levels: the top-level values and the fields of each offer. One is
  // enough to refuse the whole update, so that it is never applied in part.
  for (const auto& [key, value] : update.Members()) {
    if (value.IsNull()) {
      Log::Info("{}wrong format", key);
      return false;
    }
    for (const auto& [field, entry] : value.Members()) {
      if (!entry.IsNull()) continue;
      Log::Info("{}:{}wrong format", key, field);
      return false;
    }
  }
  // Without it nobody could tell which edition's copy to change; an empty object fails here too.
  return update.Has("Version");
}

void Patch(Json& document, const Json& update) {
  for (const auto& [key, value] : update.Members()) {
    if (!HasEntries(value)) {
      ReplaceExisting(document, key, value);
    } else if (Json* offer = document.Find(key)) {
      // Goes field by field, so an update that names only "HintText1" of an offer leaves its other
      // fields alone. An offer unknown to the document is passed over.
      for (const auto& [field, entry] : value.Members()) ReplaceExisting(*offer, field, entry);
    }
  }
}

}  // namespace Marbeck::ScriptsData::OfferDocument
