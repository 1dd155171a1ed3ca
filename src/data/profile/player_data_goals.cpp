// The profile's lists that hold an entry for each achievement chain, daily mission or level-clear reward.
#include "data/profile/player_data.h"
#include "data/profile/profile_observer.h"
#include "platform/core/log.h"

namespace Marbeck::ScriptsData {
namespace {

// The sign is tested before the cast, because a negative int turned into std::size_t becomes a
// huge number. With size 3, indexes 0 to 2 pass and -1 and 3 don't; an empty list accepts no
// index.
bool InRange(int index, std::size_t size) {
  return index >= 0 && static_cast<std::size_t>(index) < size;
}

// Callers test the result before they subscript; the accessor's name only tells the log which call
// was refused.
bool CheckClearanceIndex(const std::vector<int>& values, int index, std::string_view accessor) {
  if (!InRange(index, values.size())) Log::Error("{} index is error", accessor);
  return InRange(index, values.size());
}

}  // namespace

bool PlayerData::CheckIndex(int index, std::size_t size) {
  if (!InRange(index, size)) Log::Info("Error Index !");
  return InRange(index, size);
}

// WriteList changes the profile in memory only; reaching the file takes a separate save. The list
// is stored before the achievement bookkeeping hears of it.
void PlayerData::SetAchievementIds(const std::vector<int>& values) {
  WriteList({"Achievement", "Ids"}, values);
  Service<ProfileAchievements>().RefreshIds(values);
}

void PlayerData::SetAchievementAreadyIsGet(const std::vector<int>& values) {
  WriteList({"Achievement", "AlreadyIsGet"}, values);
  Service<ProfileAchievements>().RefreshAlreadyDone(values);
}

void PlayerData::SetDailyMissionCurNum(const std::vector<int>& values) {
  WriteList({"DailyMission", "CurNum"}, values);
  DailyMissionStateChangeEvent.Raise(values);
}

void PlayerData::SetDailyMissionState(const std::vector<int>& values) {
  WriteList({"DailyMission", "State"}, values);
  DailyMissionStateChangeEvent.Raise(values);
}

// The list is fetched once, so the check and the subscript see the same copy. A refused index
// gives 0, which a caller can't tell from a stored 0.
int PlayerData::GetClearanceRedState(int index) {
  const auto states = GetClearanceRedState();
  return CheckClearanceIndex(states, index, "GetClearanceRedState") ? states[index] : 0;
}

// Changes a copy and passes the whole list to the overload that stores it. The list never grows
// here: an index equal to its length is refused and nothing is set.
void PlayerData::SetClearanceRedState(int index, int value) {
  auto states = GetClearanceRedState();
  if (!CheckClearanceIndex(states, index, "SetClearanceRedState")) return;
  states[index] = value;
  SetClearanceRedState(states);
}

int PlayerData::GetClearanceRedAlreadyIsGet(int index) {
  const auto claimed = GetClearanceRedAlreadyIsGet();
  return CheckClearanceIndex(claimed, index, "GetClearanceRedAlreadyIsGet") ? claimed[index] : 0;
}

void PlayerData::SetClearanceRedAlreadyIsGet(int index, int value) {
  auto claimed = GetClearanceRedAlreadyIsGet();
  if (!CheckClearanceIndex(claimed, index, "SetClearanceRedAlreadyIsGet")) return;
  claimed[index] = value;
  SetClearanceRedAlreadyIsGet(claimed);
}

}  // namespace Marbeck::ScriptsData
