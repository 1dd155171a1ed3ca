#include "online/cloud/velmora_user_data_client.h"

#include "data/profile/player_data.h"
#include "online/account/velmora_auth_session.h"
#include "online/backend_request.h"
#include "online/cloud/known_copies.h"
#include "online/commerce/velmora_payment_client.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/net/http.h"
#include "platform/text/strings.h"
#include "ui/global_const.h"

namespace Marbeck::ScriptsPublic {
namespace {

constexpr std::string_view ClientObjectName = "VelmoraUserDataClient";
constexpr std::string_view UserDataPath = "/api/v1/client/user-data";
constexpr float SaveDebounceSeconds = 2;

std::string Escape(std::string_view text) {
  return ReplaceAll(ReplaceAll(EscapeQuotes(text), "\r", "\\r"), "\n", "\\n");
}

/// The request that uploads the profile as it is now, which from here on counts as sent. It is saved first: a copy that
/// this device sent must never be newer than its file, or after a crash the file would pass for newer progress.
HttpRequest PrepareUpload() {
  const std::string account = VelmoraAuthSession::Account();
  PlayerData::Instance().SaveLocalDataOnly();
  const std::string profile = PlayerData::Instance().ExportJson();
  KnownCopies(account).NoteSending(Json::Parse(profile).value_or(Json()));
  return JsonRequest(
      "PUT", UserDataPath,
      fmt::format(R"({{"app_key":"{}","account":"{}","token":"{}","data":{}}})", Escape(AppKey()), Escape(account),
                  Escape(VelmoraAuthSession::Token()), profile.empty() ? "{}" : profile));
}

}  // namespace

VelmoraUserDataClient& VelmoraUserDataClient::GetOrCreate() {
  return Instance() ? *Instance() : Scene::GetOrCreatePersistent<VelmoraUserDataClient>(ClientObjectName);
}

void VelmoraUserDataClient::QueueSaveCurrentPlayerData() {
  if (auto* client = ReadyToSave()) client->QueueSave();
}

void VelmoraUserDataClient::FlushSaveCurrentPlayerData() {
  if (auto* client = ReadyToSave()) client->StartImmediateSave();
}

Routine VelmoraUserDataClient::SyncServerFirst() {
  if (!VelmoraAuthSession::HasStoredSession()) co_return;
  const std::string account = VelmoraAuthSession::Account();
  syncedAccount_.clear();
  // A read that crossed an upload could bring back the copy that the upload has just replaced.
  while (!upload_.expired()) co_await NextFrame();

  const HttpResponse response = co_await GetUserData();
  if (VelmoraAuthSession::Account() != account) co_return;
  const auto copy = IsRequestOk(response) ? TryExtractDataObject(response.body) : std::nullopt;
  if (copy && copy->Members().empty()) {
    Log::Info("[VelmoraUserData] Server data missing or unavailable. Uploading local data.");
    syncedAccount_ = account;
    co_await SaveCurrentPlayerData();
  } else if (copy && AdoptServerCopy(*copy)) {
    syncedAccount_ = account;
    QueueSaveCurrentPlayerData();
  } else {
    Log::Warning("[VelmoraUserData] Server data could not be read. Uploads are held until it can.");
  }
}

Task<HttpResponse> VelmoraUserDataClient::GetUserData() {
  const std::string token = VelmoraAuthSession::Token();
  HttpResponse response =
      co_await SendWithTimeout(GetRequest(QueryUrl(UserDataPath, VelmoraAuthSession::Account(), token)));
  if (!IsRequestOk(response)) Log::Info("[VelmoraUserData] GET failed. {}", DescribeFailure(response, token));
  co_return response;
}

Routine VelmoraUserDataClient::SaveCurrentPlayerData() {
  while (!upload_.expired()) co_await NextFrame();
  if (!MayUpload()) co_return;
  co_await Upload(PrepareUpload(), VelmoraAuthSession::Token());
}

void VelmoraUserDataClient::SendFinalCopy() {
  VelmoraUserDataClient* client = ReadyToSave();
  if (client && client->MayUpload()) client->StartRoutine(client->Upload(PrepareUpload(), VelmoraAuthSession::Token()));
}

Routine VelmoraUserDataClient::Upload(HttpRequest request, std::string token) {
  while (!upload_.expired()) co_await NextFrame();
  auto transfer = Service<Http>().Start(std::move(request));
  upload_ = transfer;
  const HttpResponse response = co_await Http::Finish(std::move(transfer), RequestTimeoutSeconds);
  if (IsRequestOk(response)) {
    Log::Info("[VelmoraUserData] Saved local user data to server.");
  } else {
    Log::Info("[VelmoraUserData] PUT failed. {}", DescribeFailureWithBody(response, token));
  }
}

void VelmoraUserDataClient::SaveCurrentPlayerDataBlocking() {
  if (!MayUpload()) return;
  auto& http = Service<Http>();
  if (const auto earlier = upload_.lock(); earlier && !http.BlockUntilEnded(*earlier, QuitRequestTimeout)) {
    Log::Warning("[VelmoraUserData] Blocking save before quit failed. An earlier upload has not ended.");
    return;
  }

  const std::string token = VelmoraAuthSession::Token();
  HttpRequest request = PrepareUpload();
  request.timeout = QuitRequestTimeout;
  const HttpResponse response = http.SendBlocking(std::move(request));
  if (IsRequestOk(response)) {
    Log::Info("[VelmoraUserData] Saved user data to server before quit. code={}", response.code);
  } else {
    Log::Warning("[VelmoraUserData] Blocking save before quit failed. {}", DescribeFailure(response, token));
  }
}

std::optional<Json> VelmoraUserDataClient::TryExtractDataObject(std::string_view json) {
  const auto answer = Json::Parse(json);
  const Json* data = answer ? answer->Find("data") : nullptr;
  if (!data) return std::nullopt;
  if (data->IsObject()) return *data;
  // Anything else might stand for a copy that we fail to understand, which must not be overwritten.
  if (data->IsNull() || *data == Json("")) return Json::MakeObject();
  return std::nullopt;
}

void VelmoraUserDataClient::DisableBlockingGuidesForSyncedAccount() {
  PlayerData& profile = PlayerData::Instance();
  profile.SetNewPlayerToFalse();
  for (const UIGuideType guide : {UIGuideType::MainInterfaceStartGameGuide, UIGuideType::MainInterfaceUpgradeGuide,
                                  UIGuideType::CharaterDetailGuide, UIGuideType::LeftRoleGuide}) {
    profile.SetUIGuideToFalse(guide);
  }
  profile.SetIsUIGuideEndToTrue();
}

void VelmoraUserDataClient::OnAppPause(bool paused) {
  if (!paused) return;
  PlayerData::Instance().SaveLocalDataOnly();
  // Away for a checkout the profile is only saved here, as the app object does; the jewels it brings upload anyway.
  if (!VelmoraPaymentClient::IsCheckoutActive()) StartImmediateSave();
}

void VelmoraUserDataClient::OnAppQuit() {
  PlayerData::Instance().SaveLocalDataOnly();
  SaveCurrentPlayerDataBlocking();
}

// Without a client nothing has been read yet, so there is no upload to start either.
VelmoraUserDataClient* VelmoraUserDataClient::ReadyToSave() {
  VelmoraUserDataClient* client = Instance();
  return client && client->IsActive() && VelmoraAuthSession::HasStoredSession() ? client : nullptr;
}

bool VelmoraUserDataClient::AdoptServerCopy(const Json& copy) {
  // The profile first: opening an older save file hands its fingerprints over.
  PlayerData& profile = PlayerData::Instance();
  KnownCopies known(VelmoraAuthSession::Account());
  const bool isOwnCopy = known.Contains(copy);
  const bool keepLocal = isOwnCopy && Json::Parse(profile.ExportJson()) != copy;
  // A copy from elsewhere waits for today's sign-in again, unless it shows it taken: the sign-in box, where there is
  // one, reads that from the copy as it is loaded.
  if (!isOwnCopy) GlobalConst::Instance().IsSignIn = false;
  if (!keepLocal && !profile.ImportJson(copy.Dump())) return false;
  known.NoteRead(copy);
  // Every return from a race reads back what this device uploaded, and that must not cut a new player's tutorial short.
  if (!isOwnCopy) DisableBlockingGuidesForSyncedAccount();
  Log::Info("[VelmoraUserData] {}", keepLocal ? "Kept local user data, which is newer." : "Loaded server user data.");
  return true;
}

void VelmoraUserDataClient::QueueSave() {
  if (IsRunning(saveRoutine)) {
    saveRequestedWhileRunning = true;
  } else {
    saveRoutine = StartRoutine(IEQueuedSave());
  }
}

Routine VelmoraUserDataClient::IEQueuedSave() {
  do {
    saveRequestedWhileRunning = false;
    co_await WaitSeconds(SaveDebounceSeconds);
    co_await SaveCurrentPlayerData();
  } while (saveRequestedWhileRunning);
}

void VelmoraUserDataClient::StartImmediateSave() {
  if (!IsRunning(immediateSaveRoutine_)) immediateSaveRoutine_ = StartRoutine(SaveCurrentPlayerData());
}

bool VelmoraUserDataClient::MayUpload() const {
  return VelmoraAuthSession::HasStoredSession() && VelmoraAuthSession::Account() == syncedAccount_;
}

}  // namespace Marbeck::ScriptsPublic
