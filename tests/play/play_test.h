#pragma once

#include <gmock/gmock.h>

#include "tools/driver/playthrough.h"

namespace Marbeck {

/// A playthrough as a fixture. A step that can't be taken ends the test; an error left in the log at its end fails it.
class PlayTest : public testing::Test, public Playthrough {
 protected:
  explicit PlayTest(DriverOptions startOptions = DefaultOptions()) : Playthrough(std::move(startOptions)) {}
  ~PlayTest() override {
    EXPECT_EQ(Quit(), 0);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "errors were logged";
  }
};

}  // namespace Marbeck
