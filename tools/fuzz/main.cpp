// The entry points that libFuzzer calls. Usage: zephyrun-fuzz --TARGET CORPUS_FOLDER|INPUT_FILE [libFuzzer's options]
#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "tools/fuzz/json_mutator.h"
#include "tools/fuzz/targets.h"

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

namespace {

using namespace Marbeck;

// libFuzzer passes no context to its callbacks.
const Fuzz::Target* target = nullptr;

void WriteSeeds(const std::filesystem::path& corpus) {
  int number = 0;
  for (const std::string& seed : target->seeds()) std::ofstream(corpus / fmt::format("seed-{}", ++number)) << seed;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const std::span arguments(*argv, *argc);
  if (arguments.size() > 2 && std::string_view(arguments[1]).starts_with("--"))
    target = Fuzz::FindTarget(arguments[1] + 2);
  if (!target) {
    fmt::print(stderr, "Name a target, then a corpus folder or an input. The targets:\n");
    for (const Fuzz::Target* known : Fuzz::Targets()) fmt::print(stderr, "  --{}\n", known->name);
    std::exit(EXIT_FAILURE);
  }
  if (std::filesystem::is_directory(arguments[2])) WriteSeeds(arguments[2]);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  try {
    target->run({data, size});
    return 0;
  } catch (const std::exception& failure) {
    // Standard error may be closed, to be rid of the game's log.
    fmt::print("{}\n", failure.what());
    std::fflush(stdout);
    std::abort();
  }
}

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed) {
  Dice dice(seed);
  // Few changed bytes leave JSON intact, which a slow target can't afford.
  const bool changesBytes = dice.OneIn(target->boldness + 1);
  const auto mutated = changesBytes ? std::nullopt : Fuzz::MutateJsonIn({data, size}, target->boldness, dice);
  if (!mutated || mutated->size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::ranges::copy(*mutated, data);
  return mutated->size();
}
