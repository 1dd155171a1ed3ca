/*
 * Checks how a player's progress is kept in step between the save file on a device and the copy in
 * the cloud. A device remembers fingerprints of the copies it has exchanged: if the cloud holds a
 * copy it knows, its own later progress wins, and if another device has changed the copy, the
 * cloud wins. Tests drive this by setting coins, letting time pass, syncing, crashing or switching
 * devices, while the line drops, delays or forges answers. Later tests cover accounts that share
 * one save file name, save files in older forms, and interruptions while a file changes hands.
 */
#include "data/tools/des_code.h"
#include "data/tools/file_tool.h"
#include "online/cloud/velmora_user_data_client.h"
#include "online/commerce/purchase_redirector.h"
#include "online/commerce/velmora_payment_client.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "tests/online/online_test.h"
#include "ui/global_const.h"

namespace Marbeck {
namespace {

using Kind = FaultyLine::Kind;

/// How an older version left an account's save file and the fingerprints of its cloud copies.
struct OlderForm {
  const char* name;
  const char* account;
  /// Where the fingerprints were kept, given the file's name.
  const char* key;
  /// The file's profile, given its coins.
  const char* profile;
};
constexpr OlderForm kNamingNoAccount{"naming no account", "ann+1@example.com", "VelmoraUserData.KnownCopies.{}",
                                     R"({{"Item":{{"Coin":{}}}}})"};
// The account is spelled with a capital, but the key and the owner in the file are not, so a
// lookup by exact spelling would miss both.
constexpr OlderForm kNamingItsAccountLowerCased{"naming its account lower-cased", "Ann+1@example.com",
                                                "VelmoraUserData.CopiesOf.ann+1@example.com",
                                                R"({{"OwnerAccount":"ann+1@example.com","Item":{{"Coin":{}}}}})"};

class CloudCopy : public OnlineTest {
 protected:
  using OnlineTest::OnlineTest;

  /// Leaves Ann on that device with `coins` here and in the cloud, and no upload pending.
  void StartWith(int coins, const std::string& device = "phone") {
    // The order matters: a device uploads only after it has read the cloud, so the sync comes
    // before the coins are set, and the time played lets the upload go out.
    SwitchToDevice(device);
    LogIn();
    Sync();
    SetCoins(coins);
    Play(5);
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_EQ(CloudCoins(), coins);
  }

  std::size_t Uploads() { return line.Requests(kWriteRoute).size(); }

  // Moves the stored fingerprints to the older key and replaces the file by a profile that holds
  // little more than coins. Callers log out or crash first, since a running game could save over
  // the file.
  static void MakeOlder(const OlderForm& form, const std::string& file, int coins) {
    auto& preferences = Service<Preferences>();
    const std::string accountKey = fmt::format("VelmoraUserData.CopiesOf.{}", form.account);
    const std::string stored = preferences.GetString(accountKey);
    preferences.DeleteKey(accountKey);
    // A key without a placeholder is fine here, because fmt ignores surplus arguments.
    preferences.SetString(fmt::format(fmt::runtime(form.key), file), stored);
    preferences.Save();
    DesCode::WriteFile(file, fmt::format(fmt::runtime(form.profile), coins));
  }

  /// As the settings box does it.
  static void LogOut() {
    // The final copy is sent after saving and before the session and the profile are given up,
    // while it still has the account's data and token.
    Profile().SaveData();
    VelmoraUserDataClient::SendFinalCopy();
    VelmoraAuthSession::Clear();
    Profile().SwitchToGuest();
  }
};

TEST_F(CloudCopy, TwoDevicesFollowEachOther) {
  StartWith(111);
  // The whole body is compared, so the order of its fields counts as well as the exported data.
  EXPECT_THAT(line.Requests(kWriteRoute).back().body,
              testing::Eq(fmt::format(R"({{"app_key":"{}","account":"{}","token":"{}","data":{}}})", kAppKey, kAnn,
                                      VelmoraAuthSession::Token(), Profile().ExportJson())));
  Sync();
  EXPECT_TRUE(Profile().GetNewPlayerState()) << "the device's own copy ended the tutorial";

  SwitchToDevice("tablet");
  LogIn();
  Sync();
  EXPECT_EQ(Coins(), 111);
  EXPECT_FALSE(Profile().GetNewPlayerState());
  SetCoins(222);

  SwitchToDevice("phone");
  // The phone still holds 111. Saving would normally bring on an upload, which would overwrite the
  // tablet's 222.
  Profile().SaveData();
  Play(5);
  EXPECT_EQ(CloudCoins(), 222) << "the tablet uploaded as it quit, and the phone must not before it has read";
  Sync();
  EXPECT_EQ(Coins(), 222);
}

TEST_F(CloudCopy, OnlyACopyFromElsewhereWaitsForTodaysSignInAgain) {
  StartWith(111);
  GlobalConst::Instance().IsSignIn = true;
  Sync();
  EXPECT_TRUE(GlobalConst::Instance().IsSignIn) << "the device read back its own copy";

  SwitchToDevice("tablet");
  LogIn();
  GlobalConst::Instance().IsSignIn = true;
  // The tablet has not seen this copy before, so taking it over clears the flag, although the
  // account is the same.
  Sync();
  EXPECT_FALSE(GlobalConst::Instance().IsSignIn);
}

TEST_F(CloudCopy, SavesAreGatheredIntoOneUploadAndOneMore) {
  StartWith(1);
  const std::size_t before = Uploads();
  // The saves come at 0, 0.5 and 1 second, and at 1.5 seconds nothing has been sent. By 3 seconds
  // one upload has gone out, and the following 10 seconds bring one more and no third.
  for (int save = 0; save < 3; ++save) {
    Profile().SaveData();
    Play(0.5);
  }
  EXPECT_EQ(Uploads(), before);
  Play(1.5);
  EXPECT_EQ(Uploads(), before + 1);
  Play(10);
  EXPECT_EQ(Uploads(), before + 2);
}

TEST_F(CloudCopy, GoingToTheBackgroundUploadsAtOnceButNotAfterALogout) {
  StartWith(1);
  SetCoins(2);
  // The upload has to happen during the pause itself, because the coins are checked before the
  // game resumes.
  runtime->SetPaused(true);
  Play(1);
  EXPECT_EQ(CloudCoins(), 2);

  runtime->SetPaused(false);
  SetCoins(3);
  // Unlike LogOut(), this sends no final copy, so the 3 coins exist only on the device. Neither
  // waiting nor quitting may upload them without a session.
  VelmoraAuthSession::Clear();
  Profile().SwitchToGuest();
  const std::size_t before = Uploads();
  Play(5);
  SwitchToDevice("phone");
  EXPECT_EQ(Uploads(), before);

  LogIn();
  Sync();
  EXPECT_EQ(Coins(), 3) << "progress that the logout kept from the server";
}

TEST_F(CloudCopy, ProgressSurvivesACrashWhetherOrNotItsLastUploadArrived) {
  StartWith(1);
  int coins = 1;
  // With the answer 500 the cloud keeps the older copy. With a lost answer it has stored the new
  // one, but the device never hears of it and must still recognise that copy as its own.
  for (const FaultyLine::Fault& fault : {FaultyLine::Fault{Kind::Answer, 500}, {Kind::LoseAnswer}}) {
    line.Break(kWriteRoute, fault);
    SetCoins(++coins);
    Play(3);
    // No time passes after this, so the crash catches the last coins saved on the device but not
    // uploaded.
    SetCoins(++coins);
    Crash();
    line.Mend();
    Sync();
    EXPECT_EQ(Coins(), coins);
    Play(3);
    EXPECT_EQ(CloudCoins(), coins);
  }
}

TEST_F(CloudCopy, WhatWasUploadedButNotYetSavedSurvivesACrash) {
  StartWith(1);
  SetCoins(2);
  // This value goes up with the coins but is not yet in the save file when the app crashes. The
  // sync therefore has to take the device's own copy back from the cloud.
  Profile().SetDailyMissionCurNum(0, 7);
  Play(3);
  Crash();
  Sync();
  EXPECT_EQ(Profile().GetDailyMissionCurNum(0), 7);
}

TEST_F(CloudCopy, GoingToTheBackgroundForACheckoutSavesOnlyHere) {
  StartWith(1);
  PurchaseRedirector::OpenCashPurchase(PayType::JewelGift, "test");
  // Going to the background normally uploads at once; an active checkout is what prevents it here.
  PlayUntil([] { return VelmoraPaymentClient::IsCheckoutActive(); });
  const std::size_t before = Uploads();
  runtime->SetPaused(true);
  Play(3);
  EXPECT_EQ(Uploads(), before);
}

TEST_F(CloudCopy, AFinalCopyWaitsForTheUploadInFlightAndNeedsNoSessionAfterwards) {
  StartWith(1);
  line.Break(kWriteRoute, {Kind::Delay});
  SetCoins(2);
  PlayUntil([&] { return line.IsHolding(); });
  SetCoins(3);
  // The upload of 2 coins is still held, so this copy has to queue behind it. It must keep its own
  // account, token and data, because the next two lines take away the session and the profile.
  VelmoraUserDataClient::SendFinalCopy();
  VelmoraAuthSession::Clear();
  Profile().SwitchToGuest();
  line.Mend();
  PlayUntil([&] { return CloudCoins() == 3; });
}

TEST_F(CloudCopy, ACopyThatAnotherDeviceChangedWinsOverUnsentProgress) {
  StartWith(1);
  SetCoins(2);
  Crash();
  // The tablet reads the cloud first and then uploads 50, a copy that the phone does not know. The
  // phone's 2 unsent coins are given up.
  StartWith(50, "tablet");
  SwitchToDevice("phone");
  Sync();
  EXPECT_EQ(Coins(), 50);
}

TEST_F(CloudCopy, ALostSaveFileIsNotMistakenForProgress) {
  StartWith(111);
  const std::string file = Profile().GetDataFileName();
  Crash();
  // The fingerprints are stored apart from the file and outlast it, so the cloud's copy still
  // looks like the phone's own. Without noticing the loss, the device would take its fresh profile
  // for newer progress and overwrite the 111 coins.
  std::filesystem::remove(DataFolder::Path() / file);
  EXPECT_NE(Coins(), 111);
  SwitchToDevice("phone");
  Sync();
  EXPECT_EQ(Coins(), 111);
}

TEST_F(CloudCopy, KnowsItsOwnCopyWhenTheServerReordersIt) {
  StartWith(1);
  Json copy = *Json::Parse(Profile().ExportJson());
  std::ranges::reverse(copy.EditMembers());
  // The members come back in reverse order, after a "data" nested in "meta" that must not be
  // mistaken for the copy. If either confused the device, the cloud's 1 coin would replace the 2
  // set below.
  line.Break(kReadRoute, {Kind::Answer, 200, R"({"meta":{"data":{"a":1}},"data":)" + copy.Dump() + "}"});
  SetCoins(2);
  Sync();
  EXPECT_EQ(Coins(), 2);
  Play(3);
  EXPECT_EQ(CloudCoins(), 2);
}

TEST_F(CloudCopy, NothingOvertakesASlowUpload) {
  StartWith(1);
  line.Break(kWriteRoute, {Kind::Delay});
  SetCoins(2);
  PlayUntil([&] { return line.IsHolding(); });
  const std::size_t uploads = Uploads();
  const std::size_t reads = line.Requests(kReadRoute).size();

  SetCoins(3);
  // An explicit flush, a sync and five more seconds of play all have to wait for the held upload.
  // If a newer copy overtook it, the older one could arrive last and replace it.
  VelmoraUserDataClient::FlushSaveCurrentPlayerData();
  Auth().StartRoutine(VelmoraUserDataClient::GetOrCreate().SyncServerFirst());
  Play(5);
  EXPECT_EQ(CloudCoins(), 1);
  EXPECT_EQ(Uploads(), uploads);
  EXPECT_EQ(line.Requests(kReadRoute).size(), reads);

  line.Mend();
  Play(8);
  EXPECT_EQ(Coins(), 3);
  EXPECT_EQ(CloudCoins(), 3);
}

TEST_F(CloudCopy, QuittingDoesNotOvertakeASlowUploadEither) {
  StartWith(1);
  line.Break(kWriteRoute, {Kind::Delay});
  SetCoins(2);
  PlayUntil([&] { return line.IsHolding(); });
  const std::size_t uploads = Uploads();
  SetCoins(3);
  // Quitting normally uploads, but not while another upload is on its way.
  SwitchToDevice("phone");
  EXPECT_EQ(Uploads(), uploads);

  line.Mend();
  // The held upload arrives after the restart with 2 coins. The device must recognise it as its
  // own copy and keep its 3.
  PlayUntil([&] { return CloudCoins() == 2; });
  Sync();
  EXPECT_EQ(Coins(), 3);
}

TEST_F(CloudCopy, AnAnswerForThePreviousAccountIsDropped) {
  StartWith(111);
  line.Break(kReadRoute, {Kind::Delay});
  // The id is kept so that the test can wait for the routine to end. Checking earlier could miss
  // an answer that is applied late.
  const RoutineId sync = Auth().StartRoutine(VelmoraUserDataClient::GetOrCreate().SyncServerFirst());
  PlayUntil([&] { return line.IsHolding(); });
  VelmoraAuthSession::SaveLogin(kBob, "token", "2");
  Profile().SwitchToCurrentAuthAccount();
  line.Mend();
  PlayUntil([&] { return !IsRunning(sync); });
  EXPECT_NE(Coins(), 111);
}

/// In front of a back end that tells addresses apart by case.
class CaseKeepingCloudCopy : public CloudCopy {
 protected:
  CaseKeepingCloudCopy() : CloudCopy({.databaseFile = ":memory:", .appKey = kAppKey, .foldAccountCase = false}) {}
};

// Their save files have one name, which keeps only letters and digits, lower-cased.
TEST_F(CaseKeepingCloudCopy, AccountsWhoseSaveFilesShareANameKeepTheirOwnProgress) {
  // The pairs collide through punctuation or through case, with the capital in the first account
  // and then in the second.
  for (const auto& [first, second] :
       {std::pair{"a.b@x.com", "a_b@x.com"}, {"Ann@x.com", "ann@x.com"}, {"bob@x.com", "Bob@x.com"}}) {
    LogIn(first);
    Sync();
    SetCoins(77777);
    Play(5);
    ASSERT_EQ(CloudCoins(), 77777) << first;
    LogOut();

    LogIn(second);
    // Checked before the sync as well, since the first account's file lies under the very name
    // that the second one uses.
    EXPECT_NE(Coins(), 77777) << second;
    Sync();
    EXPECT_NE(Coins(), 77777) << second;
    Play(5);
    EXPECT_NE(CloudCoins(), 77777) << second;
    SetCoins(12345);
    Play(5);
    ASSERT_EQ(CloudCoins(), 12345) << second;
    LogOut();

    // The file has meanwhile served the second account, and the first must still get its own coins
    // back.
    LogIn(first);
    Sync();
    EXPECT_EQ(Coins(), 77777) << first;
    Play(5);
    EXPECT_EQ(CloudCoins(), 77777) << first;
    LogOut();
  }
}

TEST_F(CaseKeepingCloudCopy, AnOlderSaveFileKeepsItsUnsentProgress) {
  for (const OlderForm& form : {kNamingNoAccount, kNamingItsAccountLowerCased}) {
    SwitchToDevice(form.name);
    LogIn(form.account);
    Sync();
    SetCoins(1);
    Play(5);
    // The 2 coins stay on the device, while the cloud holds 1.
    line.Break(kWriteRoute, {Kind::Answer, 500});
    SetCoins(2);
    Play(3);
    const std::string file = Profile().GetDataFileName();
    Crash();
    MakeOlder(form, file, 2);

    line.Mend();
    Sync();
    // If the older form were not recognised as this account's own, the cloud's 1 coin would win.
    EXPECT_EQ(Coins(), 2) << form.name;
    Play(3);
    EXPECT_EQ(CloudCoins(), 2) << form.name;
  }
}

// Each hand-over runs once for each change that it makes to the data folder, with the app killed before that change,
// and then once in full. The account had a copy in the cloud and later progress that had not reached it.
TEST_F(CloudCopy, AHandOverKilledAtAnyChangeLeavesTheStateBeforeOrAfter) {
  struct HandOver {
    const char* name;
    std::function<void(const std::string& file)> prepare;
    // The coins expected in the end: 10001 from the cloud when the file is beyond use, 10002 where
    // its unsent progress must be kept.
    int coins;
  };
  const HandOver handOvers[] = {
      {"a damaged file is reset", [](const std::string& file) { FileTool::createORwriteFile(file, "not base64!"); },
       10001},
      {"a file from before files named their account is claimed",
       [](const std::string& file) { MakeOlder(kNamingNoAccount, file, 10002); }, 10002},
      {"a file that another account used meanwhile is taken back",
       [this](const std::string&) {
         // This address and Ann's both reduce to "ann1examplecom", so the two accounts take turns
         // with one file.
         LogIn("ann.1@example.com");
         Sync();
         SetCoins(333);
         LogOut();
       },
       10002},
  };
  int device = 0;
  for (const auto& [name, prepare, coins] : handOvers) {
    // The limit grows by one change each round, and the loop ends with the first round that does
    // not reach it.
    for (int changes = 0;; ++changes) {
      // A new device for each round keeps files and fingerprints of earlier rounds out of the way.
      StartWith(10001, fmt::format("device{}", ++device));
      line.Break(kWriteRoute, {Kind::Answer, 500});
      SetCoins(10002);
      const std::string file = Profile().GetDataFileName();
      LogOut();
      prepare(file);

      auto& limit = Service<DataFolder::ChangeLimit>();
      // Set just before the login, so that the changes made while preparing are not counted.
      limit.changesLeft = changes;
      LogIn();
      // Read at once, because the steps that follow can change the folder too.
      const bool killed = limit.reached;
      Crash();
      line.Mend();
      LogIn();
      Sync();
      Play(3);
      EXPECT_EQ(Coins(), coins) << name << ", killed before change " << changes;
      EXPECT_EQ(CloudCoins(), coins) << name << ", killed before change " << changes;
      TakeErrors();
      if (!killed) break;
    }
  }
}

TEST(CloudAnswer, TellsACopyFromNoCopyFromAnUnreadableAnswer) {
  // Null, empty text and an empty object mean that there is no copy. A copy wrapped in a string, a
  // "data" found only deeper down and JSON that breaks off are unreadable instead, and must not
  // pass for an empty cloud.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"data":{"a":"}"}})", R"({"a":"}"})"},
      {R"({"note":"data","meta":{"data":{"b":2}},"data":{"a":1}})", R"({"a":1})"},
      {R"({"data":{ }})", "{}"},
      {R"({"data":null})", "{}"},
      {R"({"data":""})", "{}"},
      {R"({"data":"{\"a\":1}"})", "unreadable"},
      {R"({"meta":{"data":{"b":2}}})", "unreadable"},
      {R"({"data":{"a":1})", "unreadable"},
      {"", "unreadable"}};
  for (const auto& [answer, expected] : cases) {
    const auto data = VelmoraUserDataClient::TryExtractDataObject(answer);
    EXPECT_EQ(data ? data->Dump() : "unreadable", expected) << answer;
  }
}

}  // namespace
}  // namespace Marbeck
