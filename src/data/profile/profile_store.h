#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tools/convert_tool.h"
#include "platform/core/json.h"

namespace Marbeck::ScriptsData {

/// Names a top-level value of the profile, or a member of one of its nested objects.
struct ProfileKey {
  ProfileKey(const char* keyName) : name(keyName) {}
  ProfileKey(std::string_view keyName) : name(keyName) {}
  ProfileKey(std::string_view keyName, std::string_view secondKeyName) : name(keyName), member(secondKeyName) {}

  std::string_view Last() const { return member.value_or(name); }

  std::string_view name;
  std::optional<std::string_view> member;
};

/// The profile as one JSON object: its enciphered file, its defaults, and reads that survive damaged values.
class ProfileStore {
 public:
  static constexpr std::string_view DefaultDataFileName = "PlayerData";
  static constexpr std::string_view AccountDataFilePrefix = "PlayerData_";

  static std::string GetDataFileNameForAccount(std::string_view account);
  static std::string SanitizeAccountForFileName(std::string_view account);
  static std::string GetDefaultDataTemplateText();

  /// Loads the account's file. One that is missing is made from the template; one that can't be read, or that belongs
  /// to another account, is first set aside.
  void InitData(std::string_view fileName, std::string_view account = {});
  const std::string& GetDataFileName() const { return DataFileName; }
  bool IsOpenFor(std::string_view account) const;

  // A missing value is filled in from the template; one that the template lacks too is null.
  Json GetProperty(std::string_view keyName);
  Json GetProperty(std::string_view keyName, std::string_view secondKeyName);
  void SetProperty(std::string_view keyName, Json value);
  void SetProperty(std::string_view keyName, std::string_view secondKeyName, Json value);

  void SaveLocalDataOnly();
  /// Saves and asks for an upload soon.
  void SaveData();
  /// While the returned guard lives, saves only wait; when it goes, the profile is saved once if any was asked for.
  /// The changes made meanwhile then reach the file in one write, or none of them does.
  [[nodiscard]] std::shared_ptr<void> HoldSaves();
  /// The last save reached the file.
  bool IsSaved() const { return isSaved_; }
  /// Saves and, when asked to, starts the upload at once.
  void PersistDataChange(bool flushCloudSave = false);
  std::string ExportJson() const;
  /// Notes kept in the account's file beside the profile, written with it but never uploaded or replaced by a copy
  /// from elsewhere: what must reach the disk in the same write as the progress it goes with. An object.
  Json& DeviceNotes() { return deviceNotes_; }

 protected:
  /// Takes a JSON object as the live profile and fills its gaps from the template.
  void Adopt(Json profile);

  // A value of the wrong kind is logged and replaced by the template's. The parsed kinds accept text as well.
  int ReadInt(ProfileKey key);
  bool ReadBool(ProfileKey key);
  std::string ReadText(ProfileKey key);
  int ParsedInt(ProfileKey key);
  bool ParsedBool(ProfileKey key);
  float ParsedFloat(ProfileKey key);
  std::int64_t ParsedTicks(ProfileKey key);
  template <typename T>
  std::vector<T> ReadList(ProfileKey key);

  /// Reads through `convert`, which gives nothing for a value that it can't use.
  template <typename T>
  T Read(ProfileKey key, std::optional<T> (*convert)(const Json&)) {
    if (auto value = convert(Value(key))) return *std::move(value);
    return convert(Repair(key)).value_or(T{});
  }

  void Write(ProfileKey key, Json value);
  void WriteText(ProfileKey key, std::string_view text);
  void WriteBoolText(ProfileKey key, bool state);
  void WriteTicks(ProfileKey key, std::int64_t ticks);
  void WriteNow(ProfileKey key);

  template <typename T>
  void WriteList(ProfileKey key, const std::vector<T>& values) {
    WriteText(key, ConvertTool::AnyTypeArrayToString(values, "|"));
  }

 private:
  const Json& Value(ProfileKey key);
  const Json& Default(ProfileKey key) const;
  const Json& Repair(ProfileKey key);
  /// The object that holds the key; a nested one that is missing or damaged is restored first.
  Json& ParentOf(ProfileKey key);
  bool TakeFile();
  void TakeDeviceNotes(Json& stored);
  void SetAsideForItsOwner(std::string_view owner);
  bool TakeBackSetAsideCopy();
  std::string SetAsideName(std::string_view owner) const;
  std::string FileText();

  std::string DataFileName;
  /// The account that the file belongs to; empty for the guest.
  std::string owner_;
  Json jsonData;
  Json originalFileJsonData;
  Json deviceNotes_ = Json::MakeObject();
  int heldSaves_ = 0;
  bool isSaveAsked_ = false;
  bool isUploadAsked_ = false;
  bool isFlushAsked_ = false;
  bool isSaved_ = true;
};

}  // namespace Marbeck::ScriptsData
