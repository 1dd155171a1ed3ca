/*
 * Gives the targets what the game would otherwise get from a player and a server: a runtime on a
 * temporary folder, a stored login, a profile with some progress and an answer for each kind of
 * request. The profile is made by the game's own code, by patching a live one and exporting it, so
 * fields not named here keep the values the game gives them.
 */
#include "tools/fuzz/stand_ins.h"

#include "backend/catalog.h"
#include "data/profile/player_data.h"
#include "online/account/velmora_auth_session.h"
#include "tools/driver/playthrough.h"
#include "tools/driver/samples.h"
#include "tools/support/simulated_runtime.h"

namespace Marbeck::Fuzz {
namespace {

// Several of these strings pack lists with bars and stars, which the JSON mutator takes apart
// piece by piece.
constexpr const char* kProgress = R"({
  "Item": {"Coin": 90000, "Strength": 8, "ColorEgg": 40, "Apple": 30, "Pear": 30, "Banana": 30, "Grape": 30},
  "SelectedModel": 212, "ModelState": "108|212|301", "SelectedLevel": 6, "CurrentChallengeLevel": 7,
  "LevelStarState": "3|3|2|1|3|2", "LevelMissionState": "1*2|3|0", "LevelCount": "1|2|1", "EachLevelFailCount": "0|1",
  "YizeGiftGetedState": "0|1", "PassGameGiftGetedState": "1|0", "HuiKuiBigGiftState": "1|2", "IsUnlockWuJin": true,
  "StrengthRecoverLT": "638537900000000000", "SignInTimes": 3, "LastSignInDate": "20240611",
  "MonthCardGiftState": true, "BuyMonthCardDate": 20240601, "HuaFeiAmount": 1.5})";

// The keys tell the answers apart; only the values are bodies. The catalog is added in
// SampleAnswers.
constexpr const char* kAnswers = R"({
  "register": {"user": {"id": "1", "account": "pilot@example.com", "status": "Active"}},
  "login": {"user": {"id": "1", "account": "pilot@example.com", "status": "Active"}, "token": "c0ffee"},
  "balance": {"wallet": {"account": "pilot@example.com", "balance": 5000}, "error": ""},
  "change": {"wallet": {"account": "pilot@example.com", "balance": 4000}},
  "client-create": {"payment": {"payment_id": "1", "amount": "0.99", "pay_url": "http://127.0.0.1:9/checkout/1"}},
  "user-data": {"data": {}},
  "activity": {"ActivityEnabled": true, "UserEnabled": -1, "Probability": [10, 20, 30, 5, 5, 10, 10, 10],
               "clean": 1, "sumPrice": "2.5", "SaveSuccessful": true, "Successful": true}})";

RuntimeOptions OptionsFor(const TemporaryFolder& folder) {
  RuntimeOptions options = SimulatedRuntime();
  options.dataDirectory = folder.Path();
  return options;
}

}  // namespace

Json SampleProfile() {
  const BareRuntime runtime;
  // Needs the runtime above, as it works on the live profile. The progress is merged in
  // afterwards, and the export is done before the runtime ends.
  SkipTutorial();
  PatchProfile(Json::Parse(kProgress).value());
  return Json::Parse(PlayerData::Instance().ExportJson()).value();
}

Json SampleAnswers() {
  Json answers = Json::Parse(kAnswers).value();
  // Taken from the backend itself, so this sample follows each change to the real catalog.
  answers.Set("catalog", Json::Parse(Backend::CatalogJson()).value());
  return answers;
}

void StoreLogin() {
  // Token and id are the same as in the sample answer to a login.
  VelmoraAuthSession::SaveLogin(Playthrough::kAccount, "c0ffee", "1");
}

// The options are read from folder_, so it must be declared before runtime_ in the class: members
// are built in the order of their declaration.
BareRuntime::BareRuntime() : runtime_(OptionsFor(folder_)) {}

void BareRuntime::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) runtime_.Frame(Driver::kFrameSeconds);
}

}  // namespace Marbeck::Fuzz
