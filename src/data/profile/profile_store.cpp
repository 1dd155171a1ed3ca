#include "data/profile/profile_store.h"

#include "data/profile/profile_observer.h"
#include "data/tools/des_code.h"
#include "data/tools/file_tool.h"
#include "data/tools/json_defaults.h"
#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/storage/data_folder.h"
#include "platform/text/date_time.h"
#include "platform/text/json_tree.h"
#include "platform/text/strings.h"

namespace Marbeck::ScriptsData {
namespace {

// Kept in the file only, so that no upload carries it: the account exactly as the back end confirmed it, since a back
// end may tell addresses apart by case.
constexpr std::string_view kOwnerMember = "Owner";
// Where files that the game wrote before named their account, lower-cased.
constexpr std::string_view kLowerCasedOwnerMember = "OwnerAccount";
constexpr std::string_view kDeviceNotesMember = "DeviceNotes";

// A file system's longest name, and the longest that the folder adds to a save file's name: a set-aside copy's.
constexpr std::size_t kLongestName = 255;
constexpr std::size_t kLongestSuffix = std::string_view(".of_0123456789abcdef").size();
constexpr std::size_t kLongestDataFileName = kLongestName - kLongestSuffix;

std::string DigestOf(std::string_view text) {
  return fmt::format("{:016x}", Fnv1a(text));
}

/// The account's bytes in hexadecimal, which named set-aside copies before: too long for long addresses.
std::string HexOf(std::string_view account) {
  std::string hex;
  for (const char c : account) hex += fmt::format("{:02x}", static_cast<unsigned char>(c));
  return hex;
}

Json ObjectOrEmpty(std::string_view text) {
  Json parsed = JsonTree::Read(text);
  return parsed.IsObject() ? parsed : Json::MakeObject();
}

/// Makes a converter of a text parser.
template <auto kParse>
auto FromText(const Json& value) {
  return kParse(JsonTree::TextOf(value));
}

}  // namespace

std::string ProfileStore::GetDataFileNameForAccount(std::string_view account) {
  if (account.empty()) return std::string(DefaultDataFileName);
  const std::string name = std::string(AccountDataFilePrefix) + SanitizeAccountForFileName(account);
  if (name.size() <= kLongestDataFileName) return name;
  // The digest keeps apart the accounts that differ after the cut.
  const std::string digest = DigestOf(ToLower(account));
  return fmt::format("{}_{}", std::string_view(name).substr(0, kLongestDataFileName - digest.size() - 1), digest);
}

std::string ProfileStore::SanitizeAccountForFileName(std::string_view account) {
  return UnderscoreSymbols(ToLower(account));
}

std::string ProfileStore::GetDefaultDataTemplateText() {
  return Assets::ReadText("Data/PlayerData").value_or("{}");
}

void ProfileStore::InitData(std::string_view fileName, std::string_view account) {
  DataFileName = fileName;
  owner_ = account;
  deviceNotes_ = Json::MakeObject();
  const std::string templateText = GetDefaultDataTemplateText();
  originalFileJsonData = ObjectOrEmpty(templateText);
  if (FileTool::IsFileExists(DataFileName) && TakeFile()) return;
  if (TakeBackSetAsideCopy()) return;
  // The copies go first: a file of defaults that still counted as grown out of them would be uploaded over them.
  Service<ProfileAccount>().SaveFileReset(owner_);
  jsonData = originalFileJsonData;
  DesCode::WriteFile(DataFileName, owner_.empty() ? templateText : FileText());
}

bool ProfileStore::IsOpenFor(std::string_view account) const {
  return DataFileName == GetDataFileNameForAccount(account) && owner_ == account;
}

/// Several accounts can share a file name. A file from before files named their account belongs to whoever opens it
/// first.
bool ProfileStore::TakeFile() {
  Json stored = JsonTree::Read(DesCode::ReadFile(DataFileName).value_or(""));
  if (!stored.IsObject()) {
    DataFolder::SetAside(DataFileName);
    return false;
  }
  const Json* owner = stored.Find(kOwnerMember);
  const Json* lowerCasedOwner = stored.Find(kLowerCasedOwnerMember);
  if (owner ? *owner != Json(owner_) : lowerCasedOwner && *lowerCasedOwner != Json(ToLower(owner_))) {
    SetAsideForItsOwner(JsonTree::TextOf(owner ? *owner : *lowerCasedOwner));
    return false;
  }
  const bool claimed = !owner && !owner_.empty();
  stored.Erase(kOwnerMember);
  stored.Erase(kLowerCasedOwnerMember);
  TakeDeviceNotes(stored);
  jsonData = std::move(stored);
  if (!claimed) return true;
  // The copies go first: a file that named its account before it had them would never get them.
  Service<ProfileAccount>().SaveFileClaimed(DataFileName, owner_);
  SaveLocalDataOnly();
  return true;
}

// One copy for each account, the latest: accounts that take turns on one device would otherwise pile copies up.
void ProfileStore::SetAsideForItsOwner(std::string_view owner) {
  const std::string aside = SetAsideName(owner);
  Log::Warning("[PlayerData] {} belongs to another account and is kept as {}.", DataFileName, aside);
  DataFolder::Rename(DataFileName, aside);
}

/// The account's progress that another account's turn set aside is its file again, and counts as grown out of the same
/// cloud copies as before. Copies set aside by earlier versions, or from files that named their account lower-cased,
/// are looked for too; one that turns out to be another account's is set aside for it again.
bool ProfileStore::TakeBackSetAsideCopy() {
  if (owner_.empty()) return false;
  const std::string lowerCased = ToLower(owner_);
  for (const std::string& aside :
       {SetAsideName(owner_), SetAsideName(lowerCased), fmt::format("{}.of_{}", DataFileName, HexOf(lowerCased))}) {
    if (FileTool::IsFileExists(DataFileName) || !FileTool::IsFileExists(aside)) continue;
    Log::Info("[PlayerData] Taking back {} as {}.", aside, DataFileName);
    // One step, so that a kill leaves the copy either set aside or in place.
    if (DataFolder::Rename(aside, DataFileName) && TakeFile()) return true;
  }
  return false;
}

std::string ProfileStore::SetAsideName(std::string_view owner) const {
  return fmt::format("{}.of_{}", DataFileName, DigestOf(owner));
}

void ProfileStore::TakeDeviceNotes(Json& stored) {
  const Json* notes = stored.Find(kDeviceNotesMember);
  deviceNotes_ = notes && notes->IsObject() ? *notes : Json::MakeObject();
  stored.Erase(kDeviceNotesMember);
}

std::string ProfileStore::FileText() {
  const bool hasNotes = !deviceNotes_.Members().empty();
  if (owner_.empty() && !hasNotes) return ExportJson();
  if (!owner_.empty()) jsonData.Set(kOwnerMember, owner_);
  if (hasNotes) jsonData.Set(kDeviceNotesMember, deviceNotes_);
  std::string text = ExportJson();
  jsonData.Erase(kOwnerMember);
  jsonData.Erase(kDeviceNotesMember);
  return text;
}

void ProfileStore::Adopt(Json profile) {
  jsonData = std::move(profile);
  MergeMissingDefaults(jsonData, originalFileJsonData);
}

Json ProfileStore::GetProperty(std::string_view keyName) {
  return Value(keyName);
}

Json ProfileStore::GetProperty(std::string_view keyName, std::string_view secondKeyName) {
  return Value({keyName, secondKeyName});
}

void ProfileStore::SetProperty(std::string_view keyName, Json value) {
  Write(keyName, std::move(value));
}

void ProfileStore::SetProperty(std::string_view keyName, std::string_view secondKeyName, Json value) {
  Write({keyName, secondKeyName}, std::move(value));
}

void ProfileStore::SaveLocalDataOnly() {
  if (heldSaves_ > 0) {
    isSaveAsked_ = true;
    isSaved_ = false;
    return;
  }
  isSaved_ = DesCode::WriteFile(DataFileName, FileText());
}

// An upload carries only what the file holds, so that a copy from the cloud is never ahead of the disk.
void ProfileStore::SaveData() {
  if (heldSaves_ > 0) {
    isSaveAsked_ = isUploadAsked_ = true;
    return;
  }
  SaveLocalDataOnly();
  if (isSaved_) Service<ProfileAccount>().QueueSaveCurrentPlayerData();
}

std::shared_ptr<void> ProfileStore::HoldSaves() {
  ++heldSaves_;
  return std::shared_ptr<void>(nullptr, [this](void*) {
    if (--heldSaves_ > 0 || !std::exchange(isSaveAsked_, false)) return;
    const bool isFlushAsked = std::exchange(isFlushAsked_, false);
    if (std::exchange(isUploadAsked_, false)) return PersistDataChange(isFlushAsked);
    SaveLocalDataOnly();
  });
}

void ProfileStore::PersistDataChange(bool flushCloudSave) {
  if (heldSaves_ > 0) isFlushAsked_ = isFlushAsked_ || flushCloudSave;
  SaveData();
  if (flushCloudSave && heldSaves_ == 0 && isSaved_) Service<ProfileAccount>().FlushSaveCurrentPlayerData();
}

std::string ProfileStore::ExportJson() const {
  return JsonTree::Write(jsonData);
}

int ProfileStore::ReadInt(ProfileKey key) {
  return Read<int>(key, [](const Json& value) { return value.IsInt() ? std::optional(value.AsInt()) : std::nullopt; });
}

bool ProfileStore::ReadBool(ProfileKey key) {
  return Read<bool>(key,
                    [](const Json& value) { return value.IsBool() ? std::optional(value.AsBool()) : std::nullopt; });
}

std::string ProfileStore::ReadText(ProfileKey key) {
  return Read<std::string>(
      key, [](const Json& value) { return value.IsString() ? std::optional(value.AsString()) : std::nullopt; });
}

int ProfileStore::ParsedInt(ProfileKey key) {
  return Read<int>(key, FromText<ParseInt>);
}

bool ProfileStore::ParsedBool(ProfileKey key) {
  return Read<bool>(key, FromText<ParseBool>);
}

float ProfileStore::ParsedFloat(ProfileKey key) {
  return Read<float>(key, FromText<ParseFloat>);
}

std::int64_t ProfileStore::ParsedTicks(ProfileKey key) {
  return Read<std::int64_t>(key, FromText<ParseInt64>);
}

template <typename T>
std::vector<T> ProfileStore::ReadList(ProfileKey key) {
  return Read<std::vector<T>>(key, [](const Json& value) {
    return value.IsString() ? ConvertTool::TryStringToAnyTypeArray<T>(value.AsString(), '|') : std::nullopt;
  });
}

template std::vector<int> ProfileStore::ReadList(ProfileKey);
template std::vector<float> ProfileStore::ReadList(ProfileKey);
template std::vector<std::string> ProfileStore::ReadList(ProfileKey);

void ProfileStore::Write(ProfileKey key, Json value) {
  ParentOf(key).Set(key.Last(), std::move(value));
}

void ProfileStore::WriteText(ProfileKey key, std::string_view text) {
  Write(key, text);
}

void ProfileStore::WriteBoolText(ProfileKey key, bool state) {
  Write(key, FormatBool(state));
}

void ProfileStore::WriteTicks(ProfileKey key, std::int64_t ticks) {
  Write(key, std::to_string(ticks));
}

void ProfileStore::WriteNow(ProfileKey key) {
  Write(key, DateTime::Now().ToString());
}

const Json& ProfileStore::Value(ProfileKey key) {
  Json& parent = ParentOf(key);
  if (const Json* value = parent.Find(key.Last())) return *value;
  const Json& fallback = Default(key);
  return fallback.IsNull() ? fallback : parent.Set(key.Last(), fallback);
}

const Json& ProfileStore::Default(ProfileKey key) const {
  const Json& top = originalFileJsonData[key.name];
  return key.member ? top[*key.member] : top;
}

const Json& ProfileStore::Repair(ProfileKey key) {
  Log::Warning("[PlayerData] {}{}{} holds no usable value. Using the default.", key.name, key.member ? "." : "",
               key.member.value_or(""));
  return ParentOf(key).Set(key.Last(), Default(key));
}

Json& ProfileStore::ParentOf(ProfileKey key) {
  if (!key.member) return jsonData;
  if (!jsonData[key.name].IsObject()) Repair(key.name);
  return *jsonData.Find(key.name);
}

}  // namespace Marbeck::ScriptsData
