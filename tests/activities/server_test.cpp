/*
 * Tests the activity server's client and the exchange activity's saved data without a network.
 * CannedServer takes the place of the HTTP transport: it keeps each request and answers it at once
 * with what `answer` holds. Ask sets that answer, posts a request and runs frames, so that the
 * reply has taken effect before the test looks at the activity.
 */
#include <gmock/gmock.h>

#include "activities/exchange/exchange_activity_data.h"
#include "data/profile/player_data.h"
#include "data/tools/file_tool.h"
#include "platform/core/assets.h"
#include "platform/core/scene.h"
#include "platform/host/device.h"
#include "platform/net/http.h"
#include "tests/support/runtime_test.h"

namespace Marbeck {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using enum UrlType;

/// Gives every request the same answer.
class CannedServer : public Transport {
 public:
  std::unique_ptr<Transfer> Start(HttpRequest request) override {
    requests.push_back(std::move(request));
    return std::make_unique<Answered>(answer);
  }
  void Advance(std::chrono::milliseconds) override {}

  HttpResponse answer{.code = 200};
  std::vector<HttpRequest> requests;

 private:
  struct Answered : Transfer {
    explicit Answered(HttpResponse response) : response(std::move(response)) {}
    const HttpResponse* Response() const override { return &response; }
    HttpResponse response;
  };
};

class ActivityServer : public RuntimeTest {
 protected:
  ActivityServer() {
    Assets::Override("Data/ExchangeActivityData", R"({"PostAwardInfoUrl": "http://a/award"})");
    auto transport = std::make_unique<CannedServer>();
    // The service owns the transport after the move, so the raw pointer is taken first and is
    // valid only while the service keeps it.
    server = transport.get();
    Service<Http>().SetTransport(std::move(transport));
  }

  static ExchangeActivityData& Exchange() { return ExchangeActivityData::Instance(); }
  void Ask(UrlType type, std::string answer) {
    server->answer.body = std::move(answer);
    Exchange().server.PostData(type, "{}");
    RunFrames(2);
  }

  CannedServer* server = nullptr;
};

TEST_F(ActivityServer, NothingLeavesTheDeviceUntilTheActivityIsEnabled) {
  ActivityServerClient wheel(Exchange(), ActivityServerClient::Activity::Turnplate, [](auto) { return "http://a"; });
  int answers = 0;
  wheel.RequestUserState([&] { ++answers; });
  wheel.PostAwardInfo(1);
  Exchange().SendAwardInfo(1);
  Service<Device>().internetReachable = false;
  Exchange().server.RequestUserState([&] { ++answers; });
  // Both callbacks must run though nothing is sent. No frame has been run here, so
  // RequestUserState itself has to call them.
  EXPECT_EQ(answers, 2);
  EXPECT_EQ(wheel.iUserState, 1);
  EXPECT_TRUE(server->requests.empty());
}

TEST_F(ActivityServer, AnEnabledActivityPostsItsRecordsAndFollowsTheReplies) {
  Ask(PostPhoneInfoUrl, R"({"ActivityEnabled": "True"})");
  Ask(GetUserStateUrl, R"({"UserEnabled": -1, "Probability": [1, 2, 3]})");
  EXPECT_TRUE(Exchange().GetActivityEnable());
  EXPECT_EQ(Exchange().GetProbability(), 0);
  // The fourth number is the one used, as a percentage: 40 gives 0.4. The reply before has only
  // three and leaves 0.
  Ask(GetUserStateUrl, R"({"UserEnabled": "-1", "Probability": [1, 2, 3, 40]})");
  EXPECT_FLOAT_EQ(Exchange().GetProbability(), 0.4f);

  PlayerData& player = PlayerData::Instance();
  player.SetHuaFeiAmount(5);
  // `clean` sets the current amount from 5 to 0, while `sumPrice` becomes the historic amount,
  // though it comes as text.
  Ask(GetDataStateInfoUrl, R"({"clean": 1, "sumPrice": "12.5"})");
  EXPECT_EQ(player.GetHuaFeiAmount(), 0);
  EXPECT_EQ(player.GetHistoricHuaFeiAmount(), 12.5f);

  player.SetPhoneNumber("13800138000");
  // Forgets the requests so far, so that indexes 0 and 1 below are the two posts of one award.
  server->requests.clear();
  Exchange().SendAwardInfo(2);
  ASSERT_EQ(server->requests.size(), 2u);
  EXPECT_EQ(server->requests[0].url, "http://a/award");
  EXPECT_EQ(server->requests[0].headers.at(0).second, "application/mArbeckQorMini");
  EXPECT_TRUE(Json::Parse(server->requests[0].body).value().Has("IMEI"));
  EXPECT_THAT(server->requests[1].body,
              EndsWith(R"(,"ActivityType":"shouji","AwardID":2,"UserName":"","PhoneNum":"13800138000","Address":""})"));

  // An error outweighs the body: the activity ends up disabled though the reply says true.
  server->answer.error = "refused";
  Ask(PostPhoneInfoUrl, R"({"ActivityEnabled": true})");
  EXPECT_FALSE(Exchange().GetActivityEnable());
}

using ExchangeCopy = RuntimeTest;

TEST_F(ExchangeCopy, KeepsClaimsEncipheredAndFallsBackOnTheShippedData) {
  // Award 2 is the second item, found at index 1 below.
  ExchangeActivityData::Instance().SetItemData({.awardId = 2, .isGet = true});
  EXPECT_THAT(FileTool::ReadFile("ExchangeActivityData", false).value(), Not(HasSubstr("Item")));
  ExchangeActivityData::Instance().SaveData();
  // The claim must come back from the saved file after the restart.
  Restart();
  EXPECT_TRUE(ExchangeActivityData::Instance().GetItemList()[1].isGet);

  FileTool::createORwriteFile("ExchangeActivityData", "garbage");
  Restart();
  // A positive price and no claim show that the shipped data took the place of the unreadable
  // file.
  const auto prize = ExchangeActivityData::Instance().GetItemList()[1];
  EXPECT_FALSE(prize.isGet);
  EXPECT_GT(prize.price, 0);
  TakeErrors();
}

}  // namespace
}  // namespace Marbeck
