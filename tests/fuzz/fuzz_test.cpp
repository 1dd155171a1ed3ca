#include <gmock/gmock.h>

#include "tools/fuzz/targets.h"

namespace Marbeck::Fuzz {
namespace {

class FuzzTarget : public testing::TestWithParam<const Target*> {};

TEST_P(FuzzTarget, TakesItsSeeds) {
  for (const std::string& seed : GetParam()->seeds()) GetParam()->run(seed);
}

INSTANTIATE_TEST_SUITE_P(, FuzzTarget, testing::ValuesIn(Targets().begin(), Targets().end()),
                         [](const auto& test) { return std::string(test.param->name); });

}  // namespace
}  // namespace Marbeck::Fuzz
