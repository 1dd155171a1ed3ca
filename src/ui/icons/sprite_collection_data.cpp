/*
 * Loads sprite collections from JSON, or builds one from the shipped sprites, and finds sprites by
 * name. A collection with platform data stands for a variant: inst() picks a GUID, DataSystem
 * follows it to an asset, and the result is remembered. DataSystem owns the collections, and the
 * pointers handed out refer to its storage.
 */
#include "ui/icons/sprite_collection_data.h"

#include <algorithm>

#include "platform/core/assets.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"

namespace Marbeck::ScriptsUI {
namespace {

std::optional<Json> ReadJson(std::string_view assetName) {
  const auto text = Assets::ReadText(assetName);
  // Empty both when the asset can't be read and when its text doesn't parse.
  return text ? Json::ParseWithComments(*text) : std::nullopt;
}

}  // namespace

void SpriteDefinition::Describe(Fields& fields) {
  fields("name", name);
  fields("sprite", sprite);
}

void SpriteCollectionData::Describe(Fields& fields) {
  fields("spriteDefinitions", spriteDefinitions);
  fields("hasPlatformData", hasPlatformData);
  fields("spriteCollectionPlatforms", spriteCollectionPlatforms);
  fields("spriteCollectionPlatformGUIDs", spriteCollectionPlatformGUIDs);
}

SpriteCollectionData* SpriteCollectionData::inst() {
  if (!hasPlatformData) return this;
  // Without GUIDs there is no variant to load, and the result is null.
  if (platformSpecificData || spriteCollectionPlatformGUIDs.empty()) return platformSpecificData;

  DataSystem& system = DataSystem::inst();
  const auto match = std::ranges::find(spriteCollectionPlatforms, system.CurrentPlatform);
  const auto index = static_cast<std::size_t>(match - spriteCollectionPlatforms.begin());
  const bool isListed = match != spriteCollectionPlatforms.end() && index < spriteCollectionPlatformGUIDs.size();
  // Platforms and GUIDs are paired by position: if the current platform is second in the list, the
  // second GUID is loaded. A platform that isn't listed, or has no GUID at its position, falls
  // back to the first. A failed load is tried again on the next call.
  platformSpecificData = system.LoadResourceByGUID(spriteCollectionPlatformGUIDs[isListed ? index : 0]);
  return platformSpecificData;
}

int SpriteCollectionData::GetSpriteIdByName(std::string_view name, int defaultValue) {
  SpriteCollectionData* inUse = inst();
  if (!inUse) return defaultValue;
  // The dictionary belongs to the collection in use, so the ids it yields index that collection's
  // definitions.
  inUse->InitDictionary();
  const auto found = inUse->spriteNameLookupDict.find(name);
  return found == inUse->spriteNameLookupDict.end() ? defaultValue : found->second;
}

void SpriteCollectionData::InitDictionary() {
  // Once filled, the dictionary isn't rebuilt, so definitions added later aren't found by name.
  if (!spriteNameLookupDict.empty()) return;
  int index = 0;
  // For a repeated name the last index wins: in the list x, y, x, the name x gives 2.
  for (const SpriteDefinition& definition : spriteDefinitions) spriteNameLookupDict[definition.name] = index++;
}

SpriteCollectionData& DataSystem::AllSprites() {
  auto& definitions = allSprites_.spriteDefinitions;
  if (definitions.empty()) {
    // This entry takes index 0, the initial index of a ManagerSprite, so an icon without a choice
    // paints nothing. It also keeps the list from being empty, so the assets are listed only once.
    definitions.push_back({.name = "(none)", .sprite = {}});
    for (const std::string& path : Assets::List("sprites")) {
      // The folder is dropped and the extension stays: "sprites/a/b.png" becomes "b.png".
      const std::string name = std::filesystem::path(path).filename();
      definitions.push_back({.name = name, .sprite = name});
    }
  }
  return allSprites_;
}

SpriteCollectionData* DataSystem::LoadCollection(const std::string& assetName) {
  if (const auto known = collections_.find(assetName); known != collections_.end()) return &known->second;
  const auto json = ReadJson(assetName);
  if (!json) return nullptr;
  SpriteCollectionData collection;
  if (const auto fault = Fields::ReadRecord(collection, *json)) {
    Log::Error("[DataSystem] {} is no sprite collection: {}", assetName, *fault);
    return nullptr;
  }
  // Only a collection that was read without a fault is stored. Later insertions into a std::map
  // don't move its elements, so pointers returned earlier stay valid.
  return &(collections_[assetName] = std::move(collection));
}

SpriteCollectionData* DataSystem::LoadResourceByGUID(std::string_view guid) {
  const auto resource = ReadJson(fmt::format("{}{}", guidPrefix, guid));
  // For the GUID "abc" this reads "DataSystem/DataSystem_abc" and loads the asset named there.
  return resource ? LoadCollection((*resource)["objectReference"].AsString()) : nullptr;
}

}  // namespace Marbeck::ScriptsUI
