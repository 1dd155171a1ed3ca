#pragma once

#include "platform/core/fwd.h"

// The game's namespaces group its classes by topic, but all of them see each other's names.
namespace Marbeck {

namespace Info {}
namespace ScriptsData {}
namespace ScriptsGameScene {}
namespace ScriptsPublic {}
namespace ScriptsUI {}
namespace ScriptsUIScene {}

using namespace Info;
using namespace ScriptsData;
using namespace ScriptsGameScene;
using namespace ScriptsPublic;
using namespace ScriptsUI;
using namespace ScriptsUIScene;

}  // namespace Marbeck
