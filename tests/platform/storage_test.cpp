/*
 * Writes files, preferences and credentials, restarts the runtime and looks at what is left. The
 * fixture supplies the data folder and the restarts: what was saved or committed before a crash
 * has to come back, and what wasn't must be gone. A service is fetched anew after a restart,
 * because the earlier reference belongs to the previous run. The last test needs no runtime and
 * covers the parsing of cipher blocks.
 */
#include "platform/storage/credentials.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/des_cipher.h"
#include "platform/storage/preferences.h"
#include "tests/support/runtime_test.h"

namespace Marbeck {
namespace {

using testing::HasSubstr;
using testing::Not;
using Storage = RuntimeTest;

TEST_F(Storage, SettingAsideNeverOverwritesAnEarlierCopy) {
  for (const char* content : {"first", "second"}) {
    DataFolder::Replace("Save", content);
    // Setting aside moves the file away, so the second round writes a new "Save" and must find a
    // free name next to the first copy.
    EXPECT_TRUE(DataFolder::SetAside("Save"));
  }
  EXPECT_FALSE(DataFolder::Exists("Save"));
  EXPECT_EQ(DataFolder::Read("Save.unreadable"), "first");
  EXPECT_EQ(DataFolder::Read("Save.unreadable2"), "second");
}

TEST_F(Storage, SavedPreferencesOutliveTheApp) {
  // None of these folders exist, so saving also has to create the whole path. The changed option
  // takes effect with the restart.
  options.dataDirectory /= "not/made/yet";
  Restart();
  auto& before = Service<Preferences>();
  before.SetInt("count", -3);
  before.SetFloat("volume", 0.3f);
  before.SetString("name", "Quenta");
  before.SetInt("gone", 1);
  before.DeleteKey("gone");
  before.Save();
  CrashAndRestart();

  const auto& after = Service<Preferences>();
  EXPECT_EQ(after.GetInt("count"), -3);
  // Compared exactly, so the stored text must carry enough digits to give back the same float.
  EXPECT_EQ(after.GetFloat("volume"), 0.3f);
  EXPECT_EQ(after.GetString("name"), "Quenta");
  EXPECT_EQ(after.GetInt("gone", -1), -1);
  // The key exists but holds a string. Asked for as a number it yields the fallback, as a missing
  // key does.
  EXPECT_EQ(after.GetInt("name", -1), -1);
}

TEST_F(Storage, CredentialsAreSealedInAnOwnerOnlyFile) {
  using std::filesystem::perms;
  Service<Credentials>().Set("token", "open sesame");
  ASSERT_TRUE(Service<Credentials>().Commit());
  // Set after the commit, so it exists in memory alone and is lost in the crash.
  Service<Credentials>().Set("draft", "never committed");
  CrashAndRestart();
  EXPECT_EQ(Service<Credentials>().Get("token"), "open sesame");
  EXPECT_EQ(Service<Credentials>().Get("draft"), "");

  std::string sealed = DataFolder::Read("Credentials.sealed").value();
  EXPECT_THAT(sealed, Not(HasSubstr("sesame")));
  EXPECT_EQ(status(folder.Path() / "Credentials.sealed").permissions(), perms::owner_read | perms::owner_write);

  // Flips a single bit near the end of the sealed file. After that the token reads as if it had
  // not been set, instead of coming back altered.
  sealed[sealed.size() - 4] ^= 1;
  DataFolder::Replace("Credentials.sealed", sealed);
  CrashAndRestart();
  EXPECT_EQ(Service<Credentials>().Get("token"), "");
}

TEST(DesBlock, IsSixteenHexDigits) {
  EXPECT_EQ(ParseDesBlock("000102030405Aaff"), (DesBlock{0, 1, 2, 3, 4, 5, 0xaa, 0xff}));
  // In turn: nothing, two digits too many, a sign among the digits, which a lenient number parser
  // would take, and a letter beyond f. The last two have the right length, so counting characters
  // isn't enough.
  for (const char* text : {"", "0001020304050607ff", "00010203040506-7", "000102030405060g"}) {
    EXPECT_FALSE(ParseDesBlock(text)) << text;
  }
}

}  // namespace
}  // namespace Marbeck
