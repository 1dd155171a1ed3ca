/*
 * Checks which addresses Browser::Open() hands on to Launch(), with a subclass that records them
 * instead of starting a browser.
 */
#include "platform/host/browser.h"

#include "tests/support/runtime_test.h"

namespace Marbeck {
namespace {

struct RecordingBrowser : Browser {
  bool Launch(const std::string& url) override {
    opened.push_back(url);
    return true;
  }

  std::vector<std::string> opened;
};

using BrowserTest = RuntimeTest;

TEST_F(BrowserTest, OnlyWebAddressesAreOpenedAndNoneIsLogged) {
  using namespace std::string_literals;
  RecordingBrowser browser;
  // The s suffix keeps the full length of a literal, so the address with a zero byte isn't cut off
  // there.
  for (const std::string& url :
       {""s, "file:///secret"s, "javascript:secret"s, "--secret"s, "https://"s, "http:///secret"s, " https://secret"s,
        "https://a b"s, "https://a\nb"s, "https://a\0b"s, "httpx://a"s}) {
    EXPECT_FALSE(browser.Open(url)) << url;
  }
  EXPECT_TRUE(browser.Open("http://127.0.0.1:8080/pay?id=1&next=%2F"));
  // The scheme is matched regardless of case, and the address is handed on unchanged.
  EXPECT_TRUE(browser.Open("HTTPS://example.com"));
  EXPECT_THAT(browser.opened, testing::ElementsAre("http://127.0.0.1:8080/pay?id=1&next=%2F", "HTTPS://example.com"));
  EXPECT_EQ(CountLogged("secret"), 0);
}

}  // namespace
}  // namespace Marbeck
