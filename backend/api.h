#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "backend/store.h"

namespace Marbeck::Backend {

/// A request's named values: the members of its JSON body, or its query.
using Arguments = nlohmann::ordered_json;

/// An HTTP status and a JSON body.
struct Reply {
  static Reply Error(int status, const char* code, const char* message);

  int status;
  std::string body;
};

/// The rules of the JSON endpoints, apart from HTTP; each checks the application key, and the session where it needs
/// one.
class Api {
 public:
  /// A payment's page is `checkoutUrl` followed by its id.
  Api(Store& store, std::string appKey, std::string checkoutUrl, bool foldAccountCase = true);

  Reply Register(const Arguments& arguments);
  Reply Login(const Arguments& arguments);
  Reply Catalog(const Arguments& arguments);
  Reply Balance(const Arguments& arguments);
  Reply ChangeWallet(const Arguments& arguments);
  Reply CreatePayment(const Arguments& arguments);
  Reply ReadProfile(const Arguments& arguments);
  Reply WriteProfile(const Arguments& arguments);

 private:
  template <typename Action>
  Reply WithAppKey(const Arguments& arguments, Action action);
  template <typename Action>
  Reply WithCredentials(const Arguments& arguments, Action action);
  template <typename Action>
  Reply WithSession(const Arguments& arguments, Action action);
  Reply Wallet(const Arguments& arguments, UserId user);
  std::string Account(const Arguments& arguments) const;

  Store& store_;
  std::string appKey_;
  std::string checkoutUrl_;
  bool foldAccountCase_;
};

}  // namespace Marbeck::Backend
