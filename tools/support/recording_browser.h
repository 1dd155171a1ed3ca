#pragma once

#include <string>
#include <vector>

#include "platform/host/browser.h"

namespace Marbeck {

/// Notes the addresses that it is asked to open.
class RecordingBrowser : public Browser {
 public:
  explicit RecordingBrowser(std::vector<std::string>& urls) : urls_(urls) {}

 private:
  bool Launch(const std::string& url) override {
    urls_.push_back(url);
    return true;
  }

  std::vector<std::string>& urls_;
};

}  // namespace Marbeck
