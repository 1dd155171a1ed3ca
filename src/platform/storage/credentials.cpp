/*
 * Keeps all entries as one JSON object in memory: the constructor loads it, the accessors work on
 * that copy, and Commit writes it out whole. Changes that are not committed are lost with the
 * object.
 */
#include "platform/storage/credentials.h"

#include "platform/core/runtime.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/keyring.h"
#include "platform/storage/seal.h"

namespace Marbeck::Platform {
namespace {

constexpr std::string_view kFileName = "Credentials.sealed";

bool MayUseKeyring() {
  return !Runtime::Current().Options().selfContained;
}

/// The file exists only while the keyring has missed the last commit, so it is the newer of the two.
std::optional<std::string> LoadStored() {
  if (!DataFolder::Exists(kFileName)) return MayUseKeyring() ? Keyring::Load(DataFolder::Path()) : std::nullopt;
  // A file that can't be read counts as empty text, which is too short to unseal, so it is set
  // aside like a damaged one.
  auto text = Unseal(DataFolder::Read(kFileName).value_or(""));
  if (!text) DataFolder::SetAside(kFileName);
  return text;
}

}  // namespace

Credentials::Credentials() : entries_(Json::Parse(LoadStored().value_or("")).value_or(Json::MakeObject())) {}

std::string Credentials::Get(std::string_view key) const {
  return entries_[key].AsString();
}

void Credentials::Set(std::string_view key, std::string_view value) {
  entries_.Set(key, value);
}

void Credentials::Delete(std::string_view key) {
  entries_.Erase(key);
}

bool Credentials::Commit() {
  const std::string text = entries_.Dump();
  if (MayUseKeyring() && Keyring::Store(DataFolder::Path(), text)) {
    // A file left here would hide the newer keyring entry at the next start, because LoadStored
    // looks for the file first.
    DataFolder::Remove(kFileName);
    return true;
  }
  const auto sealed = Seal(text);
  return sealed && DataFolder::Replace(kFileName, *sealed);
}

}  // namespace Marbeck::Platform
