/*
 * Stages each subject whose name matches the filter, once for every window size, and saves what
 * the game then shows as a PNG. The subjects come from AllSubjects(), and TakePicture() boots a
 * fresh game for each pair of subject and size. A failed picture is reported and the rest are
 * still taken, but the exit code tells of it.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <regex>

#include "tools/driver/playthrough.h"
#include "tools/gallery/subjects.h"

namespace Marbeck {
namespace {

/// Each picture gets a game of its own, so that none depends on those before it.
bool TakePicture(const Subject& subject, const std::string& size, const std::filesystem::path& file) try {
  DriverOptions options = Playthrough::DefaultOptions();
  options.settings.size = size;
  Playthrough game(options);
  subject.stage(game);
  if (!game.driver->SavePicture(file)) throw std::runtime_error("The picture wasn't saved.");
  // The log is read after saving, so a picture that fails because of a logged error is still there
  // to look at.
  if (const auto errors = game.TakeErrors(); !errors.empty()) throw std::runtime_error(errors.front());
  fmt::print("{}\n", file.string());
  return true;
} catch (const std::runtime_error& failure) {
  // This handler covers the whole function, so it also gets what the boot and the stage throw.
  fmt::print(stderr, "{} failed: {}\n", file.string(), failure.what());
  return false;
}

}  // namespace
}  // namespace Marbeck

int main(int argc, char** argv) {
  std::filesystem::path folder;
  std::string filter;
  std::vector<std::string> sizes{"800x480", "1024x768", "1560x720"};
  CLI::App commandLine("Writes a picture of every box, hero, tutorial step and scenery, as NAME-SIZE.png.");
  commandLine.add_option("folder", folder, "Where the pictures go")->required();
  commandLine.add_option("filter", filter, "Only the names in which this regular expression is found");
  commandLine.add_option("--size", sizes, "The window sizes")->delimiter(',')->capture_default_str();
  CLI11_PARSE(commandLine, argc, argv);

  try {
    const std::regex wanted(filter, std::regex::icase);
    auto subjects = Marbeck::AllSubjects();
    // The expression may match anywhere in the name: "kart" keeps the kart picture of every hero.
    std::erase_if(subjects, [&](const auto& subject) { return !std::regex_search(subject.name, wanted); });
    if (subjects.empty()) throw std::runtime_error("No name matches the filter.");
    std::filesystem::create_directories(folder);

    bool tookAll = true;
    for (const auto& subject : subjects) {
      for (const std::string& size : sizes) {
        // The &= makes the call even after a failure, where a && would skip the remaining
        // pictures.
        tookAll &= Marbeck::TakePicture(subject, size, folder / fmt::format("{}-{}.png", subject.name, size));
      }
    }
    return tookAll ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::runtime_error& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
  }
}
