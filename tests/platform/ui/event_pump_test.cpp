/*
 * Feeds SDL events through the real queue and checks what the platform makes of them: pointer
 * input, the back signal, pausing and quitting. Deliver pushes one event and pumps at once, so its
 * effect can be checked on the next line.
 */
#include "platform/input/event_pump.h"

#include <SDL2/SDL.h>

#include "tests/platform/ui/canvas_test.h"

namespace Marbeck {
namespace {

class EventPump : public RuntimeTest {
 protected:
  // No window is opened here, so the fixture starts the event subsystem itself. SDL counts these
  // calls, hence the matching quit.
  EventPump() { SDL_InitSubSystem(SDL_INIT_EVENTS); }
  ~EventPump() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  static void Deliver(SDL_Event event) {
    SDL_PushEvent(&event);
    PumpWindowEvents();
  }
};

TEST_F(EventPump, TouchIsNotReportedAgainAsTheMouse) {
  std::vector<PointerInput> seen;
  Service<Input>().pointer.Connect([&](const PointerInput& input) { seen.push_back(input); });
  // SDL gives finger positions as fractions of the window: 0.25 and 0.5 of 800 by 480 are (200,
  // 240).
  Deliver({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.25f, .y = 0.5f}});
  // SDL also reports touches as mouse events under this id. Passing them on would turn one touch
  // into two presses.
  Deliver({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
  Deliver({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 7, .y = 9}});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_THAT(seen[0].pixel, IsNear(200, 240));
  EXPECT_THAT(seen[1].pixel, IsNear(7, 9));
  EXPECT_NE(seen[0].finger, seen[1].finger);
}

TEST_F(EventPump, EscapeGoesBackOnceAndTheWindowPausesAndQuits) {
  int backs = 0;
  Service<Input>().backPressed.Connect([&] { ++backs; });
  Deliver({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
  // A key held down arrives again with repeat set, and must not count as another press.
  Deliver({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
  EXPECT_EQ(backs, 1);
  Deliver({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
  EXPECT_TRUE(runtime->IsPaused());
  Deliver({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
  EXPECT_FALSE(runtime->IsPaused());
  Deliver({.type = SDL_QUIT});
  EXPECT_TRUE(runtime->IsQuitRequested());
}

}  // namespace
}  // namespace Marbeck
