#pragma once

#include <string>
#include <vector>

namespace Marbeck::Platform {

/// One message from the host, for the scene object of that name.
struct HostMessage {
  std::string name;
  std::string text;
  std::string object = "PlatformSetting";
};

/// Mixed into a component that takes the host's messages to its object.
class HostMessageReceiver {
 public:
  virtual ~HostMessageReceiver() = default;

  virtual void OnHostMessage(const std::string& name, const std::string& text) = 0;
};

/// Hands the host's messages over at the start of a frame, as `Service<HostMessages>()`. A message waits until its
/// receiver exists, since the host is up before the game is.
class HostMessages {
 public:
  HostMessages();

  void Send(HostMessage message) { waiting_.push_back(std::move(message)); }

 private:
  void Deliver();

  std::vector<HostMessage> waiting_;
};

}  // namespace Marbeck::Platform
