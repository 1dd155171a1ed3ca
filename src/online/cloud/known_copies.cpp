#include "online/cloud/known_copies.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/json.h"
#include "platform/core/service.h"
#include "platform/storage/preferences.h"
#include "platform/text/strings.h"

namespace Marbeck::ScriptsPublic {
namespace {

constexpr std::string_view kKeyPrefix = "VelmoraUserData.CopiesOf.";
// Where the fingerprints were kept while accounts that share a save file name shared them too.
constexpr std::string_view kFileKeyPrefix = "VelmoraUserData.KnownCopies.";
// An upload that was given up on may still be carried out by the server after a later one.
constexpr std::size_t kStragglersKept = 16;

std::string KeyFor(std::string_view account) {
  return fmt::format("{}{}", kKeyPrefix, account);
}

/// The same text however a server orders the members or spells the numbers.
std::string Canonical(const Json& value) {
  if (value.IsNumber()) {
    const bool whole = value.AsDouble() == value.AsInt();
    return whole ? fmt::to_string(value.AsInt()) : fmt::to_string(value.AsFloat());
  }
  std::vector<std::string> parts;
  for (const Json& item : value.Items()) parts.push_back(Canonical(item));
  for (const auto& [name, member] : value.Members()) parts.push_back(Json(name).Dump() + Canonical(member));
  if (value.IsObject()) std::ranges::sort(parts);
  return parts.empty() ? value.Dump() : fmt::format("({})", fmt::join(parts, ","));
}

}  // namespace

KnownCopies::KnownCopies(std::string account) : account_(std::move(account)), key_(KeyFor(account_)) {
  const std::string stored = Service<Preferences>().GetString(key_);
  const auto fingerprints = Split(stored, '|');
  lastRead_ = fingerprints.front();
  sent_.assign(fingerprints.begin() + 1, fingerprints.end());
}

void KnownCopies::Forget(std::string_view account) {
  Service<Preferences>().DeleteKey(KeyFor(account));
  Service<Preferences>().Save();
}

// Older versions kept them under the file's name, and later under the account lower-cased.
void KnownCopies::TakeOver(std::string_view dataFileName, std::string_view account) {
  auto& preferences = Service<Preferences>();
  const std::string key = KeyFor(account);
  for (const std::string& olderKey : {fmt::format("{}{}", kFileKeyPrefix, dataFileName), KeyFor(ToLower(account))}) {
    const std::string stored = preferences.GetString(olderKey);
    if (olderKey == key || stored.empty()) continue;
    preferences.SetString(key, stored);
    preferences.DeleteKey(olderKey);
    preferences.Save();
    return;
  }
}

bool KnownCopies::Contains(const Json& copy) const {
  const std::string fingerprint = Fingerprint(copy);
  return fingerprint == lastRead_ || std::ranges::count(sent_, fingerprint) > 0;
}

void KnownCopies::NoteSending(const Json& copy) {
  if (Contains(copy)) return;
  sent_.push_back(Fingerprint(copy));
  Save();
}

void KnownCopies::NoteRead(const Json& copy) {
  lastRead_ = Fingerprint(copy);
  std::erase(sent_, lastRead_);
  if (sent_.size() > kStragglersKept) sent_.erase(sent_.begin(), sent_.end() - kStragglersKept);
  Save();
}

// The fingerprints taken over from a save file's name may be other accounts' too, so the account is part of each. It is
// lower-cased as it always was, so that the fingerprints stored before still count.
std::string KnownCopies::Fingerprint(const Json& copy) const {
  return fmt::format("{:016x}", Fnv1a(ToLower(account_) + Canonical(copy)));
}

void KnownCopies::Save() const {
  std::string stored = lastRead_;
  for (const std::string& fingerprint : sent_) stored += '|' + fingerprint;
  Service<Preferences>().SetString(key_, stored);
  Service<Preferences>().Save();
}

}  // namespace Marbeck::ScriptsPublic
