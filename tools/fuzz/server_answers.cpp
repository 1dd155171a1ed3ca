// The input is a status of three digits and a body; every client gets it as the answer to each of its requests.
#include "activities/server/activity_server_client.h"
#include "data/profile/player_data.h"
#include "online/account/velmora_auth_client.h"
#include "online/cloud/online_profile_account.h"
#include "online/cloud/velmora_user_data_client.h"
#include "online/commerce/purchase_redirector.h"
#include "online/commerce/velmora_payment_client.h"
#include "online/commerce/velmora_product_catalog.h"
#include "online/commerce/velmora_wallet.h"
#include "online/online_settings.h"
#include "platform/core/scene.h"
#include "platform/text/numbers.h"
#include "tools/fuzz/stand_ins.h"
#include "tools/fuzz/targets.h"
#include "tools/support/scripted_transport.h"

namespace Marbeck::Fuzz {
namespace {

constexpr std::size_t kStatusDigits = 3;
// Has to outlast the longest chain of requests, such as the three that Authenticate makes one
// after another.
constexpr int kFramesForAnswers = 6;

// "409{}" becomes code 409 with body "{}" and an error, "200{}" the same without an error. Input
// that doesn't start with a number gets code 0, which counts as failed, and input shorter than
// three characters has an empty body.
HttpResponse ResponseOf(std::string_view input) {
  const int code = ParseInt(input.substr(0, kStatusDigits)).value_or(0);
  return {.code = code,
          .body = std::string(input.substr(std::min(kStatusDigits, input.size()))),
          .error = code >= 100 && code < 400 ? "" : "The request failed"};
}

// Goes on to the next request whatever the last one brought, so all three see the answer. The
// client must live until the routine ends.
Routine Authenticate(VelmoraAuthClient* client) {
  co_await client->Register("a@b", "secret");
  co_await client->Login("a@b", "secret");
  co_await client->ValidateToken("a@b", "c0ffee");
}

// Only sets the requests going; Run then lets frames pass for the answers.
void AskForEverything() {
  auto& cloud = VelmoraUserDataClient::GetOrCreate();
  cloud.StartRoutine(cloud.SyncServerFirst());
  cloud.StartRoutine(Authenticate(&cloud.Object().GetOrAdd<VelmoraAuthClient>()));
  VelmoraProductCatalog::Refresh(nullptr, [](bool) {});
  VelmoraPaymentClient::GetOrCreate().RefreshWalletBalanceToLocal();
  VelmoraWalletItem::AddJewel(5, "Gift", "");
  VelmoraWalletSpend::SpendJewel(5, "Upgrade", "", nullptr, [] {});
  PurchaseRedirector::OpenCustomRecharge("5", "shop");
}

// Works on whatever catalog the answer left behind, so it belongs after the frames. If there is no
// group for custom amounts, an empty one is priced.
void PriceTheCatalog() {
  using Catalog = VelmoraProductCatalog;
  for (const auto& product : Catalog::GetCoinPackProducts()) Catalog::FormatPrice(product);
  Catalog::TryGetProductCode(PayType::JewelGift);
  const auto group = Catalog::TryGetCustomRechargeGroup().value_or(VelmoraCatalogGroup{});
  for (const auto& amount : {Catalog::GetCustomRechargeDefaultAmount(group), group.custom_max_amount}) {
    // Both amounts come from the group, and so perhaps from the input, which may hold negative,
    // huge or unreadable numbers.
    Require(Catalog::EstimateCustomRechargeCoins(group, amount) >= 0, "money buys no negative amount");
    Catalog::IsCustomRechargeAmountInRange(group, amount);
    Catalog::FormatCustomPrice(group, amount);
  }
}

void Run(std::string_view input) {
  BareRuntime runtime;
  Service<OnlineSettings>() = {.BaseUrl = kNowhere, .AppKey = "key"};
  Provide<ProfileAccount, OnlineProfileAccount>();
  // The lambda keeps a view of the input, not a copy, which holds because the input outlives this
  // run. The transport must be in place before the first request.
  ScriptedTransport::Install([input](const HttpRequest&) { return ScriptedTransport::Answer{ResponseOf(input)}; });
  // Comes before the requests so that clients which need a session find one.
  StoreLogin();

  AskForEverything();
  ActivityServerClient activities(VelmoraPaymentClient::GetOrCreate(), ActivityServerClient::Activity::Turnplate,
                                  [](std::string_view) { return kNowhere; });
  activities.bActivityEnabled = true;
  // Goes through the enum, so a new kind of request is posted without a change here.
  for (const auto& request : EnumMembers<UrlType>()) activities.PostData(request.value, "{}");
  runtime.RunFrames(kFramesForAnswers);

  PriceTheCatalog();
  Require(Json::Parse(PlayerData::Instance().ExportJson()).has_value(), "the profile can be uploaded as JSON");
}

std::vector<std::string> Seeds() {
  // The second seed is a filled profile, since the sample answer for user data is empty.
  std::vector<std::string> seeds{R"(409{"error":"user_already_exists","message":"It exists."})",
                                 R"(200{"data":{"Item":{"Coin":1,"Jewel":2},"SoundVolume":0.5}})"};
  const Json answers = SampleAnswers();
  for (const auto& [route, answer] : answers.Members()) seeds.push_back("200" + answer.Dump());
  return seeds;
}

}  // namespace

// Changes to JSON values leave the status in front of the brace alone, so it varies only in the
// one mutation in three that changes bytes.
const Target kServerAnswers{.name = "server_answers", .seeds = Seeds, .run = Run, .boldness = 2};

}  // namespace Marbeck::Fuzz
