#pragma once

#include <string>

#include "data/namespaces.h"

namespace Marbeck::ScriptsPublic {

class PlatformSetting;

/// Parses one of the host's settings messages, logs it and stores it on the bridge and in the profile.
void ApplySettingMessage(PlatformSetting& setting, const std::string& name, const std::string& text);

/// Opens the score activity on a profile that has taken the place of the one which the host's message reached.
void CarryOverGamePlayingActivity(const PlatformSetting& setting);

}  // namespace Marbeck::ScriptsPublic
