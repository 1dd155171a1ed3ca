#pragma once

#include <string_view>

#include "data/enums.h"
#include "platform/core/json.h"

/// An edition's offer configuration as a whole: reading it, and bringing a stored copy up to date.
namespace Marbeck::ScriptsData::OfferDocument {

/// The edition's own file says how it differs from "Common", whose offers say how they differ from "OfferDefaults".
Json Shipped(PayVersionItemType edition);

/// The local copy, plain or enciphered; null when there is none or it can't be read.
Json Stored(PayVersionItemType edition);

/// Replaces the values that are still those of the old diamond price list, and the texts that an older version
/// wrote, and says whether there were any.
bool MigrateLegacyOffers(Json& document);

/// An update is an object that has a "Version" and no null values.
bool IsValidUpdate(const Json& update);

/// Takes the update's values for the keys that the document already has.
void Patch(Json& document, const Json& update);

}  // namespace Marbeck::ScriptsData::OfferDocument
