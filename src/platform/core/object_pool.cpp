/*
 * Reuses instances of templates, with one shelf for each template. Take hands an instance out by
 * moving it to its shelf's live list, and Despawn puts it at the back of the idle list. Both Spawn
 * overloads go through Take, which falls back on Make when nothing is idle. The handles in these
 * lists can outlive their objects, so Take purges both lists before it uses them.
 */
#include "platform/core/object_pool.h"

#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/templates.h"

namespace Marbeck::Platform {
namespace {

/// The pools that were created, so that finding one doesn't search the scene.
struct PoolDirectory {
  std::vector<Handle<ObjectPool>> pools;
};

bool Contains(const std::vector<Handle<SceneObject>>& instances, const SceneObject& wanted) {
  return std::ranges::find(instances, &wanted, &Handle<SceneObject>::Get) != instances.end();
}

}  // namespace

void ObjectPool::Rule::Describe(Fields& fields) {
  fields("template", templateName);
  fields("preload", preload);
  fields("limit", limit);
  fields("recycle", recycle);
  fields("cullAbove", cullAbove);
  fields("cullDelay", cullDelay);
}

ObjectPool* ObjectPool::Find(std::string_view name) {
  for (ObjectPool* pool : Service<PoolDirectory>().pools) {
    if (pool && pool->Object().ActiveInHierarchy() && pool->Name() == name) return pool;
  }
  return nullptr;
}

void ObjectPool::Describe(Fields& fields) {
  fields("templates", rules_);
  fields("reparent", reparent_);
}

void ObjectPool::OnCreated() {
  auto& pools = Service<PoolDirectory>().pools;
  std::erase_if(pools, [](const ObjectPool* pool) { return !pool; });
  pools.push_back(this);
  for (const Rule& rule : rules_) AddRule(rule);
}

void ObjectPool::AddRule(Rule rule) {
  // The shelf is named by what follows the last slash: "Race/CoinProp" has it at 4, so the name
  // starts at 5. Without a slash, npos + 1 wraps to 0 and the whole name is kept. Shelves must
  // stay where they are, since a pending cull refers to one; a deque grows at its end without
  // moving its elements.
  Shelf& shelf = shelves_.emplace_back(rule, rule.templateName.substr(rule.templateName.rfind('/') + 1));
  for (int count = 0; count < rule.preload; ++count) {
    SceneObject* instance = Make(shelf);
    if (!instance) return;
    shelf.idle.push_back(instance);
  }
}

SceneObject* ObjectPool::Spawn(std::string_view templateName) {
  SceneObject* instance = Take(templateName);
  if (instance) instance->SetActive(true);
  return instance;
}

SceneObject* ObjectPool::Spawn(std::string_view templateName, Vec3 position, Quat rotation) {
  SceneObject* instance = Take(templateName);
  if (!instance) return nullptr;
  instance->SetPosition(position);
  instance->SetRotation(rotation);
  instance->SetActive(true);
  return instance;
}

SceneObject* ObjectPool::Take(std::string_view templateName) {
  const auto shelf = std::ranges::find(shelves_, templateName, &Shelf::name);
  if (shelf == shelves_.end()) {
    Log::Error("The pool {} holds no template \"{}\".", Name(), templateName);
    return nullptr;
  }
  const auto isGone = [](const SceneObject* instance) { return !instance || instance->IsBeingDestroyed(); };
  std::erase_if(shelf->live, isGone);
  std::erase_if(shelf->idle, isGone);
  // The limit counts live instances, not idle ones. Instances join the live list at the back, so
  // the front is the oldest, and the purge above ensures that it isn't null.
  if (shelf->rule.limit > 0 && std::ssize(shelf->live) >= shelf->rule.limit) {
    if (!shelf->rule.recycle) return nullptr;
    Despawn(*shelf->live.front());
  }

  // A recycled instance has just joined the back of the idle list, so it is the front one only if
  // nothing else was idle.
  SceneObject* instance = shelf->idle.empty() ? Make(*shelf) : shelf->idle.front().Get();
  if (!instance) return nullptr;
  if (!shelf->idle.empty()) shelf->idle.pop_front();
  if (reparent_) instance->SetParent(&Object());
  shelf->live.push_back(instance);
  return instance;
}

SceneObject* ObjectPool::Make(Shelf& shelf) {
  SceneObject* instance = Templates::InstantiateInactive(shelf.rule.templateName, reparent_ ? &Object() : nullptr);
  if (instance) instance->SetName(fmt::format("{}{:03}", shelf.name, ++shelf.made));
  return instance;
}

void ObjectPool::Despawn(SceneObject& instance) {
  const auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& each) { return Contains(each.live, instance); });
  if (shelf == shelves_.end()) return Log::Error("{} is not out of the pool {}.", instance.Name(), Name());
  std::erase_if(shelf->live, [&](const SceneObject* live) { return live == &instance; });
  // The instance is already idle when its callbacks run, so one that despawns it again gets the
  // logged error instead of a second entry.
  shelf->idle.push_back(instance);
  instance.SetActive(false);
  ScheduleCull(*shelf);
}

void ObjectPool::ScheduleCull(Shelf& shelf) {
  const auto hasSurplus = [&shelf] { return std::ssize(shelf.idle) > shelf.rule.cullAbove; };
  if (shelf.rule.cullAbove == 0 || !hasSurplus() || IsCallPending(shelf.name)) return;
  // The surplus is counted anew when the call runs: with a cullAbove of 5 and 8 idle by then, the
  // 3 at the front, idle the longest, are destroyed.
  const auto cull = [&shelf, hasSurplus] {
    for (; hasSurplus(); shelf.idle.pop_front()) {
      if (shelf.idle.front()) shelf.idle.front()->Destroy();
    }
  };
  CallAfter(shelf.rule.cullDelay, cull, shelf.name);
}

}  // namespace Marbeck::Platform
