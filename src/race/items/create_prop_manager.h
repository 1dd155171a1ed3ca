#pragma once

#include <deque>
#include <string>
#include <vector>

#include "data/namespaces.h"
#include "data/tables/track_data.h"
#include "platform/core/component.h"

namespace Marbeck::Platform {
class ObjectPool;
}

namespace Marbeck::ScriptsGameScene {

class GroupItem;

/// Lays the race's item groups ahead of the player, and takes their items back once they are well behind.
class CreatePropManager : public Component, public Registered<CreatePropManager> {
 public:
  /// Where the list of groups comes from: the selected race, or for a trial the template's list, its level or the
  /// endless run.
  enum class State { Run, TestList, TestLevel, TestWujing };

  void Describe(Fields& fields) override;

  /// Lays the bonus group just ahead, unless one was laid a moment ago.
  void InsertGruop();

  /// The items that are out of the pool, taken ones included.
  const std::vector<ItemContentStru>& SpawnedItems() const { return usingItemContentList_; }

 private:
  void OnCreated() override { RegisterInstance(); }
  void OnFirstFrame() override;
  void OnFrame() override;

  void LayNextGroup();
  /// Makes the group's object and gives its items, placed from `start` on.
  std::vector<ItemContentStru> OpenGroup(int groupId, float start);
  void SpawnItems();
  void Spawn(ItemContentStru item);
  void RecycleItems();
  void Recycle(const ItemContentStru& item);
  void RecycleOldestGroup();

  State runState_ = State::Run;
  int curLevel_ = 1;
  bool isWuJingModel_ = false;
  std::vector<std::string> itemGroupIDList_;
  std::size_t idListIndex_ = 0;

  Handle<ObjectPool> itemPool_;
  /// Laid but not yet spawned, next first.
  std::deque<ItemContentStru> itemContentList_;
  std::vector<ItemContentStru> usingItemContentList_;
  /// Oldest first.
  std::deque<Handle<GroupItem>> groupList_;
  float propGroupTotalLen_ = 0;
  float preInsertGroupLen_ = 0;
  int updateCheckCount_ = 0;
};

}  // namespace Marbeck::ScriptsGameScene
