#include "online/cloud/known_copies.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "data/profile/profile_store.h"
#include "platform/core/json.h"
#include "platform/core/service.h"
#include "platform/storage/preferences.h"
#include "platform/text/strings.h"

namespace Marbeck::ScriptsPublic {
namespace {

constexpr std::string_view kKeyPrefix = "VelmoraUserData.KnownCopies.";
// An upload that was given up on may still be carried out by the server after a later one.
constexpr std::size_t kStragglersKept = 16;

std::string KeyFor(std::string_view dataFileName) {
  return fmt::format("{}{}", kKeyPrefix, dataFileName);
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

std::uint64_t Fnv1a(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

}  // namespace

KnownCopies::KnownCopies(std::string account)
    : account_(std::move(account)), key_(KeyFor(ProfileStore::GetDataFileNameForAccount(account_))) {
  const std::string stored = Service<Preferences>().GetString(key_);
  const auto fingerprints = Split(stored, '|');
  held_ = fingerprints.front();
  unanswered_.assign(fingerprints.begin() + 1, fingerprints.end());
}

void KnownCopies::Forget(std::string_view dataFileName) {
  Service<Preferences>().DeleteKey(KeyFor(dataFileName));
  Service<Preferences>().Save();
}

bool KnownCopies::Contains(const Json& copy) const {
  const std::string fingerprint = Fingerprint(copy);
  return fingerprint == held_ || std::ranges::count(unanswered_, fingerprint) > 0;
}

void KnownCopies::NoteSending(const Json& copy) {
  if (Contains(copy)) return;
  unanswered_.push_back(Fingerprint(copy));
  Save();
}

void KnownCopies::NoteHeld(const Json& copy) {
  held_ = Fingerprint(copy);
  std::erase(unanswered_, held_);
  if (unanswered_.size() > kStragglersKept) unanswered_.erase(unanswered_.begin(), unanswered_.end() - kStragglersKept);
  Save();
}

// Two accounts can share a file name, so the account is part of the fingerprint.
std::string KnownCopies::Fingerprint(const Json& copy) const {
  return fmt::format("{:016x}", Fnv1a(ToLower(account_) + Canonical(copy)));
}

void KnownCopies::Save() const {
  std::string stored = held_;
  for (const std::string& fingerprint : unanswered_) stored += '|' + fingerprint;
  Service<Preferences>().SetString(key_, stored);
  Service<Preferences>().Save();
}

}  // namespace Marbeck::ScriptsPublic
