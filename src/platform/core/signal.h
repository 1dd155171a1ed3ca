#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/handle.h"

namespace Marbeck::Platform {

/// An event. Handlers run in the order they were connected, may connect and disconnect while it is raised, and
/// lapse with their owner.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() { Clear(); }

  /// Connects a handler for as long as `owner` lives.
  void Connect(const Referable* owner, Handler handler) {
    std::erase_if(connections_, [](const auto& connection) { return !connection->IsLive(); });
    connections_.push_back(std::make_shared<Connection>(owner ? owner->Slot() : SlotId{}, std::move(handler)));
  }
  template <class Owner, class Base, class... Params>
  void Connect(Owner* owner, void (Base::*method)(Params...)) {
    Connect(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }
  /// Connects a handler for as long as the signal lives.
  void Connect(Handler handler) { Connect(nullptr, std::move(handler)); }

  /// Drops every handler of `owner`.
  void Disconnect(const Referable* owner) {
    for (const auto& connection : connections_) {
      if (connection->owner == owner->Slot()) connection->connected = false;
    }
  }
  void Clear() {
    for (const auto& connection : connections_) connection->connected = false;
    connections_.clear();
  }
  bool HasHandlers() const {
    for (const auto& connection : connections_) {
      if (connection->IsLive()) return true;
    }
    return false;
  }

  void Raise(Args... args) const {
    if (connections_.empty()) return;
    const auto snapshot = connections_;
    for (const auto& connection : snapshot) {
      if (connection->IsLive()) connection->handler(args...);
    }
  }

 private:
  struct Connection {
    Connection(SlotId owner, Handler handler) : owner(owner), handler(std::move(handler)) {}
    bool IsLive() const { return connected && (owner == SlotId{} || Referable::Resolve(owner)); }

    SlotId owner;
    Handler handler;
    bool connected = true;
  };

  std::vector<std::shared_ptr<Connection>> connections_;
};

}  // namespace Marbeck::Platform
