#include "ui/icons/data_sprite.h"

#include "platform/core/fields.h"
#include "platform/ui/image.h"
#include "ui/icons/sprite_collection_data.h"

namespace Marbeck::ScriptsUI {

void ManagerSprite::Describe(Fields& fields) {
  fields("collection", collectionName_);
  fields("spriteId", spriteId_);
}

SpriteCollectionData* ManagerSprite::Collection() {
  if (!collection_) {
    DataSystem& system = DataSystem::Instance();
    collection_ = collectionName_.empty() ? &system.AllSprites() : system.LoadCollection(collectionName_);
  }
  return collection_;
}

SpriteCollectionData* ManagerSprite::CollectionInUse() {
  SpriteCollectionData* collection = Collection();
  return collection ? collection->inst() : nullptr;
}

void ManagerSprite::SetSprite(int newSpriteId) {
  const SpriteCollectionData* collection = CollectionInUse();
  if (newSpriteId == spriteId_ || !collection || collection->spriteDefinitions.empty()) return;
  spriteId_ = std::clamp(newSpriteId, 0, static_cast<int>(collection->spriteDefinitions.size()) - 1);
  SpriteChanged.Raise(*this);
}

bool ManagerSprite::SetSprite(std::string_view spriteName) {
  SpriteCollectionData* collection = Collection();
  const int index = collection ? collection->GetSpriteIdByName(spriteName, -1) : -1;
  if (index != -1) SetSprite(index);
  return index != -1;
}

const SpriteDefinition* ManagerSprite::Selected() {
  const SpriteCollectionData* collection = CollectionInUse();
  if (!collection || spriteId_ < 0 || spriteId_ >= std::ssize(collection->spriteDefinitions)) return nullptr;
  return &collection->spriteDefinitions[static_cast<std::size_t>(spriteId_)];
}

void DataSprite::Paint() {
  const SpriteDefinition* selected = Selected();
  Image* image = Get<Image>();
  if (image && selected && !selected->sprite.empty()) image->SetSprite(selected->sprite);
}

bool SetIcon(SceneObject& icon, std::string_view spriteName) {
  DataSprite& sprite = icon.GetOrAdd<DataSprite>();
  if (!sprite.SetSprite(spriteName)) return false;
  sprite.Paint();
  return true;
}

}  // namespace Marbeck::ScriptsUI
