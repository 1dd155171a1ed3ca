#pragma once

#include <string>
#include <string_view>

namespace Marbeck {

class Driver;

/// Runs one line of the driver's language and gives the answer: "ok", "ok" and JSON, or "error" and a reason.
std::string RunCommand(Driver& driver, std::string_view line);

}  // namespace Marbeck
