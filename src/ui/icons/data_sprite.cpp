/*
 * Turns a sprite name or index into a picture on an Image. ManagerSprite finds its collection on
 * first need, resolves it through inst() to the one in use and keeps the chosen index; DataSprite
 * paints the definition at that index. SetIcon chooses by name and then paints at once instead of
 * waiting for the next frame.
 */
#include "ui/icons/data_sprite.h"

#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "ui/icons/sprite_collection_data.h"

namespace Marbeck::ScriptsUI {

void ManagerSprite::Describe(Fields& fields) {
  fields("collection", collectionName_);
  fields("spriteId", _spriteId);
}

SpriteCollectionData* ManagerSprite::Collection() {
  if (!collection) {
    DataSystem& system = DataSystem::inst();
    // A failed load leaves the pointer null, so the next call tries again.
    collection = collectionName_.empty() ? &system.AllSprites() : system.LoadCollection(collectionName_);
  }
  return collection;
}

void ManagerSprite::SetCollection(SpriteCollectionData& newCollection) {
  collection = &newCollection;
  // The index is kept, so it now points into the new collection.
  collectionInst = newCollection.inst();
}

void ManagerSprite::InitInstance() {
  if (!collectionInst && Collection()) collectionInst = collection->inst();
}

void ManagerSprite::SetSprite(int newSpriteId) {
  InitInstance();
  if (newSpriteId == _spriteId || !collectionInst || collectionInst->spriteDefinitions.empty()) return;
  // With five sprites, 9 becomes 4 and -2 becomes 0. The empty list was ruled out above, since its
  // upper bound would be -1.
  _spriteId = std::clamp(newSpriteId, 0, static_cast<int>(collectionInst->spriteDefinitions.size()) - 1);
  SpriteChanged.Raise(*this);
}

bool ManagerSprite::SetSprite(std::string_view spriteName) {
  const int index = Collection() ? collection->GetSpriteIdByName(spriteName, -1) : -1;
  if (index != -1) SetSprite(index);
  return index != -1;
}

const SpriteDefinition* ManagerSprite::Selected() {
  InitInstance();
  // The index may come straight from the described fields, without the clamping of SetSprite, so
  // it is checked here.
  if (!collectionInst || _spriteId < 0 || _spriteId >= std::ssize(collectionInst->spriteDefinitions)) return nullptr;
  return &collectionInst->spriteDefinitions[static_cast<std::size_t>(_spriteId)];
}

void DataSprite::Paint() {
  const SpriteDefinition* selected = Selected();
  Image* image = Get<Image>();
  // A definition with an empty sprite leaves the image as it was.
  if (image && selected && !selected->sprite.empty()) image->SetSprite(selected->sprite);
}

bool SetIcon(SceneObject& icon, std::string_view spriteName) {
  DataSprite& sprite = icon.GetOrAdd<DataSprite>();
  if (!sprite.SetSprite(spriteName)) {
    Log::Warning("The icon \"{}\" is missing.", spriteName);
    return false;
  }
  sprite.Paint();
  return true;
}

}  // namespace Marbeck::ScriptsUI
