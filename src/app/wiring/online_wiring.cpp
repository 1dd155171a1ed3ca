/*
 * Binds the account interfaces to their online implementations and sends loading states as
 * analytics events.
 */
#include "app/wiring/online_wiring.h"

#include "online/account/online_account_steps.h"
#include "online/cloud/online_profile_account.h"
#include "online/collect_info_event.h"
#include "ui/links/shell_links.h"

namespace Marbeck {
namespace {

class LoadingEvents : public LoadingAnalytics {
 public:
  void ReportLoading(const std::string& state) override {
    // The state goes out beside the fixed name "state", under the event type Loading.
    CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Loading, {"state", state});
  }
};

}  // namespace

void WireOnline() {
  Provide<ProfileAccount, OnlineProfileAccount>();
  Provide<AccountSteps, OnlineAccountSteps>();
  Provide<LoadingAnalytics, LoadingEvents>();
}

}  // namespace Marbeck
