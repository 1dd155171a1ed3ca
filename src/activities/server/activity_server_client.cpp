/*
 * Builds the JSON bodies for the activity server, posts them as routines of the owner and turns
 * the replies into the client's public fields. Refused, failed and answered requests all end in
 * AnalyzeJsonData, the first two with an empty text. The callback therefore tells that a request
 * is over, not that it succeeded, and it may run inside PostData or in a later frame.
 */
#include "activities/server/activity_server_client.h"

#include "activities/configuration.h"
#include "data/profile/player_data.h"
#include "platform/core/log.h"
#include "platform/host/device.h"
#include "platform/net/http.h"
#include "platform/text/json_tree.h"
#include "platform/text/numbers.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck::ScriptsUIScene {
namespace {

using Activity = ActivityServerClient::Activity;

/// These requests have no time-out to speak of.
constexpr std::chrono::hours kPatience{24};

std::string_view TypeNameOf(Activity activity) {
  // In the order of the Activity members, because the enum's value is the index. A new activity
  // needs its name at the same position.
  constexpr std::string_view kNames[] = {"ZhuanPan", "SmashEgg", "shouji"};
  return kNames[static_cast<int>(activity)];
}

/// Joins the texts of two JSON objects into one.
std::string CombineJsonData(std::string_view first, std::string_view second) {
  // Drops the closing brace of the first text and the opening brace of the second: {"a":1} and
  // {"b":2} become {"a":1,"b":2}. Both texts must begin and end with their braces and hold at
  // least one member, or a stray comma is left.
  return fmt::format("{},{}", first.substr(0, first.size() - 1), second.substr(1));
}

/// The server has paid the collected phone credit out.
void SettlePhoneCredit(const Json& reply) {
  if (IntOf(reply["clean"]) != 1) return;
  PlayerData& player = PlayerData::Instance();
  player.SetHuaFeiAmount(0);
  // A total that can't be parsed leaves the historic amount as it was, though the balance is
  // already zero.
  if (const auto total = ParseFloat(JsonTree::TextOf(reply["sumPrice"]))) player.SetHistoricHuaFeiAmount(*total);
}

}  // namespace

ActivityServerClient::ActivityServerClient(Component& owner, Activity activity, AddressBook addresses)
    : owner_(owner), activity_(activity), addresses_(std::move(addresses)) {}

void ActivityServerClient::RequestUserState(WwwCallBack callback) {
  PostData(UrlType::GetUserStateUrl, Record({}), std::move(callback));
}

void ActivityServerClient::PostAwardInfo(int awardId) {
  PostData(UrlType::PostAwardInfoUrl, Record({{"AwardID", awardId}}));
}

void ActivityServerClient::PostUserInfo(int awardId) {
  const std::string phoneNumber = PlayerData::Instance().GetPhoneNumber();
  PostData(UrlType::PostUserInfoUrl,
           Record({{"AwardID", awardId}, {"UserName", ""}, {"PhoneNum", phoneNumber}, {"Address", ""}}));
}

std::string ActivityServerClient::Record(std::initializer_list<Json::Member> members) const {
  Json record = Json::MakeObject({{"ActivityType", TypeNameOf(activity_)}});
  for (const auto& [key, value] : members) record.Set(key, value);
  return CombineJsonData(PlatformSetting::GetPhoneInfoJsonData(), JsonTree::Write(record));
}

void ActivityServerClient::PostData(UrlType type, std::string data, WwwCallBack callback) {
  // The callback runs before PostData returns. The wheel counts on this: while the activity is
  // disabled, its draw is complete as soon as RequestUserState comes back.
  if (!MaySend(type)) return AnalyzeJsonData({}, type, callback);
  owner_.StartRoutine(Send(type, std::move(data), std::move(callback)));
}

bool ActivityServerClient::MaySend(UrlType type) const {
  // Award posts, user posts and the wheel's user state wait for bActivityEnabled, which starts as
  // false and is set here by the reply to PostPhoneInfoUrl. The other requests need no more than a
  // network.
  const bool needsEnabling = type == UrlType::PostAwardInfoUrl || type == UrlType::PostUserInfoUrl ||
                             (type == UrlType::GetUserStateUrl && activity_ == Activity::Turnplate);
  return needsEnabling ? bActivityEnabled : Service<Device>().internetReachable;
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references to the caller's strings would dangle after the first co_await.
Routine ActivityServerClient::Send(UrlType type, std::string data, WwwCallBack callback) {
  const std::string fullUrl = addresses_(EnumName(type));
  if (activity_ == Activity::Turnplate) Log::Info("Type: {} PostData : {}", EnumName(type), data);
  if (activity_ == Activity::Exchange) {
    Log::Info("[fullUrl: {}] [Type: {}] [PostData : {}]", fullUrl, EnumName(type), data);
  }
  const HttpResponse response =
      co_await Service<Http>().Send({.method = "POST",
                                     .url = fullUrl,
                                     .headers = {{"Content-Type", "application/mArbeckQorMini"}},
                                     .body = data,
                                     .timeout = kPatience});
  const bool hasFailed = !response.error.empty();
  if (hasFailed && activity_ != Activity::Exchange) Log::Error("[ActivityServer] {}", response.error);
  if (!hasFailed && activity_ == Activity::Turnplate) Log::Info("{}", response.body);
  // A failed request passes on an empty text even if a body came with the error.
  AnalyzeJsonData(hasFailed ? std::string_view() : response.body, type, callback);
}

void ActivityServerClient::AnalyzeJsonData(std::string_view text, UrlType type, const WwwCallBack& callback) {
  const Json reply = text.empty() ? Json() : JsonTree::Read(text);
  switch (type) {
    case UrlType::PostPhoneInfoUrl:
      bActivityEnabled = BoolOf(reply["ActivityEnabled"]);
      break;
    case UrlType::GetDataStateInfoUrl:
      SettlePhoneCredit(reply);
      break;
    case UrlType::GetUserStateUrl:
      ReadUserState(reply);
      break;
    case UrlType::PostAwardInfoUrl:
      bSaveAwardSuccessful = BoolOf(reply["SaveSuccessful"]);
      break;
    case UrlType::PostUserInfoUrl:
      bSaveUserInfoSuccessful = BoolOf(reply["Successful"]);
      break;
  }
  // Comes last, so that the callback reads the fields that this reply has just set.
  if (callback) callback();
}

void ActivityServerClient::ReadUserState(const Json& reply) {
  // A reply without the key, such as the empty one of a failed request, gives state 1. That isn't
  // kServerDecides, so the wheel then draws with its own table.
  iUserState = IntOf(reply["UserEnabled"], /*fallback=*/1);
  // In other states the former weights stay in the list, so a reader has to check iUserState
  // before using them.
  if (iUserState == kServerDecides && reply.Has("Probability")) iArrServerProbability = IntsOf(reply["Probability"]);
  if (activity_ == Activity::Turnplate) Log::Info("iUserState: {}", iUserState);
}

}  // namespace Marbeck::ScriptsUIScene
