#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/namespaces.h"
#include "platform/core/component.h"
#include "platform/core/json.h"

namespace Marbeck::ScriptsUIScene {

/// The requests of the activity server. A member's name is the key of its address in a configuration.
enum class UrlType { PostPhoneInfoUrl, GetDataStateInfoUrl, GetUserStateUrl, PostAwardInfoUrl, PostUserInfoUrl };

/// Posts one activity's records to the activity server, and keeps the flags of its replies.
class ActivityServerClient {
 public:
  enum class Activity { Turnplate, SmashEgg, Exchange };
  using AddressBook = std::function<std::string(std::string_view key)>;
  using WwwCallBack = std::function<void()>;

  /// The user state in which the server decides the odds.
  static constexpr int kServerDecides = -1;

  /// Requests run as routines of `owner`, whose member the client is.
  ActivityServerClient(Component& owner, Activity activity, AddressBook addresses);

  /// A request that isn't allowed out counts as answered with nothing: `callback` has then run when this returns.
  void PostData(UrlType type, std::string data, WwwCallBack callback = {});
  void RequestUserState(WwwCallBack callback);
  void PostAwardInfo(int awardId);
  void PostUserInfo(int awardId);

  bool IsServerDeciding() const { return bActivityEnabled && iUserState == kServerDecides; }

  bool bActivityEnabled = false;
  int iUserState = 0;
  bool bSaveAwardSuccessful = false;
  bool bSaveUserInfoSuccessful = false;
  std::vector<int> iArrServerProbability;

 private:
  /// The host's phone information, then the activity's type, then `members`.
  std::string Record(std::initializer_list<Json::Member> members) const;
  bool MaySend(UrlType type) const;
  Routine Send(UrlType type, std::string data, WwwCallBack callback);
  void AnalyzeJsonData(std::string_view text, UrlType type, const WwwCallBack& callback);
  void ReadUserState(const Json& reply);

  Component& owner_;
  Activity activity_;
  AddressBook addresses_;
};

}  // namespace Marbeck::ScriptsUIScene
