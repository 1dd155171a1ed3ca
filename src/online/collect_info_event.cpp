/*
 * Passes level starts, failures and finishes to the host activity, each as a method name with the
 * level; failures and finishes are logged first.
 */
#include "online/collect_info_event.h"

#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/host/host_activity.h"

namespace Marbeck::ScriptsPublic {
namespace {

// Level 12 reaches the host as the text "12".
void NotifyHost(std::string_view method, int level) {
  Service<HostActivity>().Call(method, std::to_string(level));
}

}  // namespace

void CollectInfoEvent::StartLevel(int level) {
  NotifyHost("StartLevel", level);
}

void CollectInfoEvent::FailLevel(int level) {
  Log::Info("Failure level：{}", level);
  NotifyHost("FailLevel", level);
}

void CollectInfoEvent::FinishLevel(int level) {
  Log::Info("Complete the level：{}", level);
  NotifyHost("FinishLevel", level);
}

}  // namespace Marbeck::ScriptsPublic
