#pragma once

#include <gmock/gmock.h>

#include <regex>

#include "platform/core/assets.h"
#include "tests/program/process.h"
#include "tools/support/temporary_folder.h"

namespace Marbeck {

/// A fixture for the real program, with an X server of its own and nothing of the desktop that runs the tests.
class ProgramTest : public testing::Test {
 protected:
  ProgramTest() {
    const std::regex numberLine("(?:^|\n)([0-9]+)\n");
    std::smatch number;
    server_.WaitUntil("a display", [&] { return std::regex_search(server_.Output(), number, numberLine); });
    display = "DISPLAY=:" + number.str(1);
  }

  /// `variables` are words for `env`, and hold over the fixture's own.
  Process Start(const Process::Words& variables = {}, const Process::Words& options = {}) const {
    Process::Words command{"env", "--unset=WAYLAND_DISPLAY", "--unset=SDL_VIDEODRIVER", display};
    command.insert(command.end(), {"SDL_AUDIODRIVER=dummy", "XMODIFIERS=@im=none",
                                   "DBUS_SESSION_BUS_ADDRESS=disabled:", "XDG_RUNTIME_DIR=" + folder.Path().string()});
    command.insert(command.end(), variables.begin(), variables.end());
    command.insert(command.end(), {program, "--data-dir", folder.Path(), "--size", "400x240"});
    command.insert(command.end(), options.begin(), options.end());
    return Process(command);
  }

  TemporaryFolder folder;
  std::filesystem::path program = Platform::Assets::ProgramDirectory() / "zephyrun";
  std::string display;

 private:
  // Without -r a key would repeat whenever the machine is slow to release it.
  Process server_{{"Xvfb", "-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp", "-noreset", "-r"}};
};

}  // namespace Marbeck
