#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Marbeck::SoundBaker {

/// Stops the bake with a message for the recipe's author.
struct BakeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// How a note sounds; assets/sounds/README.md explains the settings.
struct Instrument {
  Wave wave = Wave::Sine;
  double pitch = 69;
  double gain = 1;
  double pan = 0;
  double attack = 0.002;
  double decay = 0.2;
  double sustain = 0;
  double release = 0.05;
  double fm = 1;
  double fmDepth = 0;
  double fmDecay = 0.1;
  double bend = 0;
  double bendTime = 0.03;
  double vibrato = 0;
  double tremolo = 0;
  double rate = 5.5;
  double detune = 0;
  double cutoff = 0;
  double sweep = 0;
  double sweepTime = 0.1;
  double resonance = 0.7;
  double at = 0;
  double transpose = 0;
};

/// One note, timed in steps; pitches are semitones with middle C at 60, and none means the instrument's own.
struct Note {
  double start = 0;
  double length = 1;
  std::optional<double> pitch;
  double glide = 0;
  double gain = 1;
};

/// Notes and the number of steps that they and their rests take.
struct Phrase {
  std::vector<Note> notes;
  double length = 0;
};

/// One instrument's part in a clip.
struct Track {
  Instrument instrument;
  Phrase phrase;
};

/// Everything needed to bake one sound file.
struct Clip {
  std::string name;
  double step = 0.1;
  double swing = 0;
  double loop = 0;
  double level = 0;
  double transpose = 0;
  std::vector<std::string> effects;
  std::vector<Track> tracks;
};

/// The instruments, phrases and clips of the recipe files read so far.
class RecipeBook {
 public:
  void Read(const std::filesystem::path& file);
  const std::vector<Clip>& clips() const { return clips_; }

 private:
  using Words = std::span<const std::string>;

  void ReadLine(const std::string& keyword, Words words);
  void AddClip(const std::string& name, Words settings);
  void AddTrack(const std::string& instrument, Words words);
  Phrase ReadPhrase(Words words) const;
  Clip& CurrentClip();

  std::map<std::string, Instrument> instruments_;
  std::map<std::string, Phrase> phrases_;
  std::vector<Clip> clips_;
};

}  // namespace Marbeck::SoundBaker
