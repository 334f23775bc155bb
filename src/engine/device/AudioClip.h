// A sound as a synthesis recipe. It is plain data: only a real audio output turns it into samples.
#pragma once

#include <string>
#include <vector>

namespace engine {

// One instrument and the notes that it plays. Times are in seconds and gains are linear.
struct SoundLayer {
  enum class Wave { Sine, Triangle, Saw, Square, Noise };
  enum class Pass { All, Low, Band, High };

  struct Note {
    float time = 0;
    float hertz = 440;  // noise ignores it
    float gain = 1;
  };

  // One overtone. Bells, blades and wood differ mostly in these.
  struct Partial {
    float ratio = 1;  // of the note's pitch
    float gain = 1;
    float life = 1;  // share of the layer's decay that it rings for, up to 1
  };

  // A periodic swing of pitch or loudness.
  struct Wobble {
    float hertz = 0;
    float depth = 0;  // 0 to 1
  };

  Wave wave = Wave::Sine;
  std::vector<Partial> partials = {{1, 1, 1}};
  std::vector<Note> notes;
  float gain = 1;

  float attack = 0.002f;
  float hold = 0;
  float decay = 0.2f;  // from full level to silence

  float bend = 1;       // each note starts at this multiple of its pitch...
  float glide = 0.05f;  // ...and has all but reached the pitch after this long
  Wobble vibrato;
  Wobble tremolo;

  Pass pass = Pass::All;
  std::vector<float> cutoffs;  // hertz, visited at even steps over each note
  float resonance = 0.7f;      // the filter's Q
  float drive = 0;             // saturation after the filter; 0 is clean, 5 is rough
};

struct AudioClip {
  std::string name;  // the resource path
  std::vector<SoundLayer> layers;
  float level = 0;        // decibels relative to the loudness that all clips are brought to
  float room = 0;         // reverberation, 0 to 1
  float variation = 0;    // each play is detuned by up to this many semitones; 0 for tunes
  bool priority = false;  // the rest of the mix makes room for it as it begins: a kill
  float repeat = 0;       // decibels, 0 or less, for a play that begins soon after the last: a fanfare at every spin
};

}  // namespace engine
