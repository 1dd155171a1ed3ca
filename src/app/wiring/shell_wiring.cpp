/*
 * Joins the shell and the profile to the edition setting and the offer documents.
 */
#include "app/wiring/shell_wiring.h"

#include "data/profile/profile_observer.h"
#include "shop/offers/offered_level_gifts.h"
#include "shop/offers/pay_json_data.h"
#include "ui/links/shell_links.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck {
namespace {

class BridgeEdition : public ProfileHost {
 public:
  std::optional<PayVersionItemType> Edition() override {
    const PlatformSetting* bridge = PlatformSetting::Instance();
    // The bridge may be absent, and the empty result says so; a plain 0 would read as the edition
    // LiBaoBai.
    return bridge ? std::optional(bridge->payVersionType) : std::nullopt;
  }
};

class PayJsonDocuments : public OfferDocuments {
 public:
  // Both methods go to one shared PayJsonData, so a refresh and an update work on the same object.
  void RefreshJsonData() override { PayJsonData::Instance().RefreshJsonData(); }
  void UpdateJsonData(const std::string& text) override { PayJsonData::Instance().UpdateJsonData(text); }
};

}  // namespace

void WireShell() {
  Provide<ProfileHost, BridgeEdition>();
  Provide<OfferDocuments, PayJsonDocuments>();
  Provide<LevelGiftOffers, OfferedLevelGifts>();
}

}  // namespace Marbeck
