#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/namespaces.h"

namespace Marbeck::ScriptsPublic {

/// The stored fingerprints of the cloud copies that an account's save file on this device has grown out of. While the
/// server holds one of them, nobody else has changed it and the save file is at least as new.
class KnownCopies {
 public:
  explicit KnownCopies(std::string account);

  /// For an account whose save file was started afresh, and so has grown out of nothing.
  static void Forget(std::string_view account);
  /// Gives the account the fingerprints that were kept for a save file it has taken over, under older names.
  static void TakeOver(std::string_view dataFileName, std::string_view account);

  bool Contains(const Json& copy) const;
  /// Call it before the upload starts: a copy can reach the server although no answer comes back.
  void NoteSending(const Json& copy);
  /// Only a read shows what the server holds: an upload can be acknowledged by something that never stored it.
  void NoteRead(const Json& copy);

 private:
  std::string Fingerprint(const Json& copy) const;
  void Save() const;

  std::string account_;
  std::string key_;
  std::string lastRead_;
  std::vector<std::string> sent_;
};

}  // namespace Marbeck::ScriptsPublic
