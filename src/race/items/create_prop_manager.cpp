/*
 * Streams item groups along the road in two stages: a group's items are first queued with absolute
 * distances, then become pooled scene objects once the player is near enough. One frame in six
 * runs a pass that lays, spawns and recycles, measured against the player's `moveLen`. A spawned
 * item moves from `itemContentList_` to `usingItemContentList_` and hangs under its group's
 * object, so a group without children can be destroyed. `InsertGruop` works outside the passes and
 * feeds the same queue.
 */
#include "race/items/create_prop_manager.h"

#include "data/profile/player_data.h"
#include "data/tables/game_level_data.h"
#include "data/tables/wu_jing_data.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object_pool.h"
#include "platform/core/scene.h"
#include "platform/text/numbers.h"
#include "race/cars/normal_car_control.h"
#include "race/cars/player_car_control.h"
#include "race/items/group_item.h"
#include "race/items/item_other_info.h"
#include "race/items/normal_car_item.h"
#include "race/road/road_path_manager.h"

namespace Marbeck::ScriptsGameScene {
namespace {

constexpr int kFramesPerPass = 6;
constexpr int kMaxSpawnsPerPass = 11;
constexpr std::size_t kGroupsKept = 2;

// Metres from the player.
constexpr float kLayAhead = 1000;
constexpr float kSpawnAhead = 900;
constexpr float kRecycleBehind = 200;
constexpr float kBonusAhead = 100;

constexpr int kInsertId = 5000;
constexpr float kMinBonusSpacing = 200;

float PlayerDistance() {
  return PlayerCarControl::Instance()->carMove->moveLen;
}

CarMove& TrafficOf(const ItemContentStru& item) {
  return *item.selfTrans->Get<NormalCarControl>()->carMove;
}

void LogMissingGroup(std::string_view id) {
  Log::Error("Item group '{}' is missing or empty.", id);
}

}  // namespace

void CreatePropManager::Describe(Fields& fields) {
  fields("runState", runState_);
  fields("curLevel", curLevel_);
  fields("itemGroupIDList", itemGroupIDList_);
}

void CreatePropManager::OnFirstFrame() {
  itemPool_ = ObjectPool::Find("ItemPool");
  // Outside `Run` the mode comes from `runState_` alone, and `curLevel_` keeps its described
  // value; `TestList` keeps the described id list too.
  isWuJingModel_ = runState_ == State::Run ? PlayerData::Instance().IsWuJinGameMode() : runState_ == State::TestWujing;
  if (runState_ == State::Run) curLevel_ = PlayerData::Instance().GetSelectedLevel();
  if (runState_ == State::TestList) return;
  itemGroupIDList_ =
      isWuJingModel_ ? WuJingConfigData::Instance().GetIDList() : GameLevelData::Instance().GetGroupIDList(curLevel_);
}

void CreatePropManager::OnFrame() {
  // The first frame has count 0 and runs a pass. The count advances even when the road has no
  // length yet, so a skipped pass is retried six frames later.
  const bool isPassDue = updateCheckCount_ == 0;
  updateCheckCount_ = (updateCheckCount_ + 1) % kFramesPerPass;
  if (!isPassDue || RoadPathManager::Instance()->pathLen <= 0) return;
  // Lays one group at most per pass. With the player at 500 and groups laid up to 1400, 1400 <
  // 1500 holds and the next one is laid.
  if (propGroupTotalLen_ < PlayerDistance() + kLayAhead) LayNextGroup();
  SpawnItems();
  RecycleItems();
  RecycleOldestGroup();
}

void CreatePropManager::LayNextGroup() {
  if (itemGroupIDList_.empty()) return;
  // The first group is the start's, and is not repeated unless it is the only one.
  if (idListIndex_ >= itemGroupIDList_.size()) idListIndex_ = itemGroupIDList_.size() > 1 ? 1 : 0;
  const std::string& id = itemGroupIDList_[idListIndex_];
  if (isWuJingModel_) Log::Info("wujin index {} id {}", idListIndex_, id);

  const std::vector<ItemContentStru> items = OpenGroup(ParseInt(id).value_or(0), propGroupTotalLen_);
  if (items.empty()) {
    LogMissingGroup(id);
    // Erasing moves the next id into this index, so the index stays and the next pass that lays a
    // group tries that id.
    itemGroupIDList_.erase(itemGroupIDList_.begin() + static_cast<std::ptrdiff_t>(idListIndex_));
    return;
  }
  itemContentList_.insert(itemContentList_.end(), items.begin(), items.end());
  // The last item's distance is where the next group starts, so a group's list has to end with its
  // furthest item: start 1400 and a last `pos.z` of 300 give 1700.
  propGroupTotalLen_ = items.back().pathZ;
  ++idListIndex_;
}

void CreatePropManager::InsertGruop() {
  const float distance = PlayerDistance();
  // Zero means that no bonus has been laid. After one at 600, calls are refused until the player
  // reaches 800.
  if (preInsertGroupLen_ > 0 && distance - preInsertGroupLen_ < kMinBonusSpacing) return;
  preInsertGroupLen_ = distance;
  const std::vector<ItemContentStru> items = OpenGroup(kInsertId, distance + kBonusAhead);
  if (items.empty()) return LogMissingGroup(std::to_string(kInsertId));
  // Bonus items go to the front because `SpawnItems` stops at the first item out of reach; queued
  // behind a far item they would have to wait.
  for (const ItemContentStru& item : items) itemContentList_.push_front(item);
}

std::vector<ItemContentStru> CreatePropManager::OpenGroup(int groupId, float start) {
  SceneObject& group = Scene::Create(std::to_string(groupId), &Object());
  // The object is listed before its contents are known, so an empty group leaves a childless
  // object that `RecycleOldestGroup` removes in its turn.
  groupList_.emplace_back(group.Add<GroupItem>());
  std::vector<ItemContentStru> items = ItemGroupData::Instance().GetContentList(groupId);
  for (ItemContentStru& item : items) {
    item.parent = group;
    item.pathZ = start + item.pos.z;
  }
  return items;
}

void CreatePropManager::SpawnItems() {
  const float limit = PlayerDistance() + kSpawnAhead;
  // Eleven queue entries at most are handled per pass, which spreads a dense group over several
  // passes. Entries dropped for want of a parent count as well.
  for (int count = 0; count < kMaxSpawnsPerPass; ++count) {
    if (itemContentList_.empty() || itemContentList_.front().pathZ > limit) return;
    if (itemContentList_.front().parent) Spawn(std::move(itemContentList_.front()));
    itemContentList_.pop_front();
  }
}

void CreatePropManager::Spawn(ItemContentStru item) {
  const RoadPathManager& road = *RoadPathManager::Instance();
  SceneObject* object = itemPool_->Spawn(item.prefabName, road.GetPointByLen(item.pathZ, item.pos.x),
                                         road.GetRotationByLen(item.pathZ, item.pos.x));
  if (!object) return;
  ItemBase* base = object->Get<ItemBase>();
  if (!base) {
    itemPool_->Despawn(*object);
    return Log::Error("'{}' is no track item.", item.prefabName);
  }
  object->SetParent(item.parent);
  ItemOtherInfo::Instance().SetOtherInfoOfTrans(*object, item.otherInfo);
  base->Init();
  NormalCarItem* traffic = object->Get<NormalCarItem>();
  if (traffic) traffic->InitNormalCarPos(item.pathZ, item.pos.x);
  item.isCar = traffic != nullptr;
  item.selfTrans = object;
  usingItemContentList_.push_back(std::move(item));
}

void CreatePropManager::RecycleItems() {
  const float limit = PlayerDistance() - kRecycleBehind;
  std::erase_if(usingItemContentList_, [&](const ItemContentStru& item) {
    if (!item.selfTrans) return true;
    // Traffic drives away from where it was laid, so its own `moveLen` counts. With the player at
    // 1000, a car laid at 500 stays out while it is at 800 or beyond.
    const bool isBehind = (item.isCar ? TrafficOf(item).moveLen : item.pathZ) < limit;
    if (isBehind) Recycle(item);
    return isBehind;
  });
}

void CreatePropManager::Recycle(const ItemContentStru& item) {
  SceneObject& object = *item.selfTrans;
  if (item.isCar) TrafficOf(item).isRunning = false;
  object.Get<ItemBase>()->Reset();
  itemPool_->Despawn(object);
  // Leaving the group's object is what lets `IsEmpty` become true for it.
  object.SetParent(&itemPool_->Object());
}

void CreatePropManager::RecycleOldestGroup() {
  // Only the oldest group is looked at, so one that still has items out holds back those after it.
  if (groupList_.size() <= kGroupsKept || !groupList_.front()->IsEmpty()) return;
  groupList_.front()->Object().Destroy();
  groupList_.pop_front();
}

}  // namespace Marbeck::ScriptsGameScene
