#pragma once

#include "data/namespaces.h"
#include "platform/core/routine.h"

namespace Marbeck::Platform {
class Text;
}

namespace Marbeck::ScriptsUI {

/// Counts 3, 2, 1 on the label with a beep each; every digit springs from one scale to the other.
Routine CountThreeTwoOne(Text& label, float fromScale, float toScale);

}  // namespace Marbeck::ScriptsUI
