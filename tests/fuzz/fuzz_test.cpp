/*
 * Runs the fuzz targets on their own seeds and replays inputs that once caused trouble. The
 * replays state no expectations here: a target has to get through its input.
 */
#include <gmock/gmock.h>

#include "data/tools/json_defaults.h"
#include "tools/fuzz/stand_ins.h"
#include "tools/fuzz/targets.h"

namespace Marbeck::Fuzz {
namespace {

class FuzzTarget : public testing::TestWithParam<const Target*> {};

TEST_P(FuzzTarget, TakesItsSeeds) {
  for (const std::string& seed : GetParam()->seeds()) GetParam()->run(seed);
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores, which
// binds the names of the targets.
INSTANTIATE_TEST_SUITE_P(, FuzzTarget, testing::ValuesIn(Targets().begin(), Targets().end()),
                         [](const auto& test) { return std::string(test.param->name); });

/// The sample profile with some values replaced.
std::string ProfileWith(std::string_view changes) {
  // The changes must be valid JSON. The sample only fills in what they lack, so a changed value
  // wins.
  Json profile = Json::Parse(changes).value();
  MergeMissingDefaults(profile, SampleProfile());
  return profile.Dump();
}

// What the fuzzers have found. Overflows show only under the sanitizers.

TEST(FuzzFinding, NumbersAtTheEndsOfTheirRangeInACloudCopy) {
  kCloudCopy.run(ProfileWith(R"({"Achievement":{"CurrentNum":"1e38|-1e38"},"Item":{"Strength":2147483647}})"));
}

TEST(FuzzFinding, AnEmptyCloudCopy) {
  kCloudCopy.run("");
}

TEST(FuzzFinding, ABalanceAtTheFarEndOfItsRangeCountsUpOnTheCurrencyBar) {
  // The value -2147483648 has no positive counterpart in 32 bits, so negating it overflows.
  kCloudCopy.run(ProfileWith(R"({"Item":{"Jewel":-2147483648}})"));
  kServerInGame.run(
      R"({"register":{},"login":{},"balance":{"wallet":{}},"change":{"wallet":{"balance":-2147483648}}})");
}

TEST(FuzzFinding, ANegativeZeroInTheSaveFile) {
  kSaveFile.run(R"({"HuaFeiAmount":-0.0,"Unknown":[-00000000000.0]})");
}

}  // namespace
}  // namespace Marbeck::Fuzz
