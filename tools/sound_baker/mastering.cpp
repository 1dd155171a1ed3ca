/*
 * Turns a synthesized sound into a finished WAV file. Master() sends it through sox for its
 * effects, wraps or trims its end, sets its gain and has sox write it with 16 bits. Sounds travel
 * to and from sox as raw floats in scratch files next to the output. The gain comes after the
 * other changes because each of them can alter loudness and peak.
 */
#include "mastering.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace Marbeck::SoundBaker {
namespace {

namespace fs = std::filesystem;

constexpr double kLoudnessDb = -17;
constexpr double kLoudnessWindowSeconds = 0.1;
constexpr double kPeakCeiling = 0.8;
// Sox clips at full scale between effects, so they get plenty of headroom.
constexpr double kPeakIntoEffects = 0.25;
constexpr double kEffectTailSeconds = 2;
constexpr double kInaudibleShareOfPeak = 0.003;
constexpr double kFadeOutSeconds = 0.02;

float Magnitude(const Frame& frame) {
  return std::max(std::abs(frame.left), std::abs(frame.right));
}

double Peak(const Sound& sound) {
  // Needs at least one frame, which Master() makes sure of before anything else.
  return Magnitude(std::ranges::max(sound, {}, Magnitude));
}

/// The root mean square of the loudest moment.
double Loudness(const Sound& sound) {
  const size_t window = FramesIn(kLoudnessWindowSeconds);
  const auto power = [&](size_t i) { return (std::pow(sound[i].left, 2) + std::pow(sound[i].right, 2)) / 2; };
  double energy = 0;
  double loudest = 0;
  for (size_t i = 0; i < sound.size(); ++i) {
    // Keeps the sum over the last `window` frames: with a window of 3, frame 5 adds its own power
    // and takes off that of frame 2.
    energy += power(i) - (i >= window ? power(i - window) : 0);
    loudest = std::max(loudest, energy);
  }
  // Divides by the full window even if the sound is shorter, so a brief click counts as quieter
  // than a sustained tone of the same height.
  return std::sqrt(loudest / static_cast<double>(window));
}

void Scale(Frame& frame, double gain) {
  frame.left *= static_cast<float>(gain);
  frame.right *= static_cast<float>(gain);
}

void Scale(Sound& sound, double gain) {
  for (Frame& frame : sound) Scale(frame, gain);
}

/// Lays whatever rings on past the loop's end over its start, as a listener hears it from the second time round.
void WrapAround(Sound& sound, size_t length) {
  for (size_t i = length; i < sound.size(); ++i) {
    // The remainder lets a tail longer than the loop go round several times: with a length of 100,
    // frame 230 is added to frame 30.
    sound[i % length].left += sound[i].left;
    sound[i % length].right += sound[i].right;
  }
  sound.resize(length);
}

void TrimTail(Sound& sound) {
  // Measured against the sound's own peak, so the trimming stops at the loudest frame at the
  // latest and never empties the sound.
  const double inaudible = Peak(sound) * kInaudibleShareOfPeak;
  while (Magnitude(sound.back()) < inaudible) sound.pop_back();
  const size_t fade = std::min(FramesIn(kFadeOutSeconds), sound.size());
  for (size_t i = 0; i < fade; ++i) {
    // Counts back from the end: a fade of 4 frames gives the last one a gain of 0 and those before
    // it 0.25, 0.5 and 0.75.
    Scale(sound[sound.size() - 1 - i], static_cast<double>(i) / static_cast<double>(fade));
  }
}

void Run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  // The pointers lead into `command`, which therefore has to stay unchanged until the child is
  // started.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  if (posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0) {
    throw BakeError("can't start " + command.front());
  }
  if (waitpid(child, &status, 0) != child || status != 0) throw BakeError(command.front() + " failed");
}

/// Passes the sound through sox; `output` is what follows the input on sox's command line.
void Sox(const Sound& sound, const fs::path& scratch, const std::vector<std::string>& output) {
  // Writes the frames as they lie in memory, so a Frame must consist of just its left and right
  // floats. Sox knows the sample format by the .f32 ending.
  std::ofstream(scratch, std::ios::binary)
      .write(reinterpret_cast<const char*>(sound.data()), static_cast<std::streamsize>(sound.size() * sizeof(Frame)));
  std::vector<std::string> command{"sox", "--no-dither", "-r", std::to_string(kSampleRate), "-c", "2", scratch};
  command.insert(command.end(), output.begin(), output.end());
  Run(std::move(command));
  fs::remove(scratch);
}

void ApplyEffects(Sound& sound, std::vector<std::string> effects, const fs::path& scratch) {
  const fs::path result = fs::path(scratch).replace_extension(".wet.f32");
  Scale(sound, kPeakIntoEffects / Peak(sound));
  // Gives echoes room to ring out; TrimTail() or WrapAround() later deals with what is left of it.
  sound.resize(sound.size() + FramesIn(kEffectTailSeconds));
  effects.insert(effects.begin(), result);
  Sox(sound, scratch, effects);
  // Takes the length from the file, since effects can change it.
  sound.resize(fs::file_size(result) / sizeof(Frame));
  std::ifstream(result, std::ios::binary)
      .read(reinterpret_cast<char*>(sound.data()), static_cast<std::streamsize>(sound.size() * sizeof(Frame)));
  fs::remove(result);
}

}  // namespace

void Master(const Clip& clip, Sound sound, const fs::path& file) {
  if (sound.empty() || Peak(sound) == 0) throw BakeError(clip.name + " is silent");
  const fs::path scratch = fs::path(file).replace_extension(".f32");
  // Runs before the wrapping, so that the effects' tail is also carried over into the loop's
  // start.
  if (!clip.effects.empty()) ApplyEffects(sound, clip.effects, scratch);
  if (clip.loop > 0) {
    WrapAround(sound, FramesIn(clip.loop * clip.step));
  } else {
    TrimTail(sound);
  }
  const double wanted = std::pow(10, (kLoudnessDb + clip.level) / 20);
  // The smaller gain wins, so the peak stays within 0.8 even if the clip ends up too quiet. At
  // level 0 the wanted loudness is about 0.141: a sound with loudness 0.05 and peak 0.4 would need
  // 2.8 but gets 0.8 / 0.4 = 2.
  Scale(sound, std::min(wanted / Loudness(sound), kPeakCeiling / Peak(sound)));
  Sox(sound, scratch, {"-b", "16", "-e", "signed-integer", file});
}

}  // namespace Marbeck::SoundBaker
