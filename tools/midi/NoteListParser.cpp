#include "tools/midi/NoteListParser.h"

#include "tools/midi/Duration.h"
#include "tools/midi/Pitch.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

using Fault = std::optional<CompileError>;
using Words = std::span<const std::string_view>;

constexpr std::size_t kMaxVoices = 16;
constexpr int kMaxRepeat = 128;
// Far beyond any tune; it keeps a runaway list of repeats from eating the build machine's memory.
constexpr std::size_t kMaxNotesPerVoice = 200'000;

struct Dynamic {
  std::string_view mark;
  int velocity;
};

constexpr Dynamic kDynamics[] = {
    {"pp", 40}, {"p", 55}, {"mp", 70}, {"mf", 85}, {"f", 100}, {"ff", 115}, {"fff", 127},
};
constexpr int kDefaultVelocity = 85;  // mf

std::optional<int> velocityOf(std::string_view word) {
  for (const Dynamic& dynamic : kDynamics) {
    if (dynamic.mark == word) return dynamic.velocity;
  }
  return std::nullopt;
}

std::optional<int> parseNumber(std::string_view word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (word.empty() || error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// The line's words, without its comment. A '#' that starts a word begins a
// comment; inside a word it is a sharp (F#4).
std::vector<std::string_view> wordsOf(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while ((at = line.find_first_not_of(" \t\r", at)) != std::string_view::npos && line[at] != '#') {
    const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

bool isVoiceName(std::string_view name) {
  if (name.empty() || !std::isalpha(static_cast<unsigned char>(name.front()))) return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; });
}

std::string quoted(std::string_view word) { return "'" + std::string(word) + "'"; }

// The words again with single spaces between them.
std::string joined(Words words) {
  std::string text;
  for (const std::string_view word : words) text += (text.empty() ? "" : " ") + std::string(word);
  return text;
}

bool isHeaderWord(std::string_view word) {
  return word == "title" || word == "time" || word == "ticks" || word == "pickup" || word == "voice";
}

std::string barCount(int bars) { return std::to_string(bars) + (bars == 1 ? " bar" : " bars"); }

// A note, a chord (several keys) or a rest (no keys), with its length.
struct Element {
  std::vector<int> keys;  // ascending
  Ticks length = 0;
};

// Where a voice has got to while its blocks are read.
struct VoiceState {
  Ticks now = 0;
  Ticks barFill = 0;
  int bar = 1;  // the bar being filled, counted from 1
  int velocity = kDefaultVelocity;
  std::optional<Element> lastElement;  // what a following "xN" repeats
  std::vector<std::size_t> lastNotes;  // the notes the last element wrote, which a '~' extends
  std::vector<int> tiedKeys;           // keys a pending '~' waits for; empty when none
  int declaredOnLine = 0;
  int lastLine = 0;
};

struct TempoSource {
  TempoMark mark;
  int line = 0;  // 0: the default, which any tempo line may replace
};

class NoteListParser {
 public:
  CompileResult<Score> parse(std::string_view text);

 private:
  Fault parseLine(Words words);
  Fault parseHeaderLine(Words words);
  Fault parseVoiceLine(Words words);
  Fault parseVoiceSetting(Voice& voice, std::string_view key, std::string_view value);
  Fault parseTime(std::string_view word);
  Fault beginBlock(std::string_view name);
  Fault startBody();
  Fault parseBodyWords(Words words);
  Fault parseBodyWord(Words words, std::size_t& at);
  Fault readElement(Words words, std::size_t& at, std::vector<int> keys);
  Fault readChordKeys(Words words, std::size_t& at, std::vector<int>& keys);
  Fault addElement(const Element& element);
  Fault repeatLastElement(std::string_view word);
  Fault tieLastElement();
  Fault closeBar();
  Fault addTempo(Ticks tick, std::string_view word);
  Fault finish();
  Fault checkVoiceEnding(std::size_t index);

  CompileError fault(std::string message) const { return {line_, std::move(message)}; }
  Ticks barLength() const { return Ticks{4} * score_.ticksPerQuarter * score_.time.beats / score_.time.beatUnit; }
  std::string timeText() const {
    return std::to_string(score_.time.beats) + "/" + std::to_string(score_.time.beatUnit);
  }
  VoiceState& state() { return states_[static_cast<std::size_t>(current_)]; }
  Voice& voice() { return score_.voices[static_cast<std::size_t>(current_)]; }

  Score score_;
  std::vector<VoiceState> states_;
  std::vector<TempoSource> tempos_{{TempoMark{0, 120}, 0}};
  std::string pickupWord_;
  int pickupLine_ = 0;
  Ticks pickup_ = 0;
  int current_ = -1;  // the voice being written; -1 while reading the header
  int line_ = 0;
};

CompileResult<Score> NoteListParser::parse(std::string_view text) {
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    ++line_;
    const std::vector<std::string_view> words = wordsOf(text.substr(start, end - start));
    if (Fault error = parseLine(words)) return *error;
    start = end + 1;
  }
  if (Fault error = finish()) return *error;
  return std::move(score_);
}

Fault NoteListParser::parseLine(Words words) {
  if (words.empty()) return std::nullopt;
  const std::string_view first = words.front();
  if (words.size() == 1 && first.size() > 2 && first.front() == '[' && first.back() == ']') {
    return beginBlock(first.substr(1, first.size() - 2));
  }
  if (current_ < 0) return parseHeaderLine(words);
  return parseBodyWords(words);
}

// ---- Header -------------------------------------------------------------

Fault NoteListParser::parseHeaderLine(Words words) {
  const std::string_view key = words.front();
  if (key == "voice") return parseVoiceLine(words);
  if (key == "title") {
    score_.title = joined(words.subspan(1));
    return std::nullopt;
  }
  if (words.size() != 2) {
    return fault("unknown header line " + quoted(key) +
                 "; the header holds title, tempo, time, ticks, pickup and voice lines, and notes follow a "
                 "[voice] line");
  }
  const std::string_view value = words[1];
  if (key == "tempo") return addTempo(0, value);
  if (key == "time") return parseTime(value);
  if (key == "pickup") {
    pickupWord_ = value;  // read once the ticks per quarter are known
    pickupLine_ = line_;
    return std::nullopt;
  }
  if (key == "ticks") {
    const auto ticks = parseNumber(value);
    if (!ticks || *ticks < 24 || *ticks > 1920) return fault("ticks must be a number from 24 to 1920");
    score_.ticksPerQuarter = *ticks;
    return std::nullopt;
  }
  return fault("unknown header line " + quoted(key));
}

Fault NoteListParser::parseTime(std::string_view word) {
  const std::size_t slash = word.find('/');
  const auto beats = parseNumber(word.substr(0, slash));
  const int unit = slash == std::string_view::npos ? 0 : parseNumber(word.substr(slash + 1)).value_or(0);
  const bool unitIsPowerOfTwo = unit >= 1 && unit <= 64 && (unit & (unit - 1)) == 0;
  if (!beats || *beats < 1 || *beats > 32 || !unitIsPowerOfTwo) {
    return fault("time must look like 4/4 or 6/8: 1 to 32 beats of 1, 2, 4, 8, 16, 32 or 64");
  }
  score_.time = {*beats, unit};
  return std::nullopt;
}

Fault NoteListParser::parseVoiceLine(Words words) {
  if (words.size() < 2 || !isVoiceName(words[1])) {
    return fault("a voice line starts with a name (letters, digits, _ or -): voice melody channel 1 program 57");
  }
  if (score_.voices.size() == kMaxVoices) return fault("at most 16 voices");
  Voice voice;
  voice.name = words[1];
  voice.channel = -1;
  voice.program = -1;
  for (const Voice& other : score_.voices) {
    if (other.name == voice.name) return fault("voice " + quoted(voice.name) + " is declared twice");
  }
  if (words.size() % 2 != 0) return fault("voice settings come in pairs such as 'channel 1' or 'program 57'");
  for (std::size_t i = 2; i + 1 < words.size(); i += 2) {
    if (Fault error = parseVoiceSetting(voice, words[i], words[i + 1])) return error;
  }
  if (voice.channel < 0 || voice.program < 0) {
    return fault("voice " + quoted(voice.name) + " needs a channel (1-16) and a General MIDI program (1-128)");
  }
  score_.voices.push_back(std::move(voice));
  VoiceState state;
  state.declaredOnLine = line_;
  states_.push_back(state);
  return std::nullopt;
}

Fault NoteListParser::parseVoiceSetting(Voice& voice, std::string_view key, std::string_view value) {
  struct Setting {
    std::string_view key;
    int low;
    int high;
    int offset;  // the note list counts channels and programs from 1, the file from 0
    int Voice::*field;
  };
  static constexpr Setting kSettings[] = {
      {"channel", 1, 16, 1, &Voice::channel},    {"program", 1, 128, 1, &Voice::program},
      {"volume", 0, 127, 0, &Voice::volume},     {"pan", 0, 127, 0, &Voice::pan},
      {"gate", 10, 100, 0, &Voice::gatePercent},
  };
  for (const Setting& setting : kSettings) {
    if (setting.key != key) continue;
    const auto number = parseNumber(value);
    if (!number || *number < setting.low || *number > setting.high) {
      return fault(std::string(key) + " must be a number from " + std::to_string(setting.low) + " to " +
                   std::to_string(setting.high));
    }
    voice.*setting.field = *number - setting.offset;
    return std::nullopt;
  }
  return fault("unknown voice setting " + quoted(key) + "; use channel, program, volume, pan or gate");
}

// Checks what the header could not check line by line, before the first note.
Fault NoteListParser::startBody() {
  if ((Ticks{4} * score_.ticksPerQuarter * score_.time.beats) % score_.time.beatUnit != 0) {
    return fault("a " + timeText() + " bar is not a whole number of ticks; raise ticks");
  }
  if (pickupWord_.empty()) return std::nullopt;
  auto pickup = parseDuration(pickupWord_, score_.ticksPerQuarter);
  if (!pickup) return CompileError{pickupLine_, pickup.error().message};
  if (pickup.value() >= barLength()) return CompileError{pickupLine_, "a pickup bar is shorter than a full bar"};
  pickup_ = pickup.value();
  return std::nullopt;
}

// ---- Body ---------------------------------------------------------------

Fault NoteListParser::beginBlock(std::string_view name) {
  if (current_ < 0) {
    if (Fault error = startBody()) return error;
  } else if (state().barFill != 0) {
    return fault("voice " + quoted(voice().name) + " stops in the middle of bar " + std::to_string(state().bar) +
                 "; end every block with '|'");
  }
  const auto found =
      std::find_if(score_.voices.begin(), score_.voices.end(), [&](const Voice& voice) { return voice.name == name; });
  if (found == score_.voices.end()) {
    return fault("unknown voice " + quoted(name) + "; declare it in the header with a voice line");
  }
  current_ = static_cast<int>(found - score_.voices.begin());
  state().lastElement.reset();
  return std::nullopt;
}

Fault NoteListParser::parseBodyWords(Words words) {
  for (std::size_t at = 0; at < words.size();) {
    if (Fault error = parseBodyWord(words, at)) return error;
  }
  return std::nullopt;
}

// Reads the element or mark at words[at] and moves `at` past it.
Fault NoteListParser::parseBodyWord(Words words, std::size_t& at) {
  const std::string_view word = words[at++];
  if (word == "|") return closeBar();
  if (word == "~") return tieLastElement();
  if (word.size() > 1 && word.front() == 'x' && parseNumber(word.substr(1))) return repeatLastElement(word);
  state().lastElement.reset();
  if (const auto velocity = velocityOf(word)) {
    state().velocity = *velocity;
    return std::nullopt;
  }
  if (word == "tempo") {
    if (at == words.size()) return fault("'tempo' needs a number of quarter notes per minute after it");
    return addTempo(state().now, words[at++]);
  }
  if (word == "rest") return readElement(words, at, {});
  if (isHeaderWord(word)) return fault(quoted(word) + " lines belong in the header, before the first [voice] line");
  if (word.front() == '[') {
    std::vector<int> keys;
    --at;
    if (Fault error = readChordKeys(words, at, keys)) return error;
    return readElement(words, at, std::move(keys));
  }
  const auto key = parsePitch(word);
  if (!key && parseDuration(word, score_.ticksPerQuarter)) {
    return fault("the duration " + quoted(word) + " has no pitch, chord or rest before it");
  }
  if (!key) {
    return fault("unknown pitch " + quoted(word) +
                 "; write a letter A-G, then # or b if needed, then the octave: C4, F#4, Bb3");
  }
  return readElement(words, at, {*key});
}

// "[Bb3 D4 F4]": the keys between the brackets, ascending.
Fault NoteListParser::readChordKeys(Words words, std::size_t& at, std::vector<int>& keys) {
  bool closed = false;
  while (at < words.size() && !closed) {
    std::string_view word = words[at++];
    if (word.front() == '[') word.remove_prefix(1);
    if (!word.empty() && word.back() == ']') {
      word.remove_suffix(1);
      closed = true;
    }
    if (word.empty()) continue;
    const auto key = parsePitch(word);
    if (!key && parseDuration(word, score_.ticksPerQuarter)) {
      return fault("a chord must close with ']' before its duration");
    }
    if (!key) return fault("unknown pitch " + quoted(word) + " in a chord");
    if (std::find(keys.begin(), keys.end(), *key) != keys.end()) {
      return fault("the chord names " + quoted(word) + " twice");
    }
    keys.push_back(*key);
  }
  if (!closed) return fault("a chord opened with '[' must close with ']' on the same line");
  if (keys.empty()) return fault("an empty chord; write rest for silence");
  std::sort(keys.begin(), keys.end());
  return std::nullopt;
}

// The duration after a pitch, chord or rest, then the element itself.
Fault NoteListParser::readElement(Words words, std::size_t& at, std::vector<int> keys) {
  if (at == words.size()) {
    return fault("a duration must follow " + quoted(words[at - 1]) + " on the same line, e.g. C4 1/4");
  }
  auto length = parseDuration(words[at++], score_.ticksPerQuarter);
  if (!length) return fault(length.error().message);
  Element element{std::move(keys), length.value()};
  if (Fault error = addElement(element)) return error;
  state().lastElement = std::move(element);
  return std::nullopt;
}

Fault NoteListParser::addElement(const Element& element) {
  VoiceState& at = state();
  std::vector<ScoreNote>& notes = voice().notes;
  if (!at.tiedKeys.empty()) {
    if (element.keys != at.tiedKeys) return fault("a tie '~' must be followed by the same pitches");
    for (const std::size_t index : at.lastNotes) notes[index].length += element.length;
    at.tiedKeys.clear();
  } else {
    if (notes.size() + element.keys.size() > kMaxNotesPerVoice) return fault("more than 200000 notes in one voice");
    at.lastNotes.clear();
    for (const int key : element.keys) {
      at.lastNotes.push_back(notes.size());
      notes.push_back({at.now, element.length, key, at.velocity});
    }
  }
  at.now += element.length;
  at.barFill += element.length;
  at.lastLine = line_;
  if (at.now > kMaxPieceTicks) return fault("the piece has grown too long for a MIDI file");
  return std::nullopt;
}

// "x4" after an element: the element four times in all.
Fault NoteListParser::repeatLastElement(std::string_view word) {
  const int times = *parseNumber(word.substr(1));
  if (!state().lastElement) return fault(quoted(word) + " must follow a note, chord or rest, e.g. C4 1/8 x4");
  if (times < 2 || times > kMaxRepeat) return fault("a repeat counts from x2 to x128");
  const Element element = *state().lastElement;
  for (int i = 1; i < times; ++i) {
    if (Fault error = addElement(element)) return error;
  }
  return std::nullopt;
}

Fault NoteListParser::tieLastElement() {
  VoiceState& at = state();
  if (!at.lastElement || at.lastElement->keys.empty()) return fault("'~' must follow a note or chord");
  at.tiedKeys = at.lastElement->keys;
  at.lastElement.reset();
  return std::nullopt;
}

Fault NoteListParser::closeBar() {
  VoiceState& at = state();
  at.lastElement.reset();
  const bool isPickup = at.bar == 1 && pickup_ > 0;
  const Ticks expected = isPickup ? pickup_ : barLength();
  if (at.barFill != expected) {
    const std::string bar = "bar " + std::to_string(at.bar) + " of voice " + quoted(voice().name);
    const std::string full = isPickup ? "the " + describeDuration(pickup_, score_.ticksPerQuarter) + " pickup bar"
                                      : "a " + timeText() + " bar";
    const Ticks difference = at.barFill < expected ? expected - at.barFill : at.barFill - expected;
    const std::string amount = describeDuration(difference, score_.ticksPerQuarter);
    return fault(bar + (at.barFill < expected ? " is " + amount + " short of " : " is " + amount + " longer than ") +
                 full);
  }
  ++at.bar;
  at.barFill = 0;
  at.lastLine = line_;
  return std::nullopt;
}

// A tempo change at `tick`; two different tempos for one moment are a slip.
Fault NoteListParser::addTempo(Ticks tick, std::string_view word) {
  const auto tempo = parseNumber(word);
  if (!tempo || *tempo < 20 || *tempo > 400) return fault("tempo must be 20 to 400 quarter notes per minute");
  for (TempoSource& source : tempos_) {
    if (source.mark.tick != tick) continue;
    if (source.line != 0 && source.mark.quartersPerMinute != *tempo) {
      return fault("tempo " + std::to_string(*tempo) + " clashes with tempo " +
                   std::to_string(source.mark.quartersPerMinute) + " set for the same moment on line " +
                   std::to_string(source.line));
    }
    source = {TempoMark{tick, *tempo}, line_};
    return std::nullopt;
  }
  tempos_.push_back({TempoMark{tick, *tempo}, line_});
  return std::nullopt;
}

// ---- End of the list ----------------------------------------------------

Fault NoteListParser::finish() {
  if (score_.voices.empty()) return CompileError{line_, "no voices: declare at least one with a voice line"};
  if (current_ < 0) return CompileError{line_, "no notes: write them after a [voice] line"};
  std::size_t longest = 0;
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (Fault error = checkVoiceEnding(i)) return error;
    if (states_[i].now > states_[longest].now) longest = i;
  }
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].now == states_[longest].now) continue;
    return CompileError{states_[i].lastLine, "voice " + quoted(score_.voices[i].name) + " lasts " +
                                                 barCount(states_[i].bar - 1) + " but voice " +
                                                 quoted(score_.voices[longest].name) + " lasts " +
                                                 barCount(states_[longest].bar - 1)};
  }
  score_.length = states_[longest].now;
  std::sort(tempos_.begin(), tempos_.end(),
            [](const TempoSource& a, const TempoSource& b) { return a.mark.tick < b.mark.tick; });
  for (const TempoSource& source : tempos_) score_.tempos.push_back(source.mark);
  return std::nullopt;
}

Fault NoteListParser::checkVoiceEnding(std::size_t index) {
  const VoiceState& at = states_[index];
  const std::string name = quoted(score_.voices[index].name);
  if (at.now == 0) return CompileError{at.declaredOnLine, "voice " + name + " has no notes"};
  if (at.barFill != 0) {
    return CompileError{
        at.lastLine, "voice " + name + " ends in the middle of bar " + std::to_string(at.bar) + "; close it with '|'"};
  }
  if (!at.tiedKeys.empty()) return CompileError{at.lastLine, "voice " + name + " ends with a '~' that ties nothing"};
  return std::nullopt;
}

}  // namespace

CompileResult<Score> parseNoteList(std::string_view text) { return NoteListParser().parse(text); }
