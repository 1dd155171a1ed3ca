#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/json.h"

namespace Marbeck::Platform {

/// Reads template files and works in their parameters and the templates they use, leaving plain trees.
class TemplateLibrary {
 public:
  bool Exists(const std::string& asset);
  /// The plain tree of an asset such as "templates/Kit/Button"; null, with `Fault` set, for a broken one.
  const Json* Expanded(const std::string& asset);
  const std::string& Fault() const { return fault_; }

 private:
  const Json* Source(const std::string& asset);
  Json ExpandFile(const std::string& asset, const Json& arguments);
  Json Substitute(const Json& value, const Json& parameters);
  Json ExpandObject(const Json& object);
  void Overlay(Json& target, const Json& changes);
  void Refuse(std::string_view reason);

  std::map<std::string, Json> sources_;
  std::map<std::string, Json> expanded_;
  std::vector<std::string> openFiles_;
  std::string fault_;
};

}  // namespace Marbeck::Platform
