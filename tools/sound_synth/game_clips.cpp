/*
 * Builds the game's sounds as short recipes of tones and filtered noise mixed into a Buffer. The
 * helper functions each draw one sort of sound, and Recipes ties them, with their arguments, to
 * clip names and a target peak. GameClips then runs each recipe, scales the finished mix to its
 * peak and converts it to 16-bit samples. Because of that scaling, the levels inside a recipe only
 * set the balance between its layers, not the final loudness.
 */
#include "sound_synth/game_clips.h"

#include <functional>
#include <string>

#include "sound_synth/synth.h"

namespace soundsynth {
namespace {

// Peaks are fractions of full scale, applied by Normalize after mixing. The music's is lower, so
// effects stand out over it.
constexpr float kEffectPeak = 0.7f;
constexpr float kMusicPeak = 0.45f;

// A struck sound: quick attack, then exponential fall. decay is a rate, so larger means shorter:
// after the attack, Pluck(7) halves in about 0.1 s and Pluck(70) in about 0.01 s.
Envelope Pluck(float decay, float attack = 0.003f) { return Envelope{attack, decay, 0.01f}; }

Buffer Click() {
  Buffer b(0.07f);
  b.Tone(0, 0.07f, 1900, 1300, Wave::Sine, 1.0f, Pluck(70, 0.001f));
  b.Noise(0, 0.012f, 6000, 3000, 0.4f, Pluck(300, 0.0005f));
  return b;
}

Buffer Sweep(float seconds, float from, float to, Wave wave, float decay = 4) {
  Buffer b(seconds);
  b.Tone(0, seconds, from, to, wave, 1.0f, Pluck(decay, 0.01f));
  return b;
}

// The main tone drops to a third of its starting frequency: Pop(520) slides from 936 to 312 Hz. A
// quiet steady tone and a very short noise burst are laid over it.
Buffer Pop(float pitch) {
  Buffer b(0.16f);
  b.Tone(0, 0.1f, pitch * 1.8f, pitch * 0.6f, Wave::Sine, 1.0f, Pluck(35, 0.001f));
  b.Tone(0.005f, 0.15f, pitch * 2, pitch * 2, Wave::Sine, 0.25f, Pluck(30));
  b.Noise(0, 0.015f, 5000, 1500, 0.5f, Pluck(200, 0.0005f));
  return b;
}

Buffer Coin() {
  Buffer b(0.38f);
  // A decay of 0 holds this first note level until its release. The second note enters at 0.07 s,
  // 10 ms before the first ends, so there is no gap between them.
  b.Tone(0, 0.08f, Note(83), Note(83), Wave::Square, 0.6f, Envelope{0.002f, 0, 0.005f});
  b.Tone(0.07f, 0.31f, Note(88), Note(88), Wave::Square, 0.6f, Pluck(9));
  return b;
}

// Bell-like: a fundamental with a few inharmonic partials.
void Chime(Buffer& b, float at, float seconds, float pitch, float level) {
  // The higher partials start quieter and decay faster, so the sound is bright at the strike and
  // purer as it rings.
  b.Tone(at, seconds, pitch, pitch, Wave::Sine, level, Pluck(6));
  b.Tone(at, seconds, pitch * 2.01f, pitch * 2.01f, Wave::Sine, level * 0.45f, Pluck(9));
  b.Tone(at, seconds * 0.6f, pitch * 3.03f, pitch * 3.03f, Wave::Sine, level * 0.2f, Pluck(14));
}

Buffer Star(int midi, float seconds) {
  Buffer b(seconds);
  Chime(b, 0, seconds, Note(midi), 1.0f);
  // An octave higher and 60 ms late; its length is cut by the same 60 ms so that it ends with the
  // buffer.
  Chime(b, 0.06f, seconds - 0.06f, Note(midi + 12), 0.35f);
  return b;
}

Buffer Arpeggio(std::initializer_list<int> notes, float step, float tail, Wave wave) {
  // Notes overlap, since each lasts step + tail. Six notes with step 0.05 and tail 0.3 need 0.6 s:
  // the last starts at 0.25 and ends exactly at the end.
  Buffer b(step * static_cast<float>(notes.size()) + tail);
  float at = 0;
  for (int n : notes) {
    b.Tone(at, step + tail, Note(n), Note(n), wave, 0.7f, Pluck(7));
    at += step;
  }
  return b;
}

// A short tune: a run of notes and a held chord over it.
Buffer Fanfare(std::initializer_list<int> run, std::initializer_list<int> chord, float step, float hold) {
  const float runLength = step * static_cast<float>(run.size());
  Buffer b(runLength + hold);
  float at = 0;
  for (int n : run) {
    // Each run note lasts a fifth longer than the step, so it overlaps the next one, and the last
    // overlaps the chord.
    b.Tone(at, step * 1.2f, Note(n), Note(n), Wave::Square, 0.45f, Envelope{0.004f, 5, 0.02f});
    at += step;
  }
  for (int n : chord) b.Tone(runLength, hold, Note(n), Note(n), Wave::Triangle, 0.4f, Envelope{0.01f, 2.5f, 0.1f});
  return b;
}

Buffer Sparkle(float seconds, int notes, unsigned seed) {
  static const int kPentatonic[] = {84, 86, 88, 91, 93, 96, 98, 100};
  Buffer b(seconds);
  // The final 0.2 s is kept back for the last note, so seconds must exceed 0.2 or the starts would
  // run backwards. For 0.5 s and 7 notes the step is about 0.043 s.
  const float step = (seconds - 0.2f) / static_cast<float>(notes);
  for (int i = 0; i < notes; ++i) {
    // A linear congruential step; unsigned overflow wraps by definition, so a seed gives the same
    // notes each time. The note is picked from bit 16 upwards because the low bits of such a
    // generator repeat quickly.
    seed = seed * 1103515245u + 12345u;
    b.Tone(step * static_cast<float>(i), 0.2f, Note(kPentatonic[(seed >> 16) % 8]),
           Note(kPentatonic[(seed >> 16) % 8]), Wave::Sine, 0.6f, Pluck(18));
  }
  return b;
}

Buffer Fall() {
  Buffer b(0.38f);
  b.Tone(0, 0.38f, 820, 190, Wave::Triangle, 1.0f, Pluck(4, 0.005f));
  return b;
}

Buffer Shoot() {
  Buffer b(0.2f);
  b.Noise(0, 0.2f, 600, 4000, 0.8f, Pluck(12, 0.01f));
  b.Tone(0, 0.14f, 300, 720, Wave::Sine, 0.5f, Pluck(16));
  return b;
}

Buffer Thud(float from, float to) {
  Buffer b(0.14f);
  b.Tone(0, 0.14f, from, to, Wave::Sine, 1.0f, Pluck(25, 0.002f));
  b.Noise(0, 0.02f, 2000, 800, 0.3f, Pluck(150, 0.001f));
  return b;
}

Buffer Beam() {
  Buffer b(0.48f);
  b.Tone(0, 0.48f, 1300, 280, Wave::Saw, 1.0f, Pluck(3, 0.005f), 28, 0.04f);
  return b;
}

Buffer Blips(std::initializer_list<int> notes, float length, float gap) {
  // The gap also follows the last note. Two notes of 0.22 with a gap of 0.04 start at 0 and 0.26
  // in a buffer of 0.52 s.
  Buffer b((length + gap) * static_cast<float>(notes.size()));
  float at = 0;
  for (int n : notes) {
    b.Tone(at, length, Note(n), Note(n), Wave::Square, 0.6f, Envelope{0.002f, 8, 0.01f});
    at += length + gap;
  }
  return b;
}

Buffer Fire(float seconds) {
  Buffer b(seconds);
  b.Noise(0, seconds, 300, 1200, 0.9f, Envelope{0.02f, 4, 0.05f});
  b.Tone(0, seconds, 90, 60, Wave::Sine, 0.5f, Envelope{0.01f, 4, 0.05f});
  // Six crackles over the roar, the last from 0.305 to 0.32 s. Times are fixed, not scaled by
  // seconds, so a shorter fire than that would lose some of them.
  for (int i = 0; i < 6; ++i) b.Noise(0.03f + 0.055f * static_cast<float>(i), 0.015f, 7000, 4000, 0.5f, Pluck(200));
  return b;
}

Buffer Zap(float seconds) {
  Buffer b(seconds);
  b.Tone(0, seconds, 2200, 110, Wave::Saw, 0.7f, Pluck(5, 0.002f), 60, 0.15f);
  b.Noise(0, seconds, 8000, 2000, 0.6f, Pluck(7, 0.001f));
  return b;
}

Buffer Ice() {
  Buffer b(0.4f);
  Chime(b, 0, 0.4f, Note(96), 0.8f);
  b.Noise(0, 0.03f, 9000, 6000, 0.4f, Pluck(120, 0.001f));
  return b;
}

Buffer Crackers(int count) {
  // The extra 0.1 s leaves silence after the last bang, whose noise lasts 0.08 s.
  Buffer b(0.1f * static_cast<float>(count) + 0.1f);
  for (int i = 0; i < count; ++i) {
    float at = 0.1f * static_cast<float>(i);
    b.Noise(at, 0.08f, 5000, 1500, 0.9f, Pluck(45, 0.001f));
    b.Tone(at, 0.06f, 500, 200, Wave::Sine, 0.4f, Pluck(50));
  }
  return b;
}

Buffer Charge() {
  Buffer b(0.75f);
  // The long attack makes the tone swell for half its length while it climbs; the chime enters 20
  // ms before it ends.
  b.Tone(0, 0.6f, 200, 1600, Wave::Saw, 0.6f, Envelope{0.3f, 0, 0.02f}, 14, 0.03f);
  Chime(b, 0.58f, 0.17f, Note(96), 0.8f);
  return b;
}

Buffer Ratchet() {
  Buffer b(1.25f);
  float at = 0;
  for (int i = 0; i < 16; ++i) {
    b.Tone(at, 0.03f, 1500, 1100, Wave::Square, 0.5f, Pluck(120, 0.001f));
    float x = static_cast<float>(i) / 15.0f;
    // Gaps run from 0.105 s at the ends to about 0.045 s in the middle. The sixteenth click starts
    // near 0.98 s, well inside the buffer; more clicks or wider gaps need a longer one.
    at += 0.045f + 0.06f * (x - 0.5f) * (x - 0.5f) * 4;  // quick in the middle, slow at both ends
  }
  return b;
}

Buffer Fail() {
  Buffer b(1.3f);
  const int notes[] = {67, 66, 65};
  for (int i = 0; i < 3; ++i)
    b.Tone(0.22f * static_cast<float>(i), 0.24f, Note(notes[i]), Note(notes[i]), Wave::Triangle, 0.7f, Pluck(3));
  // Starts where a fourth note of the loop would, then slides down two semitones with a slow
  // vibrato to the end of the buffer.
  b.Tone(0.66f, 0.64f, Note(64), Note(62), Wave::Triangle, 0.7f, Envelope{0.005f, 2, 0.2f}, 5, 0.01f);
  return b;
}

// The background theme: eight bars of C, A minor, F, G at 120 beats a minute, bass, pad, a light
// melody and off-beat ticks. Notes that ring past the end wrap to the start, so the loop is seamless.
Buffer Theme() {
  constexpr float beat = 0.5f;
  constexpr float bar = 4 * beat;
  Buffer b(8 * bar);
  // Must be set before any note is drawn, because wrapping is decided as each sample is added.
  b.SetWrap(true);
  const int roots[] = {48, 45, 41, 43};  // C3 A2 F2 G2
  // Each row belongs to the root at the same index above, so the two tables must be changed
  // together.
  const int chords[][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  const int melody[2][16] = {
      {76, 79, 81, 79, 76, 74, 72, 74, 72, 69, 72, 74, 74, 79, 77, 74},
      {76, 79, 84, 81, 79, 76, 74, 72, 69, 72, 74, 76, 74, 72, 71, 74},
  };
  for (int barIndex = 0; barIndex < 8; ++barIndex) {
    const int c = barIndex % 4;
    const float start = bar * static_cast<float>(barIndex);
    // Eight half-beat bass notes a bar; the even ones are louder, and the odd ones carry the tick.
    for (int e = 0; e < 8; ++e) {
      const float at = start + beat / 2 * static_cast<float>(e);
      b.Tone(at, beat / 2, Note(roots[c]), Note(roots[c]), Wave::Triangle, e % 2 ? 0.35f : 0.5f,
             Envelope{0.005f, 5, 0.03f});
      if (e % 2 == 1) b.Noise(at, 0.04f, 9000, 7000, 0.08f, Pluck(90, 0.001f));
    }
    for (int n : chords[c])
      b.Tone(start, bar, Note(n), Note(n), Wave::Sine, 0.16f, Envelope{0.15f, 0.4f, 0.3f}, 4.5f, 0.003f);
    const int* line = melody[barIndex / 4];
    for (int q = 0; q < 4; ++q) {
      // The first melody row covers bars 0 to 3, the second bars 4 to 7, four notes a bar. Bar 5,
      // q 2 reads row 1, index 6, which is 74.
      const int n = line[(barIndex % 4) * 4 + q];
      b.Tone(start + beat * static_cast<float>(q), beat * 0.95f, Note(n), Note(n), Wave::Square, 0.18f,
             Envelope{0.01f, 3, 0.05f}, 5, 0.004f);
    }
  }
  return b;
}

struct Recipe {
  std::string name;
  std::function<Buffer()> make;
  float peak = kEffectPeak;
};

// A name is also the stem of the WAV file that the tool writes, so names must be unique and valid
// in a file name.
std::vector<Recipe> Recipes() {
  std::vector<Recipe> r = {
      {"common_button", Click},
      {"popup_in", [] { return Sweep(0.18f, 420, 950, Wave::Triangle); }},
      {"popup_out", [] { return Sweep(0.18f, 950, 420, Wave::Triangle); }},
      {"popup_outofmoves", [] { return Blips({67, 62}, 0.22f, 0.04f); }},
      {"common_getcoin", Coin},
      {"bubble_shoot", Shoot},
      {"bubble_bounce", [] { return Thud(760, 620); }},
      {"bubble_join", [] { return Thud(230, 150); }},
      {"bubble_beam", Beam},
      {"bubble_switch", [] { return Blips({76, 81}, 0.05f, 0.02f); }},
      {"bubble_pop1", [] { return Pop(520); }},
      {"bubble_magic", [] { return Sparkle(0.5f, 7, 11u); }},
      {"bubble_fire", [] { return Fire(0.45f); }},
      {"bubble_lightning", [] { return Zap(0.4f); }},
      {"bubble_fall", Fall},
      {"bubble_ice", Ice},
      {"27_item rainbow paint", [] { return Arpeggio({72, 76, 79, 84, 88, 91}, 0.05f, 0.3f, Wave::Sine); }},
      {"play_progress", [] { return Sweep(0.06f, 1000, 1400, Wave::Sine, 30); }},
      {"54_common fill", [] { return Sweep(0.45f, 300, 1200, Wave::Triangle, 2); }},
      {"16_charging Booster max", Charge},
      {"play_ready", [] { return Fanfare({67}, {72, 76, 79}, 0.2f, 0.4f); }},
      {"play_clear", [] { return Fanfare({72, 76, 79}, {72, 76, 79, 84}, 0.12f, 0.7f); }},
      {"play_fail", Fail},
      {"play_10move", [] { return Blips({81, 81}, 0.1f, 0.08f); }},
      {"reward_get", [] { return Fanfare({79, 84, 88}, {76, 79, 84}, 0.08f, 0.45f); }},
      {"reward_spin", Ratchet},
      {"item_fire", [] { return Fire(0.35f); }},
      {"item_lightning", [] { return Zap(0.3f); }},
      {"item_rainbow", [] { return Arpeggio({79, 83, 86, 91}, 0.05f, 0.25f, Wave::Sine); }},
      {"item_firecracker", [] { return Crackers(4); }},
      {"clear_highscore", [] { return Fanfare({72, 77, 81, 84}, {77, 81, 84, 89}, 0.1f, 0.6f); }},
      {"clear_gift", [] {
         Buffer b = Sparkle(0.9f, 9, 29u);
         // The chord enters under the sparkle at 0.3 s and lasts to the end at 0.9 s.
         for (int n : {72, 76, 79}) b.Tone(0.3f, 0.6f, Note(n), Note(n), Wave::Triangle, 0.35f, Envelope{0.01f, 3, 0.1f});
         return b;
       }},
      {"bg_maintheme", Theme, kMusicPeak},
  };
  // Numbered families: pops that climb a pentatonic scale, and stars that climb a major chord.
  const int pops[] = {72, 74, 76, 79, 81, 84};
  // The note is copied into the lambda, because the recipe runs after this function has returned
  // and its arrays are gone. Halving the frequency lowers it an octave: note 72 becomes about 262
  // Hz.
  for (int i = 0; i < 6; ++i)
    r.push_back({"clear_bubbles" + std::to_string(i + 1), [n = pops[i]] { return Pop(Note(n) / 2); }});
  const int stars[] = {76, 79, 83};
  for (int i = 0; i < 3; ++i) {
    r.push_back({"play_star" + std::to_string(i + 1), [n = stars[i]] { return Star(n, 0.5f); }});
    r.push_back({"clear_star" + std::to_string(i + 1), [n = stars[i] - 4] { return Star(n, 0.75f); }});
  }
  return r;
}

}  // namespace

std::vector<NamedClip> GameClips() {
  std::vector<NamedClip> out;
  for (const Recipe& recipe : Recipes()) {
    Buffer b = recipe.make();
    // Comes before Samples, which clips: layered tones can add up to more than 1 and would be
    // distorted there.
    b.Normalize(recipe.peak);
    out.push_back({recipe.name, b.Samples()});
  }
  return out;
}

}  // namespace soundsynth
