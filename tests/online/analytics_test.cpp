/*
 * Checks which game events are passed on to the host platform and what they log, with a host that
 * records its calls and answers none of them.
 */
#include "online/collect_info_event.h"
#include "platform/host/host_activity.h"
#include "tests/support/runtime_test.h"

namespace Marbeck {
namespace {

/// Notes each call, and fails it.
struct FailingHost : HostActivity {
  // Having no answer stands for a failed call, which must not disturb the game or add to the log.
  std::optional<std::string> Answer(std::string_view method, std::string_view argument) override {
    calls.push_back(fmt::format("{} {}", method, argument));
    return std::nullopt;
  }

  std::vector<std::string> calls;
};

using Analytics = RuntimeTest;

TEST_F(Analytics, OnlyLevelNotificationsReachTheHost) {
  const auto& host = Provide<HostActivity, FailingHost>();
  CollectInfoEvent::StartLevel(3);
  CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Shop, {"State", "Open"});
  CollectInfoEvent::FailLevel(3);
  CollectInfoEvent::FinishLevel(12);
  // The shop event is missing here because it never gets to the host.
  EXPECT_THAT(host.calls, testing::ElementsAre("StartLevel 3", "FailLevel 3", "FinishLevel 12"));
  // Starting a level logs nothing.
  EXPECT_THAT(logLines, testing::ElementsAre("Failure level：3", "Complete the level：12"));
}

}  // namespace
}  // namespace Marbeck
