#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/namespaces.h"
#include "platform/core/component.h"
#include "platform/core/json.h"
#include "platform/net/transport.h"

namespace Marbeck::ScriptsPublic {

/// Keeps the account's cloud copy of the profile. It uploads one copy at a time, and only while its last read of the
/// server's copy has succeeded.
class VelmoraUserDataClient : public Component, public Registered<VelmoraUserDataClient> {
 public:
  static VelmoraUserDataClient& GetOrCreate();

  /// Asks for an upload in two seconds.
  static void QueueSaveCurrentPlayerData();
  /// Uploads at once, unless an immediate upload is running.
  static void FlushSaveCurrentPlayerData();
  /// Takes the profile, the account and its token as they are now, and uploads them once earlier uploads have ended,
  /// so that a logout may follow at once.
  static void SendFinalCopy();

  /// Takes the server's copy unless the local profile has grown out of it; uploads when the server has none.
  Routine SyncServerFirst();
  Task<HttpResponse> GetUserData();
  Routine SaveCurrentPlayerData();
  void SaveCurrentPlayerDataBlocking();

  /// The answer's own "data" object, which is empty when the server has no copy; nothing for an unreadable answer.
  static std::optional<Json> TryExtractDataObject(std::string_view json);
  static void DisableBlockingGuidesForSyncedAccount();

 protected:
  void OnCreated() override { RegisterInstance(); }
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

 private:
  static VelmoraUserDataClient* ReadyToSave();
  static bool AdoptServerCopy(const Json& copy);

  /// Sends an upload that was prepared earlier, after the one in flight.
  Routine Upload(HttpRequest request, std::string token);
  void QueueSave();
  Routine IEQueuedSave();
  void StartImmediateSave();
  bool MayUpload() const;

  RoutineId saveRoutine{};
  RoutineId immediateSaveRoutine_{};
  bool saveRequestedWhileRunning = false;
  std::string syncedAccount_;
  std::weak_ptr<Transfer> upload_;
};

}  // namespace Marbeck::ScriptsPublic
