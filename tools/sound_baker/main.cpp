/*
 * Reads all recipes into one book, then synthesizes and masters each clip into a WAV file named
 * after it. The first std::runtime_error ends the whole run.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "mastering.h"
#include "recipe.h"
#include "synth.h"

int main(int argc, char** argv) {
  using namespace Marbeck::SoundBaker;
  if (argc < 3) {
    fmt::print(stderr, "usage: zephyrun-bake-sounds OUTPUT_FOLDER RECIPE...\n");
    return EXIT_FAILURE;
  }
  try {
    const std::filesystem::path folder = argv[1];
    RecipeBook book;
    for (int i = 2; i < argc; ++i) book.Read(argv[i]);
    // Comes after the reading, so a recipe that can't be read leaves no new folder behind.
    std::filesystem::create_directories(folder);
    for (const Clip& clip : book.clips()) Master(clip, Synthesize(clip), folder / (clip.name + ".wav"));
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
