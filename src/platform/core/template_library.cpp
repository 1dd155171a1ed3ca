/*
 * Turns a template file into a plain tree in two steps: Substitute puts the parameters in
 * throughout the file, then ExpandObject replaces each "use" by the expanded file it names and
 * lays the object's own members over it. The two recurse through ExpandFile, with openFiles_ as
 * the stack of files being worked on. Faults don't unwind: Refuse records the first, work runs on,
 * and Expanded drops the result. Parsed files and finished trees are cached for the library's
 * lifetime.
 */
#include "platform/core/template_library.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "platform/core/assets.h"

namespace Marbeck::Platform {
namespace {

constexpr std::size_t kDeepestUse = 32;

/// "label" for "$label"; empty for anything else, a price such as "$5" included.
std::string_view ParameterName(const Json& value) {
  const std::string_view text = value.AsString();
  const bool isParameter = text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]));
  return isParameter ? text.substr(1) : std::string_view{};
}

// Null removes the key, two objects merge member by member, and anything else, arrays included, is
// replaced whole. {"a": {"x": 1, "y": 2}} changed by {"a": {"x": null, "y": 3}} leaves {"a": {"y":
// 3}}.
void Merge(Json& target, std::string_view key, const Json& value) {
  Json* existing = target.Find(key);
  if (value.IsNull()) {
    target.Erase(key);
  } else if (existing && existing->IsObject() && value.IsObject()) {
    for (const auto& [name, member] : value.Members()) Merge(*existing, name, member);
  } else {
    target.Set(key, value);
  }
}

Json* FindNamed(Json& object, std::string_view name) {
  Json* children = object.Find("children");
  if (!children) return nullptr;
  for (Json& child : children->EditItems()) {
    if (child["name"].AsString() == name) return &child;
  }
  // Direct children go first, so a near match wins over one deeper inside an earlier sibling.
  for (Json& child : children->EditItems()) {
    if (Json* match = FindNamed(child, name)) return match;
  }
  return nullptr;
}

// Each name may lie at any depth below the one before. The first match for a name is final: if it
// lacks the rest of the path, no other object of that name is tried.
Json* FindPath(Json& object, std::string_view path) {
  const std::size_t slash = path.find('/');
  Json* first = FindNamed(object, path.substr(0, slash));
  return first && slash != path.npos ? FindPath(*first, path.substr(slash + 1)) : first;
}

}  // namespace

bool TemplateLibrary::Exists(const std::string& asset) {
  return sources_.contains(asset) || Assets::ReadText(asset);
}

const Json* TemplateLibrary::Expanded(const std::string& asset) {
  if (const auto found = expanded_.find(asset); found != expanded_.end()) return &found->second;
  fault_.clear();
  Json tree = ExpandFile(asset, {});
  // Map entries keep their address as the cache grows, so trees handed out earlier stay valid. A
  // broken tree isn't cached.
  return fault_.empty() ? &(expanded_[asset] = std::move(tree)) : nullptr;
}

const Json* TemplateLibrary::Source(const std::string& asset) {
  if (const auto found = sources_.find(asset); found != sources_.end()) return &found->second;
  const auto text = Assets::ReadText(asset);
  std::string error = "no such file";
  auto source = text ? Json::ParseWithComments(*text, &error) : std::nullopt;
  if (source) return &(sources_[asset] = std::move(*source));
  Refuse(fmt::format("{}.json: {}", asset, error));
  return nullptr;
}

Json TemplateLibrary::ExpandFile(const std::string& asset, const Json& arguments) {
  if (openFiles_.size() > kDeepestUse) Refuse("the template uses itself");
  const Json* source = fault_.empty() ? Source(asset) : nullptr;
  if (!source) return {};

  Json parameters = (*source)["params"];
  for (const auto& [name, value] : arguments.Members()) {
    // Checked before the file is pushed, so the fault is put down to the file that passes the
    // argument.
    if (!parameters.Has(name)) Refuse(fmt::format("{}.json has no parameter \"{}\"", asset, name));
    parameters.Set(name, value);
  }
  openFiles_.push_back(asset);
  // Comes before ExpandObject, so that a "with" hands on this file's values and not the names of
  // its parameters.
  Json root = Substitute(*source, parameters);
  root.Erase("params");
  // "templates/Kit/Button" gives "Button". Set before expansion, it also overrides the name of a
  // template that the root itself uses.
  if (!root.Has("name")) root.Set("name", asset.substr(asset.rfind('/') + 1));
  Json tree = ExpandObject(root);
  openFiles_.pop_back();
  return tree;
}

Json TemplateLibrary::Substitute(const Json& value, const Json& parameters) {
  if (const auto name = ParameterName(value); !name.empty()) {
    if (!parameters.Has(name)) Refuse(fmt::format("\"${}\" is not among its \"params\"", name));
    return parameters[name];
  }
  if (value.IsObject()) {
    Json::Object members;
    for (const auto& [key, member] : value.Members()) members.emplace_back(key, Substitute(member, parameters));
    return members;
  }
  if (!value.IsArray()) return value;
  Json::Array items;
  for (const Json& item : value.Items()) {
    Json result = Substitute(item, parameters);
    // A parameter holding a list of objects is spliced in, so "children": ["$rows"] with two rows
    // gives two children, and an empty list gives none. A list of numbers stays one nested item.
    const bool splice = item.IsString() && result.IsArray() && std::ranges::all_of(result.Items(), &Json::IsObject);
    if (splice) {
      items.insert(items.end(), result.Items().begin(), result.Items().end());
    } else {
      items.push_back(std::move(result));
    }
  }
  return items;
}

Json TemplateLibrary::ExpandObject(const Json& object) {
  if (!object.IsObject()) Refuse("an object is expected, as the root and in each list of \"children\"");
  const Json* used = object.Find("use");
  Json result = used ? ExpandFile("templates/" + used->AsString(), object["with"]) : Json::MakeObject();
  Overlay(result, object);
  return result;
}

void TemplateLibrary::Overlay(Json& target, const Json& changes) {
  for (const auto& [key, value] : changes.Members()) {
    if (key != "use" && key != "with" && key != "set" && key != "children") Merge(target, key, value);
  }
  // Runs before the children below are added, so paths reach the objects of the used template and
  // not the ones added here.
  for (const auto& [path, inner] : changes["set"].Members()) {
    Json* object = FindPath(target, path);
    if (!object) return Refuse(fmt::format("\"set\" names \"{}\", which doesn't exist", path));
    Overlay(*object, inner);
  }
  for (const Json& child : changes["children"].Items()) {
    Json* children = target.Find("children");
    (children ? *children : target.Set("children", {})).EditItems().push_back(ExpandObject(child));
  }
}

void TemplateLibrary::Refuse(std::string_view reason) {
  // Later faults may merely follow from the first, so that one is kept.
  if (!fault_.empty()) return;
  fault_ = openFiles_.empty() ? std::string(reason) : fmt::format("{}.json: {}", openFiles_.back(), reason);
}

}  // namespace Marbeck::Platform
