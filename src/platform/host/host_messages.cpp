/*
 * Empties the queue once per input phase and puts back the messages whose object or receiver does
 * not exist yet.
 */
#include "platform/host/host_messages.h"

#include <utility>

#include "platform/core/runtime.h"
#include "platform/core/scene.h"

namespace Marbeck::Platform {

HostMessages::HostMessages() {
  Runtime::Current().On(Phase::Input).Connect([this] { Deliver(); });
}

void HostMessages::Deliver() {
  // The exchange empties the queue first, so messages put back below wait for the next pass
  // instead of growing the vector being walked.
  for (HostMessage& message : std::exchange(waiting_, {})) {
    const SceneObject* object = Scene::Find(message.object);
    if (auto* receiver = object ? object->Get<HostMessageReceiver>() : nullptr) {
      receiver->OnHostMessage(message.name, message.text);
    } else {
      waiting_.push_back(std::move(message));
    }
  }
}

}  // namespace Marbeck::Platform
