#pragma once

#include <string>
#include <string_view>

namespace Marbeck::Backend {

/// A salted Argon2id hash that carries its own parameters.
std::string HashPassword(std::string_view password);
bool VerifyPassword(const std::string& hash, std::string_view password);

/// 256 random bits as hexadecimal text.
std::string RandomToken();
std::string HashToken(std::string_view token);

/// Compares in a time that does not depend on where the texts differ.
bool SecretsEqual(std::string_view a, std::string_view b);

}  // namespace Marbeck::Backend
