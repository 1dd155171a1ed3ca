/*
 * Holds the settings as one JSON value in memory, loaded at construction and changed there by the
 * setters. Save writes it back whole, and only when its text differs from the last text known to
 * be stored.
 */
#include "platform/storage/preferences.h"

#include "platform/storage/data_folder.h"

namespace Marbeck::Platform {
namespace {

constexpr std::string_view kFileName = "Preferences.json";

}  // namespace

Preferences::Preferences() {
  // A file that can't be read or parsed leaves the default value, so the getters start from their
  // fallbacks.
  if (DataFolder::Exists(kFileName)) values_ = Json::Parse(DataFolder::Read(kFileName).value_or("")).value_or(Json());
  // Dumped again rather than kept as read, so that mere differences in layout don't count as a
  // change.
  savedText_ = values_.Dump();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  return values_[key].IsInt() ? values_[key].AsInt() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  return values_[key].AsFloat(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return values_[key].IsString() ? values_[key].AsString() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
  values_.Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
  values_.Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  values_.Set(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
  values_.Erase(key);
}

void Preferences::Save() {
  std::string text = values_.Dump();
  // The saved text moves on only after a successful write, so a failed Save is tried again by the
  // next one.
  if (text != savedText_ && DataFolder::Replace(kFileName, text)) savedText_ = std::move(text);
}

}  // namespace Marbeck::Platform
