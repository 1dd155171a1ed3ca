/*
 * Turns a clip into stereo samples. Each note gets a Voice of its own, which makes one sample at a
 * time: a tone or noise, then the optional low-pass filter, then the envelope. Mix works out the
 * note's time, pitch and loudness and adds the voice to the shared sound, which grows to fit. One
 * random generator serves the notes in order, so an added noise note changes the noise of those
 * after it.
 */
#include "synth.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace Marbeck::SoundBaker {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTurn = 2 * kPi;
constexpr double kHighestCutoffHz = 18000;

// Pitch 69 is 440 Hz and every 12 semitones double it, so 81 gives 880.
double Hertz(double pitch) {
  return 440 * std::exp2((pitch - 69) / 12);
}

/// Rounds off the jump of a saw or square wave, which would otherwise alias.
double EdgeCorrection(double phase, double step) {
  // `step` is the part of a turn that one sample covers, so only samples within one step of the
  // jump change. Right at the jump, phase 0 gives -1, which brings the saw from -1 to 0, the
  // middle of the jump.
  if (phase < step) return -std::pow(phase / step - 1, 2);
  if (phase > 1 - step) return std::pow((phase - 1) / step + 1, 2);
  return 0;
}

double Saw(double phase, double step) {
  return 2 * phase - 1 - EdgeCorrection(phase, step);
}

/// A two-pole state-variable filter that stays stable while its frequency moves.
class Filter {
 public:
  void Feed(double input, double hertz, double resonance) {
    // The cap keeps the angle below a quarter turn, where the tangent would shoot up and change
    // sign.
    const double slope = std::tan(kPi * std::min(hertz, kHighestCutoffHz) / kSampleRate);
    band_ = (bandMemory_ + slope * (input - lowMemory_)) / (1 + slope * (slope + 1 / resonance));
    low_ = lowMemory_ + slope * band_;
    // The memories change last, because both results above need their old values.
    bandMemory_ = 2 * band_ - bandMemory_;
    lowMemory_ = 2 * low_ - lowMemory_;
  }
  double low() const { return low_; }
  double band() const { return band_; }

 private:
  double low_ = 0;
  double band_ = 0;
  double lowMemory_ = 0;
  double bandMemory_ = 0;
};

/// One sounding note.
class Voice {
 public:
  Voice(const Instrument& instrument, double pitch, double glide, double seconds, std::mt19937& random)
      : instrument_(instrument), pitch_(pitch), glide_(glide), seconds_(seconds), random_(random) {}

  double Next() {
    const double hertz = Hertz(Pitch());
    const double sample = Filtered(instrument_.wave == Wave::Noise ? Noise(hertz) : Tone(hertz)) * Envelope();
    // Time moves on after the sample is made, so the first one is taken at time 0.
    time_ += 1.0 / kSampleRate;
    return sample;
  }

 private:
  double Decayed(double amount, double seconds) const { return amount == 0 ? 0 : amount * std::exp(-time_ / seconds); }
  double Wobble(double amount) const { return amount == 0 ? 0 : amount * std::sin(kTurn * instrument_.rate * time_); }

  double Pitch() const {
    // The glide is linear, arrives when the note's length is over and holds through the release.
    // The bend starts at its full amount and dies away: 12 semitones are about 4.4 after one
    // bendTime.
    return pitch_ + glide_ * std::min(time_ / seconds_, 1.0) + Decayed(instrument_.bend, instrument_.bendTime) +
           Wobble(instrument_.vibrato);
  }

  // The body falls from 1 towards the sustain level. The release factor stays at 1 for the note's
  // length, then drops in a straight line to 0 at the point where Mix stops.
  double Envelope() const {
    const double rise = std::min(time_ / instrument_.attack, 1.0);
    const double body = instrument_.sustain + Decayed(1 - instrument_.sustain, instrument_.decay);
    const double fall = std::clamp(1 - (time_ - seconds_) / instrument_.release, 0.0, 1.0);
    return rise * body * fall * (1 + Wobble(instrument_.tremolo));
  }

  /// A band of noise around the pitch, scaled so that every band is about as loud as a tone.
  double Noise(double hertz) {
    const double white = 2.0 * static_cast<double>(random_()) / std::mt19937::max() - 1;
    noiseBand_.Feed(white, hertz, instrument_.resonance);
    // The power of the band grows with its frequency and resonance, so the amplitude is divided by
    // the root of both.
    return noiseBand_.band() * std::sqrt(kSampleRate / (kTurn * hertz * instrument_.resonance));
  }

  double Tone(double hertz) {
    const double step = hertz / kSampleRate;
    // Adding up steps keeps the wave unbroken while the pitch moves. The sum isn't wrapped to one
    // turn, since multiplying a wrapped value by a fractional ratio would make the detuned copies
    // and the fm jump.
    turns_ += step;
    if (instrument_.detune == 0) return Shape(turns_, step);
    constexpr double kStagger = 0.3;
    // Detune is in cents, and one copy goes up by it while the other goes down, so 10 puts them 20
    // cents apart.
    const double spread = std::exp2(instrument_.detune / 1200);
    return (Shape(turns_ * spread, step) + Shape(turns_ / spread + kStagger, step)) / std::numbers::sqrt2;
  }

  double Shape(double turns, double step) const {
    const double phase = turns - std::floor(turns);
    switch (instrument_.wave) {
      case Wave::Triangle:
        return 4 * std::abs(phase - 0.5) - 1;
      case Wave::Saw:
        return Saw(phase, step);
      case Wave::Square:
        // Two saws half a turn apart differ by a constant, -1 in the first half and 1 in the
        // second, and bring their rounded edges along.
        return (Saw(phase, step) - Saw(std::fmod(phase + 0.5, 1.0), step)) * 0.7;
      default:
        return std::sin(kTurn * phase +
                        Decayed(instrument_.fmDepth, instrument_.fmDecay) * std::sin(kTurn * turns * instrument_.fm));
    }
  }

  double Filtered(double sample) {
    if (instrument_.cutoff == 0) return sample;
    // The sweep is in octaves: 2 starts at four times the cutoff and sinks towards it.
    const double hertz = instrument_.cutoff * std::exp2(Decayed(instrument_.sweep, instrument_.sweepTime));
    lowPass_.Feed(sample, hertz, instrument_.resonance);
    return lowPass_.low();
  }

  const Instrument& instrument_;
  double pitch_;
  double glide_;
  double seconds_;
  std::mt19937& random_;
  double time_ = 0;
  double turns_ = 0;
  Filter noiseBand_;
  Filter lowPass_;
};

double SecondsAt(const Clip& clip, double step) {
  // Only odd whole steps are delayed. With a swing of 0.5 and steps of 0.1 s, step 3 falls at 0.35
  // s, not 0.3, and step 2.5 stays in place.
  const bool offBeat = std::fmod(step, 2.0) == 1;
  return (step + (offBeat ? clip.swing : 0)) * clip.step;
}

void Mix(const Clip& clip, const Instrument& instrument, const Note& note, std::mt19937& random, Sound& sound) {
  const double start = SecondsAt(clip, instrument.at + note.start);
  // Measured between two swung times, so a note ends exactly where the next step begins.
  const double seconds = SecondsAt(clip, instrument.at + note.start + note.length) - start;
  const double pitch = note.pitch.value_or(instrument.pitch) + instrument.transpose + clip.transpose;
  // Pan runs from -1, left only, to 1, right only. The squares of the two gains add up to the same
  // sum throughout, so the power stays even.
  const double angle = (instrument.pan + 1) * kPi / 4;
  const double left = note.gain * instrument.gain * std::cos(angle);
  const double right = note.gain * instrument.gain * std::sin(angle);
  const size_t end = FramesIn(start + seconds + instrument.release);
  sound.resize(std::max(sound.size(), end));

  Voice voice(instrument, pitch, note.glide, seconds, random);
  for (size_t i = FramesIn(start); i < end; ++i) {
    const double sample = voice.Next();
    sound[i].left += static_cast<float>(sample * left);
    sound[i].right += static_cast<float>(sample * right);
  }
}

}  // namespace

Sound Synthesize(const Clip& clip) {
  // The default seed is fixed, and so the noise repeats from run to run.
  std::mt19937 random;
  Sound sound;
  for (const Track& track : clip.tracks) {
    for (const Note& note : track.phrase.notes) Mix(clip, track.instrument, note, random, sound);
  }
  return sound;
}

}  // namespace Marbeck::SoundBaker
