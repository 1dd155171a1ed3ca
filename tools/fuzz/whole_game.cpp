// The targets whose input reaches the screens. Each boots the game, looks into its boxes, plays for a moment and must
// find the way back. Errors in the log are allowed, since that is how bad data is reported.
#include "platform/core/enum_names.h"
#include "platform/text/json_tree.h"
#include "shop/offers/offer_document.h"
#include "tools/driver/random_player.h"
#include "tools/driver/samples.h"
#include "tools/fuzz/stand_ins.h"
#include "tools/fuzz/targets.h"
#include "tools/support/scripted_transport.h"
#include "ui/global_const.h"
#include "ui/navigation/lobby_boxes.h"

namespace Marbeck::Fuzz {
namespace {

using enum UISceneModuleType;

constexpr int kActions = 25;
constexpr int kBoldness = 24;

Json Parsed(std::string_view input) {
  return Json::Parse(input).value_or(Json());
}

std::string RouteOf(const HttpRequest& request) {
  if (request.url.find("/api/") == std::string::npos) return "activity";
  const std::string path = request.url.substr(0, request.url.find('?'));
  return path.substr(path.rfind('/') + 1);
}

/// What reaches one run of the game from outside.
struct Outside {
  Json answers = SampleAnswers();
  std::string cloudCopy = SampleProfile().Dump();
  /// Texts by the name of their message. They follow those that turn every feature on.
  Json hostMessages;

  HttpResponse Answer(const HttpRequest& request) const {
    const std::string route = RouteOf(request);
    return {.code = 200, .body = route == "user-data" ? R"({"data":)" + cloudCopy + "}" : answers[route].Dump()};
  }

  void SendHostMessages() const {
    for (const char* name : kHostSwitches) Service<HostMessages>().Send({name, "true"});
    for (const auto& [name, text] : hostMessages.Members()) {
      Service<HostMessages>().Send({name, text.IsObject() ? text.Dump() : JsonTree::TextOf(text),
                                    name.starts_with("On") ? "VelmoraPaymentWebView" : "PlatformSetting"});
    }
  }
};

/// Opens some of the lobby's boxes, since few are within a short walk.
void LookIntoBoxes(Playthrough& game, RandomPlayer& player, Dice& dice) {
  for (const BoxStep& box : LobbyBoxes()) {
    if (!box.module || box.module == MainInterface || box.module == UIGuide || !dice.OneIn(3)) continue;
    if (!GlobalConst::InLobby() || !ShowSample(*box.module)) continue;
    game.driver->Frame();
    game.driver->Back();
    player.FindWayBack();
  }
}

void Play(const Outside& outside, std::string_view input) {
  DriverOptions options = Playthrough::DefaultOptions();
  options.settings.baseUrl = kNowhere;
  options.beforeBoot = [&outside] {
    ScriptedTransport::Install(
        [&outside](const HttpRequest& request) { return ScriptedTransport::Answer{outside.Answer(request)}; });
    StoreLogin();
    outside.SendHostMessages();
  };
  Playthrough game(options);
  Dice dice(std::hash<std::string_view>()(input));
  RandomPlayer player(game, dice.Next());
  if (!game.driver->WaitUntil([&] { return !game.driver->IsLoading(); }, game.kPatienceSeconds)) {
    game.Abandon("The loading page stays.");
  }
  player.FindWayBack();
  LookIntoBoxes(game, player, dice);
  if (dice.OneIn(4)) player.RunRace();
  for (int action = 0; action < kActions; ++action) player.Act();
  player.FindWayBack();
}

/// The input is the profile that the server holds.
void RunCloudCopy(std::string_view input) {
  Play({.cloudCopy = std::string(input)}, input);
}

/// The input replaces some of the sample answers. The login's are left alone: without them there is no game.
void RunServerInGame(std::string_view input) {
  Outside outside;
  const Json answers = Parsed(input);
  for (const char* route : {"balance", "change", "catalog", "client-create", "activity"}) {
    if (answers.Has(route)) outside.answers.Set(route, answers[route]);
  }
  Play(outside, input);
}

void RunHostMessages(std::string_view input) {
  Play({.hostMessages = Parsed(input)}, input);
}

std::vector<std::string> HostMessageSeeds() {
  Json messages = Parsed(
      R"({"UpdatePayVersionData":{},"SetPayVersionType":1,"SetPlatformType":1,"SetChannelType":1,"SetCommonGift":3,
    "SetTelephoneNumber":"555 0100","SetPayButtonText":"1","OnVelmoraPaymentWebViewClosed":"payment_return"})");
  for (const char* name : kHostSwitches) messages.Set(name, true);
  const std::string withoutOffers = messages.Dump();
  const BareRuntime runtime;
  messages.Set("UpdatePayVersionData", OfferDocument::Shipped(PayVersionItemType::LiBaoHei)).Set("Version", "LiBaoHei");
  return {withoutOffers, messages.Dump()};
}

}  // namespace

const Target kCloudCopy{.name = "cloud_copy",
                        .seeds = [] { return std::vector{SampleProfile().Dump()}; },
                        .run = RunCloudCopy,
                        .boldness = kBoldness};
const Target kServerInGame{.name = "server_in_game",
                           .seeds = [] { return std::vector{SampleAnswers().Dump()}; },
                           .run = RunServerInGame,
                           .boldness = kBoldness};
const Target kHostMessages{
    .name = "host_messages", .seeds = HostMessageSeeds, .run = RunHostMessages, .boldness = kBoldness};

}  // namespace Marbeck::Fuzz
