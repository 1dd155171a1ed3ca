#include "online/account/velmora_auth_session.h"

#include "platform/core/service.h"
#include "platform/storage/credentials.h"

namespace Marbeck::ScriptsPublic {
namespace {

constexpr std::string_view AccountKey = "drennix.auth.account";
constexpr std::string_view TokenKey = "drennix.auth.token";
constexpr std::string_view UserIdKey = "drennix.auth.user_id";

}  // namespace

std::string VelmoraAuthSession::Account() {
  return Service<Credentials>().Get(AccountKey);
}
std::string VelmoraAuthSession::Token() {
  return Service<Credentials>().Get(TokenKey);
}
std::string VelmoraAuthSession::UserId() {
  return Service<Credentials>().Get(UserIdKey);
}
bool VelmoraAuthSession::HasStoredSession() {
  return !Account().empty() && !Token().empty();
}

void VelmoraAuthSession::SaveLogin(std::string_view account, std::string_view token, std::string_view userId) {
  auto& credentials = Service<Credentials>();
  credentials.Set(AccountKey, account);
  credentials.Set(TokenKey, token);
  credentials.Set(UserIdKey, userId);
  credentials.Commit();
}

void VelmoraAuthSession::Clear() {
  auto& credentials = Service<Credentials>();
  for (const std::string_view key : {AccountKey, TokenKey, UserIdKey}) credentials.Delete(key);
  credentials.Commit();
}

}  // namespace Marbeck::ScriptsPublic
