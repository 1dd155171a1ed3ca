/*
 * Advances the shared Clock once a frame and answers the Time queries from it. BeginFrame stores
 * up game time, and TakeFixedStep uses it up in steps until it returns false, which also switches
 * Delta back to the frame's length. What is left over gives StepFraction.
 */
#include "platform/core/time.h"

#include <chrono>

#include "platform/core/clock.h"
#include "platform/core/math.h"
#include "platform/core/runtime.h"

namespace Marbeck::Platform {
namespace {

constexpr double kLongestFrameSeconds = 1.0 / 3;
constexpr double kStepSeconds = 0.02;
// Repeated subtraction can leave a hair less than a full step, which would otherwise slip to the
// next frame.
constexpr double kRoundingSeconds = 1e-9;

}  // namespace

void Clock::BeginFrame(double realSeconds) {
  // A stall of one second adds 0.333 s here: 16 fixed steps, with about 0.013 s left over.
  const double gameSeconds = targetFrameRate == 0 ? 0 : std::min(realSeconds, kLongestFrameSeconds);
  ++frame;
  real += realSeconds;
  game += gameSeconds;
  unsimulated += gameSeconds;
  gameDelta = static_cast<float>(gameSeconds);
}

bool Clock::TakeFixedStep() {
  inFixedStep = unsimulated + kRoundingSeconds >= kStepSeconds;
  if (inFixedStep) unsimulated -= kStepSeconds;
  return inFixedStep;
}

float Clock::StepFraction() const {
  // The rounding allowance can leave the remainder slightly below zero, hence the clamp.
  return Clamp01(static_cast<float>(unsimulated / kStepSeconds));
}

float Time::Delta() {
  const Clock& clock = Service<Clock>();
  return clock.inFixedStep ? kFixedStep : clock.gameDelta;
}

double Time::Now() {
  return Service<Clock>().game;
}

double Time::Real() {
  return Service<Clock>().real;
}

std::int64_t Time::FrameCount() {
  return Service<Clock>().frame;
}

double Time::Wall() {
  const Clock& clock = Service<Clock>();
  if (const auto start = Runtime::Current().Options().wallClockStart) return *start + clock.real + clock.wallOffset;
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count() + clock.wallOffset;
}

void Time::MoveWallClock(double seconds) {
  Service<Clock>().wallOffset += seconds;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
  Service<Clock>().targetFrameRate = framesPerSecond;
}

int Time::TargetFrameRate() {
  return Service<Clock>().targetFrameRate;
}

}  // namespace Marbeck::Platform
