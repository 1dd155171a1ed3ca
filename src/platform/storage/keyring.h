#pragma once

#include <optional>
#include <string>

/// One secret text for each data folder in the desktop's keyring. Both calls fail quietly when no keyring answers.
namespace Marbeck::Platform::Keyring {

std::optional<std::string> Load(const std::string& folder);
bool Store(const std::string& folder, const std::string& secret);

}  // namespace Marbeck::Platform::Keyring
