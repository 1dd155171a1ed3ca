/*
 * Serves the driver over standard input and output. After the options are parsed and the driver
 * has started, each line is run and answered before the next is read; the end of the input quits
 * the game, whose status becomes the program's.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <ctime>
#include <iostream>

#include "platform/core/templates.h"
#include "tools/driver/commands.h"
#include "tools/driver/driver.h"

int main(int argc, char** argv) {
  Marbeck::DriverOptions options;
  options.runtime.wallClockStart = static_cast<double>(std::time(nullptr));

  CLI::App commandLine("Zephyrun under remote control: one command a line in, one answer a line out.");
  options.settings.AddTo(commandLine);
  commandLine.add_option("--seed", options.runtime.seed, "The seed of all random numbers");
  commandLine.add_option("--device-id", options.runtime.deviceId, "Stands in for this machine's identifier");
  commandLine.add_flag("!--no-render", options.render, "Draw only when a picture is asked for");
  CLI11_PARSE(commandLine, argc, argv);

  const auto driver = Marbeck::Driver::Start(options);
  if (!driver || !Marbeck::Templates::CheckAll()) return EXIT_FAILURE;
  for (std::string line; std::getline(std::cin, line);) {
    // std::endl flushes, so a caller that waits for the answer isn't left hanging.
    std::cout << Marbeck::RunCommand(*driver, line) << std::endl;
  }
  return driver->Quit();
}
