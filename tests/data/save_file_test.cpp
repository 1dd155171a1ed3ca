/*
 * Checks the enciphered profile file on disk: its format, its name, which account owns it, and
 * that a failed or interrupted save leaves a whole older file. Profile() changes the data and
 * saves it, while CoinsInFile and DataFolder::Read look at the file itself, so the memory copy
 * can't hide a bad save. Some tests change the key, the process's file size limit or the process
 * itself to make saving fail.
 */
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "data/profile/player_data.h"
#include "data/tools/des_code.h"
#include "data/tools/file_tool.h"
#include "platform/storage/credentials.h"
#include "platform/storage/data_folder.h"
#include "platform/text/strings.h"
#include "tests/support/runtime_test.h"

namespace Marbeck {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

class SaveFile : public RuntimeTest {
 protected:
  static PlayerData& Profile() { return PlayerData::Instance(); }

  // Gives -1 if the file is missing, can't be deciphered, isn't JSON or has no coin count, so a
  // damaged file never looks like one with 0 coins.
  static int CoinsInFile(std::string_view fileName = "PlayerData") {
    return Json::Parse(DesCode::ReadFile(fileName).value_or("")).value_or(Json())["Item"]["Coin"].AsInt(-1);
  }

  /// Runs the command in the data folder, with the key "test-dev" that the fixture's device id gives.
  int Openssl(std::string_view arguments) const {
    // DES sits in OpenSSL's legacy provider, which has to be named along with the default one. -a
    // -A means base64 on a single line. The -iv value must match the block that the test puts into
    // DesCode::Settings.
    return std::system(fmt::format("cd '{}' && openssl enc -des-cbc -provider legacy -provider default -a -A "
                                   "-K 746573742d646576 -iv 0123456789abcdef {}",
                                   folder.Path().string(), arguments)
                           .c_str());
  }
};

TEST_F(SaveFile, IsInterchangeableWithTheOpensslCommand) {
  // Set before the first save, so that the file is written with the same initial block the command
  // uses.
  Service<DesCode::Settings>().Keys = ParseDesBlock("0123456789abcdef").value();
  Profile().SetItemNum(ItemType::Coin, 1234);
  EXPECT_THAT(DataFolder::Read("PlayerData").value(), MatchesRegex("[A-Za-z0-9+/]+=*\n"));
  ASSERT_EQ(Openssl("-d -in PlayerData -out plain"), 0);
  EXPECT_EQ(DataFolder::Read("plain"), Profile().ExportJson());

  // The way back: the command enciphers and the game reads. The full-width digits take several
  // bytes each, so a mix-up of bytes and characters would show.
  DataFolder::Replace("plain", R"({"PhoneNumber":"１２３"})");
  ASSERT_EQ(Openssl("-in plain -out PlayerData_other"), 0);
  Profile().SwitchToAccount("other");
  EXPECT_EQ(Profile().GetPhoneNumber(), "１２３");
}

TEST_F(SaveFile, ReadsBackWhatWasSavedEvenUnderAnotherDeviceId) {
  Profile().SetSoundVolume(0.3f);
  // Too large for a double, whose steps are 128 apart at this size: the final 1 would be lost
  // unless the value stays an integer throughout.
  Profile().SetStrengthRecoverLT(638'537'904'000'000'001);
  Profile().SaveLocalDataOnly();
  const std::string saved = Profile().ExportJson();
  // The key has to outlast the device id it came from, or a changed id would make the save
  // unreadable. The old id must not show up in the log either.
  options.deviceId = "a-different-device";
  CrashAndRestart();
  EXPECT_EQ(Profile().ExportJson(), saved);
  EXPECT_EQ(Profile().GetSoundVolume(), 0.3f);
  EXPECT_EQ(Profile().GetStrengthRecoverLT(), 638'537'904'000'000'001);
  EXPECT_EQ(CountLogged("test-dev"), 0);
}

TEST_F(SaveFile, IsNamedAfterTheAccount) {
  EXPECT_EQ(PlayerData::GetDataFileNameForAccount(""), "PlayerData");
  EXPECT_EQ(PlayerData::GetDataFileNameForAccount("Foo.Bar@X"), "PlayerData_foo_bar_x");
  // Two dots and a slash become three underscores after the prefix's own, and the two-byte letter
  // becomes one, so characters are replaced and not bytes. No path separator is left in the name.
  EXPECT_EQ(PlayerData::GetDataFileNameForAccount("../zoë9"), "PlayerData____zo_9");
}

TEST_F(SaveFile, AnUnreadableOneIsKeptAsideAndReset) {
  const std::string key = DesCode::PassWord();
  // Covers an empty line, text that isn't base64, valid encipherment of an array or of broken
  // JSON, and a line written with another key.
  for (const std::string& line :
       {std::string(), std::string("NULL"), std::string("not base64!"), *DesCode::EncryptDES("[1]", key),
        *DesCode::EncryptDES(R"({"Item":)", key), *DesCode::EncryptDES("{}", "wrong key")}) {
    FileTool::createORwriteFile("PlayerData", line);
    Profile().InitData("PlayerData");
    EXPECT_EQ(DesCode::ReadFile("PlayerData"), PlayerData::GetDefaultDataTemplateText()) << line;
    // The copy holds the original line exactly; the line break comes from createORwriteFile. It is
    // removed afterwards so that the next round can't pass on an old copy.
    EXPECT_EQ(DataFolder::Read("PlayerData.unreadable"), line + "\n");
    DataFolder::Remove("PlayerData.unreadable");
  }
}

// The three accounts' files share one name; each keeps one copy of another's file aside, named by a digest of that
// account, until that account comes back.
TEST_F(SaveFile, BelongsToTheAccountThatOpensItFirst) {
  constexpr std::string_view kShared = "PlayerData_a_b_x_com";
  const std::string kDottedAside = fmt::format("{}.of_{:016x}", kShared, Fnv1a("a.b@x.com"));
  const std::string kUnderscoredAside = fmt::format("{}.of_{:016x}", kShared, Fnv1a("a_b@x.com"));
  const std::string kPlussedAside = fmt::format("{}.of_{:016x}", kShared, Fnv1a("a+b@x.com"));
  const int defaultCoins = Profile().GetItemNum(ItemType::Coin);
  // Written without an owner, so the first account to open it takes it over, coins included.
  DesCode::WriteFile(kShared, R"({"Item":{"Coin":77}})");
  Profile().SwitchToAccount("a.b@x.com");
  EXPECT_EQ(Profile().GetItemNum(ItemType::Coin), 77) << "a file from before files named their account";
  Profile().SwitchToGuest();

  Profile().SwitchToAccount("a_b@x.com");
  EXPECT_EQ(Profile().GetItemNum(ItemType::Coin), defaultCoins);
  EXPECT_EQ(CoinsInFile(kDottedAside), 77);
  Profile().SetItemNum(ItemType::Coin, 12);

  Profile().SwitchToAccount("a+b@x.com");
  EXPECT_EQ(Profile().GetItemNum(ItemType::Coin), defaultCoins);
  EXPECT_EQ(CoinsInFile(kUnderscoredAside), 12);
  Profile().SetItemNum(ItemType::Coin, 34);
  // Here the same account comes back with no other in between, so its file stays in place and
  // keeps the 34.
  Profile().SwitchToGuest();
  Profile().SwitchToAccount("a+b@x.com");
  EXPECT_EQ(Profile().GetItemNum(ItemType::Coin), 34);
  EXPECT_THAT(Profile().ExportJson(), testing::Not(HasSubstr("x.com"))) << "the account stays out of the cloud copy";

  // Each row gives the coins found and the coins set next. The 56 set in the first row is put
  // aside in the second and found again in the third.
  for (const auto& [account, found, coins] :
       {std::tuple{"a.b@x.com", 77, 56}, {"a_b@x.com", 12, 78}, {"a.b@x.com", 56, 90}, {"a_b@x.com", 78, 91}}) {
    Profile().SwitchToAccount(account);
    EXPECT_EQ(Profile().GetItemNum(ItemType::Coin), found) << account << " comes back";
    Profile().SetItemNum(ItemType::Coin, coins);
  }
  EXPECT_EQ(CoinsInFile(kDottedAside), 90) << "the latest";
  EXPECT_EQ(CoinsInFile(kPlussedAside), 34);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(DataFolder::Path())) {
    if (std::string name = entry.path().filename().string(); name.starts_with(kShared)) names.push_back(name);
  }
  // The underscored account was last, so its copy has moved back into the shared file and only the
  // other two are aside.
  EXPECT_THAT(names, testing::UnorderedElementsAre(std::string(kShared), kDottedAside, kPlussedAside))
      << "one copy for each account, however often they take turns";
}

// E-mail allows addresses longer than a file system allows names; the shipped back end takes up to 200 characters.
TEST_F(SaveFile, LongAddressesKeepTheirFilesApart) {
  const int defaultCoins = Profile().GetItemNum(ItemType::Coin);
  // Both addresses map to one file name, since the dot and the plus sign become underscores. The
  // digest in the set-aside name is what keeps them apart.
  const std::string dotted = std::string(77, 'p') + ".b@x.com";
  const std::string plussed = std::string(77, 'p') + "+b@x.com";
  EXPECT_EQ(PlayerData::GetDataFileNameForAccount(dotted), "PlayerData_" + std::string(77, 'p') + "_b_x_com")
      << "a name that fits stays as it was";
  Profile().SwitchToAccount(dotted);
  Profile().SetItemNum(ItemType::Coin, 10303);
  Profile().SwitchToAccount(plussed);
  EXPECT_EQ(Profile().GetItemNum(ItemType::Coin), defaultCoins);
  Profile().SwitchToAccount(dotted);
  EXPECT_EQ(Profile().GetItemNum(ItemType::Coin), 10303) << "back from its set-aside copy";

  // With the prefix, the plain name would have 11 + 245 = 256 characters, one more than the usual
  // limit of 255. The two differ in one letter near the end, which plain shortening would cut off.
  const std::string longest = std::string(239, 'q') + "@x.com";
  const std::string other = std::string(239, 'q') + "@y.com";
  EXPECT_NE(PlayerData::GetDataFileNameForAccount(longest), PlayerData::GetDataFileNameForAccount(other));
  for (const auto& [account, coins] : {std::pair{longest, 1}, {other, 2}}) {
    Profile().SwitchToAccount(account);
    Profile().SetItemNum(ItemType::Coin, coins);
    EXPECT_EQ(CoinsInFile(PlayerData::GetDataFileNameForAccount(account)), coins) << account.size() << " characters";
  }
}

TEST_F(SaveFile, AFailedEnciphermentKeepsTheOldFile) {
  Profile().SetItemNum(ItemType::Coin, 7);
  const auto before = DataFolder::Read("PlayerData");
  // DES needs a key of eight bytes, so the next save can't be enciphered. It has to give up before
  // it touches the file.
  Service<Credentials>().Set("KeyString", "short");
  Profile().SetItemNum(ItemType::Coin, 8);
  EXPECT_EQ(DataFolder::Read("PlayerData"), before);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("encipher")));
}

TEST_F(SaveFile, AFullDiskKeepsTheOldFile) {
  Profile().SetItemNum(ItemType::Coin, 7);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tight{1000, usual.rlim_max};
  // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it makes the
  // write fail with an error instead, so it must be ignored before the limit is lowered and
  // restored after the limit is lifted.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  Profile().SetItemNum(ItemType::Coin, 8);
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_EQ(CoinsInFile(), 7);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not write PlayerData")));
}

TEST_F(SaveFile, AProcessKilledWhileSavingLeavesAWholeProfile) {
  Profile().SetItemNum(ItemType::Coin, 0);
  for (int round = 0; round < 100; ++round) {
    const int before = Profile().GetItemNum(ItemType::Coin);
    // The pipe tells the parent that the child has saved once: no byte is sent, only its closing
    // counts.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      Profile().AddItemNum(ItemType::Coin, 1);
      close(ready[1]);
      while (true) Profile().AddItemNum(ItemType::Coin, 1);
    }
    // The parent has to close its own end first, because read reports the end only when no writer
    // is left; otherwise it would wait forever.
    close(ready[1]);
    char nothing;
    EXPECT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    // Moves the kill by 11 microseconds a round, from 0 to 1089, so that it strikes at different
    // points of a save.
    usleep(round * 11);
    kill(saver, SIGKILL);
    // Waits until the child is really gone, so that nothing writes to the file while it is
    // checked.
    waitpid(saver, nullptr, 0);

    // At least one save was complete before the kill, so the count must have grown. A torn file
    // would read as -1 and fail too.
    ASSERT_GT(CoinsInFile(), before) << "round " << round;
    // The child's coins exist only in the file, so the parent loads them to start the next round
    // from there.
    Profile().InitData("PlayerData");
  }
}

}  // namespace
}  // namespace Marbeck
