/*
 * Stores and finds one password item through libsecret, with the data folder's path as its lookup
 * attribute, so separate folders keep separate secrets.
 */
#include "platform/storage/keyring.h"

#include <libsecret/secret.h>

#include <memory>

namespace Marbeck::Platform::Keyring {
namespace {

constexpr const char* kFolderAttribute = "folder";
// Lookups match on the schema name and the attribute, so changing either would leave items stored
// earlier unfound.
constexpr SecretSchema kSchema{
    .name = "com.marbeck.Credentials",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{kFolderAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

}  // namespace

std::optional<std::string> Load(const std::string& folder) {
  // The text belongs to libsecret's own allocator and must go back through secret_password_free.
  const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
      secret_password_lookup_sync(&kSchema, nullptr, nullptr, kFolderAttribute, folder.c_str(), nullptr),
      &secret_password_free);
  if (!secret) return std::nullopt;
  return secret.get();
}

bool Store(const std::string& folder, const std::string& secret) {
  const std::string label = "Game credentials for " + folder;
  // An item with the same attributes is replaced, not duplicated. The last null ends the attribute
  // list.
  return secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr,
                                    nullptr, kFolderAttribute, folder.c_str(), nullptr);
}

}  // namespace Marbeck::Platform::Keyring
