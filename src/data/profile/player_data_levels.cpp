// The profile's lists that hold an entry for each story level.
#include <algorithm>

#include "data/profile/player_data.h"
#include "data/tables/level_data.h"
#include "platform/core/log.h"

namespace Marbeck::ScriptsData {
namespace {

using MissionLists = std::vector<std::vector<int>>;

// Length of the zero-filled lists that the two delete methods write. It is no upper limit:
// SetLevelEntry can grow a list up to kHighestStorableLevel.
constexpr int kStoryLevelCount = 40;
/// A level number may come from a damaged profile; this keeps it from growing a list without bound.
constexpr int kHighestStorableLevel = 1000;
/// Stands in the mission list for a level on which nothing was completed.
constexpr int kNoMission = 0;

// Must come before GrowTo, which resizes to the level and subscripts with level - 1 without a
// check of its own.
bool CanStore(int level) {
  const bool inRange = level >= 1 && level <= kHighestStorableLevel;
  if (!inRange) Log::Warning("[PlayerData] Nothing is stored for level {}.", level);
  return inRange;
}

// Levels count from 1, so level 3 reads list[2]. Level 0 or one past the end gives T's empty
// value: 0 for numbers, no missions for a mission list.
template <typename T>
T EntryOrZero(const std::vector<T>& list, int level) {
  return level >= 1 && level <= std::ssize(list) ? list[level - 1] : T{};
}

// Needs a level of at least 1. A list of 2 grown to level 5 gets empty entries for levels 3 to 5
// and yields list[4]; a longer list keeps its length.
template <typename T>
T& GrowTo(std::vector<T>& list, int level) {
  if (std::ssize(list) < level) list.resize(level);
  return list[level - 1];
}

// Reads "1*2|0|3" as {1, 2}, {} and {3}. One entry that doesn't parse rejects the whole text, and
// Read then falls back to the template's value.
std::optional<MissionLists> ParseMissionLists(const Json& value) {
  if (!value.IsString()) return std::nullopt;
  MissionLists levels;
  for (const auto& entry : ConvertTool::StringToAnyTypeArray<std::string>(value.AsString(), '|')) {
    auto missions = ConvertTool::TryStringToAnyTypeArray<int>(entry, '*');
    if (!missions) return std::nullopt;
    std::erase(*missions, kNoMission);
    levels.push_back(*std::move(missions));
  }
  return levels;
}

// The 0 keeps an empty level's place between the separators, so later levels don't shift when the
// text is read back.
std::string MissionEntry(const std::vector<int>& missions) {
  return missions.empty() ? std::to_string(kNoMission) : ConvertTool::AnyTypeArrayToString(missions, "*");
}

}  // namespace

// The inner max keeps the upper bound at 1 for an empty table, since std::clamp is undefined when
// the bounds cross. With 40 rows, a stored 57 gives 40.
int PlayerData::GetCurrentChallengeLevel() {
  return std::clamp(ReadInt("CurrentChallengeLevel"), 1, std::max(1, LevelData::Instance().GetDataRow()));
}

int PlayerData::LevelEntry(ProfileKey list, int level) {
  return EntryOrZero(ReadList<int>(list), level);
}

void PlayerData::SetLevelEntry(ProfileKey list, int level, int value) {
  if (!CanStore(level)) return;
  auto values = ReadList<int>(list);
  GrowTo(values, level) = value;
  WriteList(list, values);
}

// The sum is made in 64 bits, so it can't overflow before SaturateToInt narrows it.
void PlayerData::AddToSelectedLevel(ProfileKey list, int amount) {
  const int level = GetSelectedLevel();
  SetLevelEntry(list, level, SaturateToInt(std::int64_t{LevelEntry(list, level)} + amount));
}

bool PlayerData::GetLevelMissionState(int level, int missionId) {
  return std::ranges::count(EntryOrZero(Read("LevelMissionState", ParseMissionLists), level), missionId) > 0;
}

// Only adds missions, skipping ids already present, and then rewrites all levels. The reference
// points into levels, which must not be resized while it is in use.
void PlayerData::SetLevelMissionState(int level, const std::vector<int>& missionIds) {
  if (!CanStore(level)) return;
  MissionLists levels = Read("LevelMissionState", ParseMissionLists);
  std::vector<int>& completed = GrowTo(levels, level);
  for (const int id : missionIds) {
    if (std::ranges::count(completed, id) == 0) completed.push_back(id);
  }
  std::vector<std::string> entries;
  std::ranges::transform(levels, std::back_inserter(entries), MissionEntry);
  SetLevelMissionState(entries);
}

// Pads both gift lists for the earlier levels, not just the one being set.
void PlayerData::SetLevelGiftState(ProfileKey list, int level, bool state) {
  if (!CanStore(level)) return;
  for (int earlier = 1; earlier < level; ++earlier) AddZhiBaoMiZangDataItem(earlier);
  SetLevelEntry(list, level, state ? 1 : 0);
}

// Appends at most one 0 to each list, at its end rather than at the given level: length 1 with
// level 5 becomes 2. Calling it for levels 1, 2, 3 in turn fills the gaps.
void PlayerData::AddZhiBaoMiZangDataItem(int level) {
  for (const char* list : {"YizeGiftGetedState", "PassGameGiftGetedState"}) {
    const int length = static_cast<int>(ReadList<int>(list).size());
    if (length < level) SetLevelEntry(list, length + 1, 0);
  }
}

void PlayerData::DeleteLevelGiftState() {
  WriteList("YizeGiftGetedState", std::vector<int>(kStoryLevelCount));
}

void PlayerData::DeleteEndLevelGiftState() {
  WriteList("PassGameGiftGetedState", std::vector<int>(kStoryLevelCount));
}

}  // namespace Marbeck::ScriptsData
