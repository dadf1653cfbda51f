// Writes the table's synthesised effects (chips, clicks, dice, countdown, win) as WAV files into a
// folder, and the list of calls to speak (clip name, tab, words) beside them. The list is rewritten
// only when it changes, so the voices are spoken again only then.
//
//   make_sounds <sound folder> <voice list>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "table/StickCallChooser.h"

namespace {

using namespace Tovarin::GameManager::Sound;

// Used for the synthesis and the WAV header alike, so pitch and length stay right if it changes.
constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

// The sample count is cut down to a whole number: 0.035 s gives 1543, not 1543.5.
Samples Silence(double seconds) { return Samples(static_cast<std::size_t>(seconds * kRate), 0.0); }

// Adds `part` into `into` from `at` seconds on.
void Mix(Samples &into, const Samples &part, double at, double gain = 1) {
  const auto start = static_cast<std::size_t>(at * kRate);
  // The target grows to fit but never shrinks, so effects can start from an empty buffer. Samples
  // may sum beyond 1 here; Wav limits them.
  if (into.size() < start + part.size())
    into.resize(start + part.size(), 0.0);
  for (std::size_t i = 0; i < part.size(); ++i)
    into[start + i] += part[i] * gain;
}

// A tone whose frequency glides from f0 to f1, with a quick attack and an exponential fall.
Samples Tone(double f0, double f1, double seconds, double decay, double gain = 0.6) {
  Samples out = Silence(seconds);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = f0 + (f1 - f0) * t / seconds;
    // The phase is summed step by step because the frequency moves. Using sin(2 * pi * f * t)
    // would glide twice as far: a tone from 900 to 500 would end at 100.
    phase += 2 * kPi * f / kRate;
    // The ramps of 4 ms in and 10 ms out begin and end near zero, which avoids a click at either
    // end.
    const double attack = std::min(1.0, t / 0.004);
    const double release = std::min(1.0, (seconds - t) / 0.01);
    out[i] = gain * attack * release * std::exp(-t * decay) * (std::sin(phase) + 0.25 * std::sin(2 * phase));
  }
  return out;
}

// A bright knock of noise through a simple resonance: a chip or a die striking.
Samples Knock(std::mt19937 &random, double freq, double seconds, double decay, double gain) {
  Samples out = Silence(seconds);
  std::uniform_real_distribution<double> noise(-1, 1);
  // A two-pole resonator: r sets how long it rings and c the pitch. Here r is about 0.918; it has
  // to stay below 1 or the output would grow without end.
  const double r = std::exp(-2 * kPi * 600 / kRate), c = 2 * r * std::cos(2 * kPi * freq / kRate);
  double y1 = 0, y2 = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double y = noise(random) * (1 - r) + c * y1 - r * r * y2;
    // y2 must take the old y1 before y1 is overwritten.
    y2 = y1;
    y1 = y;
    out[i] = gain * 6 * y * std::exp(-t * decay);
  }
  return out;
}

Samples ChipClack(std::mt19937 &random, double pitch = 1) {
  // `pitch` scales knock and tone together; the knock is the longer of the two and sets the length
  // of 0.06 s.
  Samples out = Knock(random, 3200 * pitch, 0.06, 90, 0.8);
  Mix(out, Tone(2400 * pitch, 2300 * pitch, 0.04, 120, 0.25), 0);
  return out;
}

// `name` becomes the file name, and `make` draws its noise from the generator that all effects
// share.
struct Effect {
  const char *name;
  std::function<Samples(std::mt19937 &)> make;
};

const std::vector<Effect> &Effects() {
  static const std::vector<Effect> effects{
      {"ButtonClick",
       [](std::mt19937 &r) {
         Samples s = Knock(r, 2500, 0.035, 160, 0.5);
         Mix(s, Tone(1800, 1700, 0.02, 200, 0.2), 0);
         return s;
       }},
      {"ChipsSelection", [](std::mt19937 &r) { return ChipClack(r, 1.1); }},
      {"AddChips",
       [](std::mt19937 &r) {
         Samples s;
         // Three clacks at 0, 35 and 70 ms, with pitch 1, 0.95, 0.9 and gain 1, 0.8, 0.6.
         for (int i = 0; i < 3; ++i)
           Mix(s, ChipClack(r, 1.0 - 0.05 * i), 0.035 * i, 1.0 - 0.2 * i);
         return s;
       }},
      {"RemoveChips",
       [](std::mt19937 &r) {
         Samples s;
         Mix(s, ChipClack(r, 0.95), 0);
         Mix(s, ChipClack(r, 0.8), 0.05, 0.7);
         return s;
       }},
      {"DecreaseWithoutChips", [](std::mt19937 &) { return Tone(180, 150, 0.22, 6, 0.5); }},
      {"UndoLastMove",
       [](std::mt19937 &r) {
         Samples s = Tone(900, 500, 0.16, 14, 0.35);
         // Starting at 0.1 s, the clack of 0.06 s ends together with the tone.
         Mix(s, ChipClack(r, 0.9), 0.1, 0.6);
         return s;
       }},
      {"SwitchOn",
       [](std::mt19937 &) {
         Samples s = Tone(660, 660, 0.06, 20, 0.4);
         // The second tone starts as the first ends; SwitchOff plays the same two in reverse.
         Mix(s, Tone(990, 990, 0.08, 20, 0.4), 0.06);
         return s;
       }},
      {"SwitchOff",
       [](std::mt19937 &) {
         Samples s = Tone(990, 990, 0.06, 20, 0.4);
         Mix(s, Tone(660, 660, 0.08, 20, 0.4), 0.06);
         return s;
       }},
      {"DiceRoll",
       [](std::mt19937 &r) {
         // Two dice tumbling: quick knocks thinning out and a last double strike against the wall.
         Samples s = Silence(0.9);
         std::uniform_real_distribution<double> jitter(0.8, 1.2);
         double at = 0;
         // The gaps widen with i, from 0.03 s to about 0.042 and 0.054, giving about nine knocks
         // before 0.7 s. The gain 1 - at stays above 0.3, and the closing strikes end at 0.86 s,
         // inside the 0.9 s buffer.
         for (int i = 0; at < 0.7; ++i) {
           Mix(s, Knock(r, 1400 * jitter(r), 0.05, 70, 0.5), at, 1.0 - at);
           at += 0.03 + 0.012 * i * jitter(r);
         }
         Mix(s, Knock(r, 1100, 0.08, 50, 0.7), 0.74);
         Mix(s, Knock(r, 1250, 0.08, 50, 0.6), 0.78);
         return s;
       }},
      {"ChipsWin",
       [](std::mt19937 &r) {
         Samples s;
         const double notes[] = {523.25, 659.25, 783.99, 1046.5};
         // Notes of 0.35 s start 0.09 s apart and so overlap. The last one ends at 0.62 s, as does
         // the last clack below.
         for (int i = 0; i < 4; ++i)
           Mix(s, Tone(notes[i], notes[i], 0.35, 7, 0.3), 0.09 * i);
         for (int i = 0; i < 5; ++i)
           Mix(s, ChipClack(r, 1.0 + 0.04 * i), 0.4 + 0.04 * i, 0.5);
         return s;
       }},
      {"CountDown", [](std::mt19937 &) { return Tone(880, 880, 0.15, 12, 0.45); }},
      {"CountDownShort", [](std::mt19937 &) { return Tone(1000, 1000, 0.08, 20, 0.45); }},
      {"CountDownLong", [](std::mt19937 &) { return Tone(660, 660, 0.6, 3, 0.5); }},
      {"AllPlayersIn",
       [](std::mt19937 &) {
         Samples s = Tone(587.33, 587.33, 0.25, 8, 0.4);
         Mix(s, Tone(880, 880, 0.4, 6, 0.4), 0.15);
         return s;
       }},
      {"TipSound",
       [](std::mt19937 &) {
         Samples s = Tone(1318.5, 1318.5, 0.7, 5, 0.35);
         // Twice the base frequency, an octave above, fading sooner.
         Mix(s, Tone(2637, 2637, 0.5, 8, 0.1), 0);
         return s;
       }},
  };
  return effects;
}

// Low byte first, as RIFF wants it, whatever the machine's own byte order.
void Put16(std::string &out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}
void Put32(std::string &out, std::uint32_t v) {
  Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  Put16(out, static_cast<std::uint16_t>(v >> 16));
}

// 16-bit mono PCM.
std::string Wav(const Samples &samples) {
  std::string out = "RIFF";
  const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
  // 36 is the 44-byte header less the 8 bytes up to and including this field. One second of sound
  // has 88200 data bytes, so 88236 is written.
  Put32(out, 36 + bytes);
  out += "WAVEfmt ";
  // Length of the format block, followed by 1 for PCM and 1 for a single channel.
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, 1);
  Put32(out, kRate);
  // Bytes per second, then bytes per sample frame and bits per sample; all three must agree with
  // the 16-bit mono data.
  Put32(out, kRate * 2);
  Put16(out, 2);
  Put16(out, 16);
  out += "data";
  Put32(out, bytes);
  for (double v : samples) {
    // Without the clamp a mixed sum of 1.5 would become 48000, which does not fit 16 bits and
    // would flip its sign. Full scale is 32000, a little under the limit of 32767.
    const double clamped = std::max(-1.0, std::min(1.0, v));
    Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32000))));
  }
  return out;
}

std::string ReadAll(const std::string &path) {
  // A file that cannot be opened reads as empty text, so one not yet written counts as changed.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool WriteIfChanged(const std::string &path, const std::string &content) {
  if (ReadAll(path) == content)
    return true;
  // Written beside the target and renamed at the end, so a failed write leaves the old file whole.
  std::ofstream out(path + ".tmp", std::ios::binary | std::ios::trunc);
  out << content;
  // Closing flushes the rest, and only then does the stream's state tell whether everything was
  // written; the rename is skipped if not.
  out.close();
  return out && std::rename((path + ".tmp").c_str(), path.c_str()) == 0;
}

// The words espeak-ng reads for a caption: the stickman says a 3-1 four as "three one".
std::string Spoken(std::string caption) {
  // Each search starts at the front again; it ends because "three one" contains no "3-1".
  for (std::size_t at; (at = caption.find("3-1")) != std::string::npos;)
    caption.replace(at, 3, "three one");
  return caption;
}

std::string VoiceList() {
  std::string out;
  const auto line = [&](const std::string &name, const std::string &words) {
    out += name + "\t" + Spoken(words) + "\n";
  };
  // This order fixes the order of lines in the list, so changing it rewrites the file.
  for (CallList list :
       {CallList::FullOn, CallList::FullOff, CallList::ShortOn, CallList::ShortOff, CallList::Turbo})
    for (int i = 0; i < CallListLength(list); ++i)
      line(CallClipName(list, i), CallListCaption(list, i));
  line("DiceOutON", kDiceOutOn);
  line("DiceOutOFF", kDiceOutOff);
  line("DiceOutTurbo", kDiceOutTurbo);
  line("NoMoreBets", kNoMoreBets);
  return out;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_sounds <sound folder> <voice list>\n");
    return 2;
  }
  const std::string folder = argv[1];
  // The fixed seed gives the same noise on every run, so unchanged effects leave their files
  // alone. An effect added in the middle, or one drawing more noise, alters all noisy ones after
  // it.
  std::mt19937 random(7);
  for (const Effect &effect : Effects()) {
    Samples samples = effect.make(random);
    // The first failure ends the run with 1; files written before it remain. Wrong arguments give
    // 2.
    if (!WriteIfChanged(folder + "/" + effect.name + ".wav", Wav(samples))) {
      std::fprintf(stderr, "make_sounds: cannot write %s/%s.wav\n", folder.c_str(), effect.name);
      return 1;
    }
  }
  if (!WriteIfChanged(argv[2], VoiceList())) {
    std::fprintf(stderr, "make_sounds: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
