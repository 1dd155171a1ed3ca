/*
 * Enciphers and deciphers the files of the data folder with a password kept in the credentials.
 * Writing runs from text through DES and Base64 to the file, and reading goes back the same way.
 * Both directions need the same password and the same initialisation vector, so the settings must
 * be filled before the first call.
 */
#include "data/tools/des_code.h"

#include <algorithm>

#include "data/tools/file_tool.h"
#include "platform/core/runtime.h"
#include "platform/host/device.h"
#include "platform/storage/base64.h"
#include "platform/storage/credentials.h"

namespace Marbeck::ScriptsData::DesCode {
namespace {

constexpr std::string_view kPassWordEntry = "KeyString";
constexpr std::size_t kKeyLength = sizeof(DesBlock);

std::optional<DesBlock> KeyOf(std::string_view passWord) {
  // A short password is refused, not padded; bytes past the eighth are ignored.
  if (passWord.size() < kKeyLength) return std::nullopt;
  DesBlock key{};
  std::ranges::copy(passWord.substr(0, kKeyLength), key.begin());
  return key;
}

const std::string& DeviceIdentifier() {
  // A device id given in the options takes the place of the device's own.
  const std::string& replacement = Runtime::Current().Options().deviceId;
  return replacement.empty() ? Service<Device>().deviceUniqueIdentifier : replacement;
}

}  // namespace

std::string PassWord() {
  auto& credentials = Service<Credentials>();
  std::string passWord = credentials.Get(kPassWordEntry);
  // The stored password wins over the device id, so files stay readable if that id changes later.
  if (!passWord.empty()) return passWord;

  passWord = DeviceIdentifier().substr(0, kKeyLength);
  // The password is never rotated, so keeping a useless one would stop every later save too.
  if (passWord.size() == kKeyLength) {
    credentials.Set(kPassWordEntry, passWord);
    credentials.Commit();
  }
  return passWord;
}

// Base64 turns the cipher's bytes into plain characters, which suits a file that is read back as a
// line.
std::optional<std::string> EncryptDES(std::string_view text, std::string_view key) {
  const auto block = KeyOf(key);
  const auto cipher = block ? DesEncrypt(text, *block, Service<Settings>().Keys) : std::nullopt;
  if (!cipher) return std::nullopt;
  return ToBase64(*cipher);
}

std::optional<std::string> DecryptDES(std::string_view text, std::string_view key) {
  const auto block = KeyOf(key);
  const auto cipher = FromBase64(text);
  if (!block || !cipher) return std::nullopt;
  return DesDecrypt(*cipher, *block, Service<Settings>().Keys);
}

bool WriteFile(std::string_view fileName, std::string_view text) {
  // Enciphering comes before the file is touched, so a failure here keeps the previous contents.
  const auto line = EncryptDES(text, PassWord());
  if (!line) Log::Error("Could not encipher {}; the file is left as it was.", fileName);
  return line && FileTool::createORwriteFile(fileName, *line);
}

std::optional<std::string> ReadFile(std::string_view fileName) {
  const auto line = FileTool::ReadFile(fileName, true);
  // A missing file, bad Base64 and a failed decryption all come back as nothing, so callers can't
  // tell them apart.
  return line ? DecryptDES(*line, PassWord()) : std::nullopt;
}

}  // namespace Marbeck::ScriptsData::DesCode
