/*
 * Reads recipe lines into instruments, phrases and clips. Each line is split at white space, its
 * first word picks the handler, and the handlers cut the other words at single marks such as '=',
 * '*' or '^'. Order matters: a clip line opens the clip that later play and effects lines fill,
 * and an instrument or phrase must be read before a line that uses it. Tracks hold copies, so a
 * later line about an instrument or phrase leaves earlier tracks as they were. A failure at any
 * depth is thrown as BakeError and gains its file and line number in Read.
 */
#include "recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

namespace Marbeck::SoundBaker {
namespace {

constexpr double kSoftHitGain = 0.45;

const std::map<std::string, Wave> kWaves{{"sine", Wave::Sine},
                                         {"triangle", Wave::Triangle},
                                         {"saw", Wave::Saw},
                                         {"square", Wave::Square},
                                         {"noise", Wave::Noise}};

// Each name leads to the member that it sets, so one lookup both checks the name and finds the
// field. "wave" and "pitch" are absent because their values aren't plain numbers; Adjusted handles
// them first.
const std::map<std::string, double Instrument::*> kInstrumentSettings{{"gain", &Instrument::gain},
                                                                      {"pan", &Instrument::pan},
                                                                      {"attack", &Instrument::attack},
                                                                      {"decay", &Instrument::decay},
                                                                      {"sustain", &Instrument::sustain},
                                                                      {"release", &Instrument::release},
                                                                      {"fm", &Instrument::fm},
                                                                      {"fm_depth", &Instrument::fmDepth},
                                                                      {"fm_decay", &Instrument::fmDecay},
                                                                      {"bend", &Instrument::bend},
                                                                      {"bend_time", &Instrument::bendTime},
                                                                      {"vibrato", &Instrument::vibrato},
                                                                      {"tremolo", &Instrument::tremolo},
                                                                      {"rate", &Instrument::rate},
                                                                      {"detune", &Instrument::detune},
                                                                      {"cutoff", &Instrument::cutoff},
                                                                      {"sweep", &Instrument::sweep},
                                                                      {"sweep_time", &Instrument::sweepTime},
                                                                      {"resonance", &Instrument::resonance},
                                                                      {"at", &Instrument::at},
                                                                      {"transpose", &Instrument::transpose}};

const std::map<std::string, double Clip::*> kClipSettings{{"step", &Clip::step},
                                                          {"swing", &Clip::swing},
                                                          {"loop", &Clip::loop},
                                                          {"level", &Clip::level},
                                                          {"transpose", &Clip::transpose}};

// Semitones above C within one octave; ReadPitch adds the octave and any sharp or flat.
const std::map<std::string, int> kNoteLetters{{"C", 0}, {"D", 2}, {"E", 4}, {"F", 5}, {"G", 7}, {"A", 9}, {"B", 11}};

// Returns a reference into the map and, unlike operator[], adds nothing for an unknown name.
// `kind` only words the error.
template <typename T>
const T& Find(const std::map<std::string, T>& known, const std::string& name, std::string_view kind) {
  const auto found = known.find(name);
  if (found == known.end()) throw BakeError(fmt::format("unknown {} \"{}\"", kind, name));
  return found->second;
}

/// The text before and after the first mark; the second half is empty when there is no mark.
std::pair<std::string, std::string> Cut(const std::string& text, char mark) {
  // Only the first mark counts: "a=b=c" gives "a" and "b=c". A mark at the very end gives the same
  // as no mark.
  const size_t position = text.find(mark);
  if (position == std::string::npos) return {text, ""};
  return {text.substr(0, position), text.substr(position + 1)};
}

double ReadNumber(const std::string& text) {
  double number = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  // The number must fill the whole text, so "3x" fails, and so does an empty text.
  if (error != std::errc() || end != last) throw BakeError(fmt::format("\"{}\" is not a number", text));
  return number;
}

// A letter, an optional # or b, and an octave. "A4" gives 12 * (4 + 1) + 9 = 69 and "Bb3" gives 12
// * (3 + 1) + 11 - 1 = 58. A lone letter fails in ReadNumber, because no octave is left to read.
double ReadPitch(const std::string& text) {
  const int letter = Find(kNoteLetters, text.substr(0, 1), "note");
  const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
  return 12 * (ReadNumber(text.substr(accidental == 0 ? 1 : 2)) + 1) + letter + accidental;
}

// Works on its own copy, so settings on a play line change that track and not the stored
// instrument. They apply from left to right, and the last one for a key wins.
Instrument Adjusted(Instrument instrument, std::span<const std::string> settings) {
  for (const std::string& setting : settings) {
    const auto [key, value] = Cut(setting, '=');
    if (key == "wave") {
      instrument.wave = Find(kWaves, value, "wave");
    } else if (key == "pitch") {
      instrument.pitch = ReadPitch(value);
    } else {
      instrument.*Find(kInstrumentSettings, key, "setting") = ReadNumber(value);
    }
  }
  return instrument;
}

// "x" and "o" are hits without a pitch, which leaves the choice to the instrument. Otherwise the
// text is a pitch, or two for a glide: "C4>E4" starts at 60 and glides by 4 semitones.
Note ReadNote(const std::string& text) {
  Note note;
  if (text == "o") note.gain = kSoftHitGain;
  if (text == "o" || text == "x") return note;
  const auto [from, to] = Cut(text, '>');
  note.pitch = ReadPitch(from);
  if (!to.empty()) note.glide = ReadPitch(to) - *note.pitch;
  return note;
}

/// A rest, a note or a chord, with its length.
Phrase ReadChord(const std::string& word) {
  // The length is cut off before the notes are separated, so it holds for the whole chord:
  // "C4+E4:2" gives two notes that both start at 0 and last 2 steps. "." adds no note but keeps
  // its length, which makes it a rest.
  auto [remaining, length] = Cut(word, ':');
  Phrase chord{.notes = {}, .length = length.empty() ? 1 : ReadNumber(length)};
  while (!remaining.empty() && remaining != ".") {
    auto [first, others] = Cut(remaining, '+');
    chord.notes.emplace_back(ReadNote(first)).length = chord.length;
    remaining = std::move(others);
  }
  return chord;
}

// Shifts the added notes by the length so far, so they begin where the phrase ended; the length
// may grow only after that. Notes without a pitch aren't transposed. `more` must not be `phrase`
// itself, since push_back could move the notes being walked.
void Append(Phrase& phrase, const Phrase& more, double semitones) {
  for (Note note : more.notes) {
    note.start += phrase.length;
    if (note.pitch) *note.pitch += semitones;
    phrase.notes.push_back(note);
  }
  phrase.length += more.length;
}

Phrase RepeatedToFill(const Phrase& phrase, double steps) {
  // A loop of 16 takes a part of 4 four times, while a part of 6 leaves 4 over and is refused. An
  // empty part is refused too: fmod by 0 gives NaN, which differs from 0, so the loop below can't
  // run forever.
  if (std::fmod(steps, phrase.length) != 0) {
    throw BakeError(fmt::format("a part of {} steps doesn't divide the loop of {}", phrase.length, steps));
  }
  Phrase whole;
  while (whole.length < steps) Append(whole, phrase, 0);
  return whole;
}

}  // namespace

void RecipeBook::Read(const std::filesystem::path& file) {
  std::ifstream input(file);
  if (!input) throw BakeError("can't read " + file.string());
  std::string line;
  // Counts blank lines and comments too, so that the number in an error matches the one in a text
  // editor.
  for (int number = 1; std::getline(input, line); ++number) {
    std::istringstream stream(line);
    // Owns the words that the handlers see through spans, so whatever they keep must be copied
    // before the next line.
    const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
    // Only a # at the start of the first word makes a comment; elsewhere it can be part of a note
    // such as C#4.
    if (words.empty() || words.front().starts_with('#')) continue;
    try {
      ReadLine(words.front(), Words(words).subspan(1));
    } catch (const BakeError& error) {
      throw BakeError(fmt::format("{}:{}: {}", file.string(), number, error.what()));
    }
  }
}

void RecipeBook::ReadLine(const std::string& keyword, Words words) {
  if (words.empty()) throw BakeError("nothing follows " + keyword);
  const std::string& name = words.front();
  const Words rest = words.subspan(1);
  if (keyword == "instrument") {
    // Starts from the defaults, so a second line with the same name replaces the instrument.
    instruments_[name] = Adjusted({}, rest);
  } else if (keyword == "phrase") {
    // Adds to what the name already holds, so a phrase can go on over several lines.
    Append(phrases_[name], ReadPhrase(rest), 0);
  } else if (keyword == "clip") {
    AddClip(name, rest);
  } else if (keyword == "play") {
    AddTrack(name, rest);
  } else if (keyword == "effects") {
    // Uses all the words, since no name comes first here, and replaces the clip's earlier effects.
    CurrentClip().effects.assign(words.begin(), words.end());
  } else {
    throw BakeError(fmt::format("unknown keyword \"{}\"", keyword));
  }
}

void RecipeBook::AddClip(const std::string& name, Words settings) {
  Clip clip;
  for (const std::string& setting : settings) {
    const auto [key, value] = Cut(setting, '=');
    if (key != "like") {
      clip.*Find(kClipSettings, key, "setting") = ReadNumber(value);
      continue;
    }
    const auto model = std::ranges::find(clips_, value, &Clip::name);
    if (model == clips_.end()) throw BakeError(fmt::format("unknown clip \"{}\"", value));
    // Copies everything from the model, tracks and effects included, and overwrites any setting to
    // the left of it. Copied tracks keep the length they were given, so a new loop value only
    // affects tracks added later.
    clip = *model;
  }
  // Set after the settings, because "like" also brings the model's name.
  clip.name = name;
  clips_.push_back(std::move(clip));
}

void RecipeBook::AddTrack(const std::string& instrument, Words words) {
  // The first word without '=' begins the notes; those before it are settings for this track
  // alone.
  const auto notes = std::ranges::find_if(words, [](const std::string& word) { return word.find('=') == word.npos; });
  Track track{Adjusted(Find(instruments_, instrument, "instrument"), {words.begin(), notes}),
              ReadPhrase({notes, words.end()})};
  Clip& clip = CurrentClip();
  // A loop of 0 leaves the part at its own length.
  if (clip.loop > 0) track.phrase = RepeatedToFill(track.phrase, clip.loop);
  clip.tracks.push_back(std::move(track));
}

Phrase RecipeBook::ReadPhrase(Words words) const {
  Phrase phrase;
  double barLength = 0;
  int bars = 0;
  for (const std::string& word : words) {
    if (word == "|") {
      // The first bar line sets the bar length, and each later one must fall on a multiple of it:
      // after a first bar of 4 steps, the second line must stand at 8.
      if (++bars == 1) barLength = phrase.length;
      if (phrase.length != bars * barLength) throw BakeError(fmt::format("bar {} isn't as long as the first", bars));
      continue;
    }
    // The count is cut off first, so it comes last in the word: "$riff^12*2" plays the phrase riff
    // twice, an octave up.
    const auto [item, times] = Cut(word, '*');
    const auto [name, semitones] = Cut(item, '^');
    // Takes a copy of the named phrase as it stands at this line.
    const Phrase more = name.starts_with('$') ? Find(phrases_, name.substr(1), "phrase") : ReadChord(name);
    for (int i = 0; i < (times.empty() ? 1 : ReadNumber(times)); ++i) {
      Append(phrase, more, semitones.empty() ? 0 : ReadNumber(semitones));
    }
  }
  return phrase;
}

// The reference holds only until the next clip is added, which may move the clips in memory.
Clip& RecipeBook::CurrentClip() {
  if (clips_.empty()) throw BakeError("this line belongs under a clip");
  return clips_.back();
}

}  // namespace Marbeck::SoundBaker
