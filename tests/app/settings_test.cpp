/*
 * Checks how settings are combined from the options and a settings.json that Load writes to a
 * temporary folder, and how bad ones are refused.
 */
#include "app/settings.h"

#include <gmock/gmock.h>

#include <fstream>

#include "tools/support/temporary_folder.h"

namespace Marbeck {
namespace {

class SettingsTest : public testing::Test {
 protected:
  std::optional<Settings> Load(std::string_view file) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before Settings::Load reads it.
    std::ofstream(folder.Path() / "settings.json") << file;
    return Settings::Load(options);
  }

  TemporaryFolder folder;
  // Takes its path from `folder`, so it must be declared after it.
  SettingOptions options{.dataDirectory = folder.Path()};
};

TEST_F(SettingsTest, TheCommandLineOverridesTheFileWhichOverridesTheDefaults) {
  options.size = "1024x768";
  const auto settings = Load(R"({"Size": "640x480", "BaseUrl": "https://games.example.com",
                                 "HostMessages": [{"name": "SetPayVersionType", "text": "2"}]})");
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->size.Size(), Vec2(1024, 768));
  EXPECT_EQ(settings->online.BaseUrl, "https://games.example.com");
  EXPECT_EQ(settings->online.AppKey.size(), 29u);
  EXPECT_EQ(settings->hostMessages.at(0).text, "2");
}

TEST_F(SettingsTest, ABadSettingIsRefusedByNameWithoutShowingTheKey) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Size": "800"})", "Size"},        {R"({"Size": "0x0"})", "Size"},
      {R"({"SaveIv": "xyz"})", "SaveIv"},    {R"({"BaseUrl": "http://games.example.com"})", "BaseUrl"},
      {R"({"AppKey": "secret"})", "AppKey"}, {R"({"AppKey": "secret)", "settings.json"},
      {R"({"Colour": 1})", "Colour"},        {"[]", "settings.json"}};
  // Each message must name the setting, or the file when its JSON is broken or not an object, and
  // must not repeat the key.
  for (const auto& [file, named] : cases) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Load(file)) << file;
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::AllOf(testing::HasSubstr(named), testing::Not(testing::HasSubstr("secret"))));
  }
}

}  // namespace
}  // namespace Marbeck
