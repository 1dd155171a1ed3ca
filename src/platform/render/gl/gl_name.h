#pragma once

#include <utility>

namespace Marbeck::Platform {

/// Owns the name of one GL object and deletes the object with it.
class GlName {
 public:
  using Deleter = void (*)(unsigned name);

  GlName() = default;
  GlName(unsigned name, Deleter deleter) : name_(name), deleter_(deleter) {}
  GlName(GlName&& other) noexcept : name_(std::exchange(other.name_, 0)), deleter_(other.deleter_) {}
  GlName& operator=(GlName&& other) noexcept {
    std::swap(name_, other.name_);
    std::swap(deleter_, other.deleter_);
    return *this;
  }
  ~GlName() {
    if (name_ != 0) deleter_(name_);
  }

  unsigned get() const { return name_; }

 private:
  unsigned name_ = 0;
  Deleter deleter_ = nullptr;
};

}  // namespace Marbeck::Platform
