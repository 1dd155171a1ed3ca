#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/namespaces.h"
#include "platform/storage/des_cipher.h"

/// The cipher of the save file and of the cached configurations: DES in CBC mode, written as Base64.
namespace Marbeck::ScriptsData::DesCode {

/// A service that the app fills from its settings before anything is loaded.
struct Settings {
  /// The initialisation vector; a file can be read only with the one it was written with.
  DesBlock Keys{};
};

/// This device's save password, made on first use. Never log or show it.
std::string PassWord();

// The first eight characters of `key` count; a shorter key fails.
std::optional<std::string> EncryptDES(std::string_view text, std::string_view key);
std::optional<std::string> DecryptDES(std::string_view text, std::string_view key);

/// Replaces a file of the data folder by the text, enciphered with the save password. A failure is logged.
bool WriteFile(std::string_view fileName, std::string_view text);

/// The deciphered first line of a file of the data folder.
std::optional<std::string> ReadFile(std::string_view fileName);

}  // namespace Marbeck::ScriptsData::DesCode
