/*
 * Turns a sound recipe into the bytes of an Ogg Vorbis file. The voices add their notes into one
 * shared buffer of mono samples, which grows to hold the last note. What lies past the loop point
 * is then folded back to the start, the sum is squeezed into range, and the encoder writes it out.
 * Durations are given in seconds and become sample counts through the sample rate.
 */
#include "tools/packer/synthesizer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/numeric.h"
#include "engine/template/values.h"
#include "tools/packer/attributes.h"
#include "tools/packer/paint/noise.h"

namespace {

constexpr int kSampleRate = 22050;
constexpr float kQuality = 0.3F;
// The refusal in ReadSeconds spells this number out, so change both together.
constexpr float kMaxSeconds = 120;
constexpr double kTurn = 2 * std::numbers::pi;

using Samples = std::vector<float>;
// The value of a wave that has gone through `phase` periods.
using Wave = double (*)(double phase);

Wave ReadWave(Attributes& attributes) {
  const std::string_view name = attributes.Text("wave");
  if (name.empty() || name == "sine") return [](double p) { return std::sin(p * kTurn); };
  // Starts at its peak: phase 0 gives 1, 0.25 gives 0, 0.5 gives -1 and 0.75 gives 0 again.
  if (name == "triangle") return [](double p) { return std::abs(4 * (p - std::floor(p)) - 2) - 1; };
  if (name == "horn")
    return [](double p) { return std::sin(p * kTurn + 1.6 * std::sin(p * kTurn)); };
  // The overtone at 2.76 times the pitch is no whole multiple, which gives the metallic ring. The
  // two weights add up to 1, so the wave stays within -1 to 1.
  if (name == "bell") {
    return [](double p) { return 0.75 * std::sin(p * kTurn) + 0.25 * std::sin(p * kTurn * 2.76); };
  }
  // Moves to another noise value eight times per period, so the pitch of the note still sets how
  // fast the noise changes.
  if (name == "noise") return [](double p) { return 2.0 * Noise(0, static_cast<int>(p * 8)) - 1; };
  attributes.Refuse("wave", "sine, triangle, horn, bell or noise");
}

// "C4", "F#5": a letter, perhaps a sharp, and an octave.
std::optional<double> Frequency(std::string_view note) {
  // A letter's position is its distance from C in semitones: C is 0, E is 4, F is 5 and A is 9.
  // The dots stand where the sharps fall.
  constexpr std::string_view kScale = "C.D.EF.G.A.B";
  constexpr int kConcertA = 4 * 12 + 9;
  const size_t letter = kScale.find(note.front());
  const bool is_sharp = note.size() > 1 && note[1] == '#';
  const std::optional<int64_t> octave = ParseNumber<int64_t>(note.substr(1 + is_sharp));
  if (letter == kScale.npos || !octave || *octave < 0 || *octave > 9) return std::nullopt;
  // A4 is semitone 57 and gives 440. C4 is semitone 48, nine lower, and gives about 261.6. F#5 is
  // 60 + 5 + 1 = 66, nine higher, and gives about 740.
  return 440 * std::exp2((*octave * 12.0 + letter + is_sharp - kConcertA) / 12);
}

float ReadSeconds(Attributes& attributes, std::string_view name, float fallback) {
  const float seconds = attributes.Number(name, fallback);
  if (seconds < 0 || seconds > kMaxSeconds) attributes.Refuse(name, "0 to 120 seconds");
  return seconds;
}

void AddVoice(const Markup& voice, Samples& samples) {
  if (voice.tag != "Voice") voice.Fail("expected <Voice>");
  Attributes attributes(voice);
  const Wave wave = ReadWave(attributes);
  const float step = ReadSeconds(attributes, "step", 0.1F);
  // By default a note lasts two steps, so it still rings while the next one starts.
  const size_t length = ReadSeconds(attributes, "length", 2 * step) * kSampleRate;
  // The added 1 keeps the division below from being by zero when the attack is 0.
  const double attack = 1 + ReadSeconds(attributes, "attack", 0.004F) * kSampleRate;
  // The slide is in semitones over the length of the note: 12 ends it one octave higher. It is
  // held to four octaves either way.
  const double octaves = std::clamp(attributes.Number("slide", 0), -48.0F, 48.0F) / 12;
  const float volume = attributes.Number("volume", 40) / 100;
  // Begins one step early, because the loop moves on before each chord. That way a rest takes up
  // its time too, although it is skipped. The floor of 0 below catches a first start that rounding
  // leaves just under zero.
  float start = ReadSeconds(attributes, "start", 0) - step;
  for (const std::string_view chord : SplitList(attributes.Text("notes"), " ")) {
    const size_t first = std::max(start += step, 0.0F) * kSampleRate;
    if (chord == "-") continue;
    samples.resize(std::max(samples.size(), first + length));
    for (const std::string_view note : SplitList(chord, "+")) {
      const std::optional<double> frequency = Frequency(note);
      if (!frequency) attributes.Refuse("notes", "notes such as \"C4 E4+G4 - F#5\"");
      // The phase is summed up sample by sample, so a sliding pitch bends the wave without a jump.
      double phase = 0;
      for (size_t i = 0; i < length; ++i) {
        const double along = static_cast<double>(i) / length;
        phase += *frequency * std::exp2(octaves * along) / kSampleRate;
        // Adding mixes the note with what already sounds there. It rises in a straight line during
        // the attack and falls with the square of the time left, a quarter of the volume at half
        // its length, so it ends without a click.
        samples[first + i] +=
            volume * std::min(i / attack, 1.0) * std::pow(1 - along, 2) * wave(phase);
      }
    }
  }
  attributes.RefuseUnread();
}

// Encodes one sound. Encode ends the stream, so each sound needs a new encoder.
class VorbisEncoder {
 public:
  VorbisEncoder() {
    vorbis_info_init(&info_);
    vorbis_encode_init_vbr(&info_, /*channels=*/1, kSampleRate, kQuality);
    vorbis_comment_init(&comment_);
    vorbis_analysis_init(&state_, &info_);
    vorbis_block_init(&state_, &block_);
    // The file holds a single stream, so a fixed serial number will do, and it keeps the bytes
    // equal from run to run.
    ogg_stream_init(&stream_, /*serialno=*/1);
  }
  // The library's structs point to each other and own memory, so a copy would free it twice.
  VorbisEncoder(const VorbisEncoder&) = delete;
  VorbisEncoder& operator=(const VorbisEncoder&) = delete;

  ~VorbisEncoder() {
    // Cleared in the reverse order of the setup, since the block refers to the state and the state
    // to the info.
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&state_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }

  std::string Encode(const Samples& samples) {
    constexpr size_t kChunk = 4096;
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state_, &comment_, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
    // Vorbis wants the audio to begin on a fresh page after the headers.
    FlushPages();
    for (size_t first = 0; first < samples.size(); first += kChunk) {
      const int count = std::min(kChunk, samples.size() - first);
      std::copy_n(&samples[first], count, vorbis_analysis_buffer(&state_, count)[0]);
      Analyse(count);
    }
    Analyse(0);  // Marks the end.
    FlushPages();
    return bytes_;
  }

 private:
  void Analyse(int count) {
    vorbis_analysis_wrote(&state_, count);
    // The library cuts its own blocks, so one chunk may complete none or several.
    while (vorbis_analysis_blockout(&state_, &block_) == 1) {
      ogg_packet packet;
      vorbis_analysis(&block_, &packet);
      ogg_stream_packetin(&stream_, &packet);
    }
  }

  void FlushPages() {
    for (ogg_page page; ogg_stream_flush(&stream_, &page);) {
      bytes_.append(page.header, page.header + page.header_len);
      bytes_.append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state state_;
  vorbis_block block_;
  ogg_stream_state stream_;
  std::string bytes_;
};

}  // namespace

std::string SynthesizeSound(const Markup& recipe) {
  Attributes attributes(recipe);
  attributes.Text("name");
  const size_t loop = ReadSeconds(attributes, "loop", 0) * kSampleRate;
  attributes.RefuseUnread();

  Samples samples;
  for (const Markup& voice : recipe.children) AddVoice(voice, samples);
  if (samples.empty()) recipe.Fail("a sound needs a <Voice> with notes");
  if (loop > 0) {
    // Notes that ring on past the end are heard at the start, which makes the loop seamless.
    for (size_t i = loop; i < samples.size(); ++i) samples[i % loop] += samples[i];
    // A loop longer than the notes is filled up with silence instead.
    samples.resize(loop);
  }
  // Keeps the sum of any number of voices between -1 and 1 while quiet sounds hardly change: 0.1
  // stays about 0.1, and 2 becomes 0.96. It comes after the folding, which can add to the peaks.
  for (float& sample : samples) sample = std::tanh(sample);
  return VorbisEncoder().Encode(samples);
}
