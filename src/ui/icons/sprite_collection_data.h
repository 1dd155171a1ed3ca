#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/namespaces.h"
#include "platform/core/service.h"

namespace Marbeck::ScriptsUI {

/// One entry of a collection: the name that tables and code use, and the picture that it stands for.
struct SpriteDefinition {
  void Describe(Fields& fields);

  std::string name;
  std::string sprite;
};

/// A list of sprites from which an icon chooses by name. It may stand for one of several variants by platform.
class SpriteCollectionData {
 public:
  void Describe(Fields& fields);

  /// The collection in use: this one or its variant. Null when the variant is missing.
  SpriteCollectionData* inst();
  int GetSpriteIdByName(std::string_view name, int defaultValue);

  std::vector<SpriteDefinition> spriteDefinitions;
  bool hasPlatformData = false;
  std::vector<std::string> spriteCollectionPlatforms;
  std::vector<std::string> spriteCollectionPlatformGUIDs;

 private:
  void InitDictionary();

  SpriteCollectionData* platformSpecificData = nullptr;
  std::map<std::string, int, std::less<>> spriteNameLookupDict;
};

/// Loads the sprite collections and keeps them for the life of the app.
class DataSystem {
 public:
  static constexpr std::string_view guidPrefix = "DataSystem/DataSystem_";

  static DataSystem& inst() { return Service<DataSystem>(); }

  /// Every shipped sprite under its own name, after a first entry that paints nothing.
  SpriteCollectionData& AllSprites();
  /// The collection in that JSON asset; null when there is none.
  SpriteCollectionData* LoadCollection(const std::string& assetName);
  /// The collection that the resource of that GUID names as its "objectReference".
  SpriteCollectionData* LoadResourceByGUID(std::string_view guid);

  std::string CurrentPlatform;

 private:
  SpriteCollectionData allSprites_;
  std::map<std::string, SpriteCollectionData> collections_;
};

}  // namespace Marbeck::ScriptsUI
