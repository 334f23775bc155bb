/*
 * Plays a level or a staged battle in a rig, noting the sounds asked for in each frame, and mixes
 * them afterwards without a device. OfflineMix sends each frame through the game's mixer and takes
 * the separate voices beside the result, to tell which plays are buried and which clips make a
 * stretch loud. Sounds of a frame are started before it is rendered, and the totals are drawn
 * once, at the end. Whatever is compared by ear goes through the same small-speaker filter.
 */
#include "playtest/sound/LevelMix.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "game/board/SpinButtonHoldController.h"
#include "platform/audio/Filter.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Synthesizer.h"
#include "playtest/LevelPlay.h"
#include "playtest/sound/ClipFigures.h"
#include "playtest/tour/Staging.h"

namespace playtest {
namespace {

using platform::SampleRate;

constexpr std::string_view Jackpot = "Sounds/SlotMachine/JackPotHit";
constexpr float ListenSeconds = 0.15f;  // as long as the loudness of a clip is measured over
constexpr float BuriedBelow = -6;       // decibels of a play's own level against the rest of the mix
constexpr float TailSeconds = 4;        // played after the level's end, so that every clip rings out

// What the game asked for in one frame, and whether a wave was being fought.
struct Frame {
  std::vector<RecordedAudio::Sound> sounds;
  bool inBattle = false;
};

size_t ToSamples(double seconds) { return static_cast<size_t>(std::lround(seconds * SampleRate)); }

// A filter carries state from sample to sample, so each voice and each mix needs one of its own.
// The settings match those in LoudestStretch, or a clip's loudest moment would be sought in a
// different sound.
platform::Filter Speaker() { return {platform::Filter::Pass::High, 150, 0.5f}; }

// One voice of the mix, listened to in its own loudest 150 ms.
struct Listening {
  std::string clip;
  size_t from = 0;  // in samples of the mix
  size_t to = 0;
  platform::Filter speaker = Speaker();
  // Sums of squares, not means. Both run over the same samples, so their ratio is that of the
  // powers.
  double own = 0;
  double rest = 0;
};

struct Sound {
  engine::AudioClip clip;
  std::vector<float> samples;
  size_t loudestAt = 0;  // the start of its loudest 150 ms
  size_t drySize = 0;
};

// Synthesises each clip once, by name, and keeps what is needed of it. References to its sounds
// stay valid as it grows, because a std::map does not move its entries.
class Bank {
 public:
  const Sound& Get(const engine::AudioClip& clip, platform::Mixer& mixer) {
    auto [found, isNew] = _sounds.try_emplace(clip.name);
    if (isNew) {
      found->second.clip = clip;
      found->second.samples = platform::Synthesize(clip);
      found->second.loudestAt = LoudestStretch(found->second.samples, ListenSeconds).second;
      engine::AudioClip dry = clip;
      dry.room = 0;
      // Where the clip would end without its room; the reverberation after that does not count as
      // the clip sounding.
      found->second.drySize = platform::Synthesize(dry).size();
    }
    if (!mixer.Has(clip)) mixer.Add(clip, found->second.samples);
    return found->second;
  }

  const Sound* Find(std::string_view name) const {
    const auto found = _sounds.find(std::string(name));
    return found == _sounds.end() ? nullptr : &found->second;
  }

 private:
  std::map<std::string, Sound> _sounds;
};

// The limiter's gain, 5 ms at a time, from what went into it and what came out.
class LimiterWatch {
 public:
  // The sample that went in and the one that came out at the same moment, `Latency` samples later.
  void Add(float in, float out) {
    // The slot about to be overwritten holds the sample from `Latency` calls ago, the one that
    // `out` was made from. The ring starts with zeros, which stand for the silence before the mix.
    const float delayed = std::exchange(_lag[_next], in);
    _next = (_next + 1) % _lag.size();
    _in += static_cast<double>(delayed) * delayed;
    _out += static_cast<double>(out) * out;
    if (++_count < Window) return;
    // Near silence says nothing of the gain and would make the division meaningless. Such a window
    // counts neither as sounding nor as cut, and it ends a cut that was going on.
    if (_in / Window >= Audible) {
      ++_sounding;
      // The root of the ratio of energies is a gain in amplitude: 0.04 in and 0.01 out give 0.5, a
      // cut of 6 dB.
      const auto gain = static_cast<float>(std::sqrt(_out / _in));
      const bool isCut = gain < CutGain;
      if (isCut) ++_cut;
      // Cuts in adjoining windows are one: cut, cut, uncut, cut counts 3 windows in `_cut` but 2
      // in `_cuts`.
      if (isCut && !_wasCut) ++_cuts;
      _wasCut = isCut;
      _deepest = std::max(_deepest, -20 * std::log10(std::max(gain, 1e-6f)));
    } else {
      _wasCut = false;
    }
    _in = _out = 0;
    _count = 0;
  }

  LimiterWork Result(double seconds) const {
    return {
        .share = _sounding == 0 ? 0 : static_cast<float>(_cut) / static_cast<float>(_sounding),
        .deepest = _deepest,
        .perMinute = seconds > 0 ? _cuts / (seconds / 60) : 0,
    };
  }

 private:
  static constexpr size_t Window = SampleRate / 200;
  static constexpr double Audible = 1e-6;  // of mean power
  static inline const float CutGain = std::pow(10.0f, -LimiterWork::CutDecibels / 20);

  std::array<float, platform::Limiter::Latency> _lag{};
  size_t _next = 0;
  double _in = 0;
  double _out = 0;
  size_t _count = 0;
  int _sounding = 0;
  int _cut = 0;
  int _cuts = 0;
  bool _wasCut = false;
  float _deepest = 0;
};

// Mixes the plays of each frame as the game's audio output would have.
class OfflineMix {
 public:
  explicit OfflineMix(size_t frameSamples) : _frameSamples(frameSamples) {}

  // Starts a sound at the beginning of the frame that the next Advance renders, so it must be
  // called before that.
  void Play(const engine::AudioClip& clip, float volume, LevelMix& result) {
    const Sound& sound = _bank.Get(clip, _mixer);
    ClipPlays& plays = result.clips[clip.name];
    ++plays.asked;
    const int play = _mixer.Play(clip, volume);
    // The mixer did not take the play: it stays counted as asked for, but is neither heard nor
    // listened to.
    if (play < 0) return;
    ++plays.heard;
    _starts[clip.name].push_back(_cursor);
    const size_t from = _cursor + sound.loudestAt;
    // The mixer's number of a play is its index here, so numbers have to rise, or resize would
    // drop later plays. Any that are skipped leave entries with an empty name, which Finish passes
    // over.
    _listening.resize(static_cast<size_t>(play) + 1);
    _listening[static_cast<size_t>(play)] = {.clip = clip.name, .from = from, .to = from + ToSamples(ListenSeconds)};
    if (clip.name == Jackpot) {
      _jackpots.emplace_back(_cursor, _cursor + sound.drySize);
      _jackpotVolume = volume;
    }
  }

  // The rest of the mix, for a play, is all that the other clips give: copies of one clip in a volley do not bury
  // each other.
  void Advance(bool inBattle) {
    _inBattle.push_back(inBattle);
    // The span is taken after the resize, which may move the samples.
    _samples.resize(_cursor + _frameSamples);
    const std::span output = std::span(_samples).subspan(_cursor);
    _mixer.Render(output, _heard);

    const size_t size = output.size();
    _before.assign(size, 0.0f);
    _through.assign(size * _heard.size(), 0.0f);
    // Clips from earlier frames keep their entries, so their sums must be cleared even if they are
    // silent now.
    for (auto& [clip, sum] : _byClip) sum.assign(size, 0.0f);
    for (size_t v = 0; v < _heard.size(); ++v) {
      Listening& listening = _listening.at(static_cast<size_t>(_heard[v].play));
      Tally(listening.clip, _heard[v].samples);
      std::vector<float>& sum = _byClip[listening.clip];
      // Makes room for a clip heard for the first time; the others already have this size.
      sum.resize(size);
      for (size_t i = 0; i < size; ++i) {
        _before[i] += _heard[v].samples[i];
        _through[v * size + i] = listening.speaker.Process(_heard[v].samples[i]);
        sum[i] += _through[v * size + i];
      }
    }
    // Compares the plain sum with the output, so it must come before the next line, which turns
    // that sum into what the small speaker gives.
    for (size_t i = 0; i < size; ++i) _limiter.Add(_before[i], output[i]);
    for (float& sample : _before) sample = _speaker.Process(sample);

    for (size_t v = 0; v < _heard.size(); ++v) {
      Listening& listening = _listening.at(static_cast<size_t>(_heard[v].play));
      const std::vector<float>& sum = _byClip[listening.clip];
      for (size_t i = 0; i < size; ++i) {
        // A play is judged only in its own loudest 150 ms, which may begin or end within a frame
        // or span several.
        if (_cursor + i < listening.from || _cursor + i >= listening.to) continue;
        const float own = _through[v * size + i];
        listening.own += own * own;
        listening.rest += (_before[i] - sum[i]) * (_before[i] - sum[i]);
      }
    }
    _cursor += _frameSamples;
  }

  // Turns the sums into results, once, after the last Advance. The jackpot's level comes first
  // because FindLoudStretches compares with it, and the samples are moved out last because the
  // steps before still read them.
  void Finish(LevelMix& result) {
    for (const Listening& listening : _listening) {
      if (listening.clip.empty()) continue;
      // An own energy of 1 against a rest of 5 is -7 dB, so the play is buried; against 3 it is
      // -4.8 dB and is not.
      if (Decibels(listening.own) - Decibels(listening.rest) <= BuriedBelow) ++result.clips[listening.clip].buried;
    }
    result.jackpotAlone = JackpotAlone();
    FindLoudStretches(result);
    result.limiter = _limiter.Result(static_cast<double>(_samples.size()) / SampleRate);
    result.busiest = FindBusiest();
    result.samples = std::move(_samples);
  }

 private:
  static constexpr size_t Stretch = static_cast<size_t>(LevelMix::StretchSeconds * SampleRate);

  // The energy that each clip gave each 400 ms.
  void Tally(const std::string& clip, std::span<const float> samples) {
    // A frame's energy goes whole to the stretch in which the frame begins, even if it runs into
    // the next.
    const size_t stretch = _cursor / Stretch;
    if (_energies.size() <= stretch) _energies.resize(stretch + 1);
    double energy = 0;
    for (const float sample : samples) energy += static_cast<double>(sample) * sample;
    _energies[stretch][clip] += energy;
  }

  // Plays the jackpot through a mixer of its own, so that it meets the same processing as in the
  // level, at the volume of its last play heard. If none was asked for, the result is 0 dB, the
  // power of a signal held at full scale.
  float JackpotAlone() {
    const Sound* sound = _bank.Find(Jackpot);
    if (sound == nullptr) return 0;
    platform::Mixer alone;
    alone.Add(sound->clip, sound->samples);
    alone.Play(sound->clip, _jackpotVolume);
    // The extra stretch lets the sound ring out and gives even a short one a full window to be
    // measured in.
    std::vector<float> samples(sound->samples.size() + Stretch);
    alone.Render(samples);
    return LoudestStretch(samples, LevelMix::StretchSeconds).first;
  }

  // Walks the mix in stretches laid end to end, and leaves out a last one that is incomplete. One
  // filter runs through all of them, so a stretch does not begin with a jump.
  void FindLoudStretches(LevelMix& result) const {
    platform::Filter speaker = Speaker();
    constexpr auto LongStretches = static_cast<size_t>(LevelMix::LongSeconds / LevelMix::StretchSeconds);
    std::vector<double> powers;
    double longPower = 0;
    int emptyRun = 0;
    for (size_t start = 0; start + Stretch <= _samples.size(); start += Stretch) {
      double power = 0;
      for (size_t i = start; i < start + Stretch; ++i) {
        const float heard = speaker.Process(_samples[i]);
        power += heard * heard;
      }
      const float loudness = Decibels(power / Stretch);
      powers.push_back(power / Stretch);
      // Keeps a running sum of the latest LongStretches powers. If that is 25, the 26th power
      // comes in as the first, at index 26 - 1 - 25 = 0, goes out.
      longPower += powers.back() - (powers.size() > LongStretches ? powers[powers.size() - 1 - LongStretches] : 0);
      if (powers.size() >= LongStretches) {
        result.loudestLong = std::max(result.loudestLong, Decibels(longPower / LongStretches));
      }
      // A stretch belongs to the frame in which it starts, and that frame tells whether a wave was
      // being fought.
      const size_t frame = start / _frameSamples;
      const bool isFought = frame < _inBattle.size() && _inBattle[frame];
      // One louder stretch, or one outside battle, starts the count again. Five quiet ones of 0.4
      // s in a row make 2 s.
      emptyRun = isFought && loudness < LevelMix::QuietDecibels ? emptyRun + 1 : 0;
      result.longestEmpty = std::max(result.longestEmpty, emptyRun * double{LevelMix::StretchSeconds});
      result.loudest = std::max(result.loudest, loudness);
      // Any overlap with a jackpot's dry sound counts, even at the edge of the stretch.
      const bool holdsJackpot = std::ranges::any_of(
          _jackpots, [&](const auto& span) { return span.first < start + Stretch && span.second > start; });
      if (!holdsJackpot) result.loudestWithout = std::max(result.loudestWithout, loudness);
      if (loudness <= result.jackpotAlone || holdsJackpot) continue;

      LoudStretch& loud = result.louderThanJackpot.emplace_back(
          LoudStretch{.time = static_cast<double>(start) / SampleRate, .loudness = loudness});
      std::vector<std::pair<double, std::string>> givers;
      if (start / Stretch < _energies.size()) {
        for (const auto& [clip, energy] : _energies[start / Stretch]) givers.emplace_back(energy, clip);
      }
      // The largest energy comes first. It is that of the plain voices, not as a small speaker
      // gives them.
      std::ranges::sort(givers, std::greater());
      for (size_t i = 0; i < std::min<size_t>(3, givers.size()); ++i) loud.loudestClips.push_back(givers[i].second);
    }
  }

  // The length of the union of spans, in order of their starts.
  static size_t Covered(const std::vector<std::pair<size_t, size_t>>& spans) {
    size_t covered = 0;
    size_t end = 0;
    // `end` is the furthest point covered so far, and only what lies beyond it is added: 0-10,
    // 5-12 and 20-25 give 10 + 2 + 5 = 17. Out of order, a span before `end` would be lost.
    for (const auto& [from, to] : spans) {
      if (to <= end) continue;
      covered += to - std::max(from, end);
      end = to;
    }
    return covered;
  }

  // Finds the clip that sounds for the longest time, overlapping plays counted once, so a volley
  // does not win by its number alone. On a tie the first name stays.
  Busiest FindBusiest() const {
    std::vector<std::pair<size_t, size_t>> all;
    Busiest busiest;
    size_t most = 0;
    for (const auto& [clip, starts] : _starts) {
      const size_t length = _bank.Find(clip)->drySize;
      std::vector<std::pair<size_t, size_t>> spans;
      // Already in order, since the cursor only moves forward as plays are added.
      for (const size_t start : starts) spans.emplace_back(start, start + length);
      all.insert(all.end(), spans.begin(), spans.end());
      const size_t covered = Covered(spans);
      if (covered <= most) continue;
      most = covered;
      busiest.clip = clip;
      busiest.plays = static_cast<int>(starts.size());
    }
    // Spans of different clips were added one clip after another, so they must be sorted before
    // Covered can join them.
    std::ranges::sort(all);
    const size_t sounding = Covered(all);
    busiest.share = sounding == 0 ? 0 : static_cast<float>(most) / static_cast<float>(sounding);
    return busiest;
  }

  size_t _frameSamples;
  Bank _bank;
  platform::Mixer _mixer;
  std::vector<float> _samples;
  LimiterWatch _limiter;
  std::vector<bool> _inBattle;                         // by frame
  std::map<std::string, std::vector<size_t>> _starts;  // of each clip's plays, in samples
  // The first sample of the frame to be rendered next.
  size_t _cursor = 0;
  std::vector<platform::Mixer::Heard> _heard;
  std::vector<float> _before;   // the sum of a frame, before the limiter, through a small speaker
  std::vector<float> _through;  // each voice's part of it, one after another
  std::map<std::string, std::vector<float>> _byClip;
  platform::Filter _speaker = Speaker();
  std::vector<Listening> _listening;  // by play
  std::vector<std::map<std::string, double>> _energies;
  std::vector<std::pair<size_t, size_t>> _jackpots;  // where each sounds, until its dry end
  float _jackpotVolume = 0.5f;
};

// Works from the recorded frames alone, and reads their clips through pointers, so the clips must
// still exist although the rig has been closed. The errors are copied here, which is why both
// callers close the rig first.
LevelMix MixFrames(std::string name, Rig& rig, const std::vector<Frame>& frames) {
  LevelMix result{.name = std::move(name), .errors = rig.errors};
  OfflineMix mix(ToSamples(rig.frameSeconds));
  for (const Frame& frame : frames) {
    for (const RecordedAudio::Sound& sound : frame.sounds) mix.Play(*sound.clip, sound.volume, result);
    mix.Advance(frame.inBattle);
  }
  // Empty frames let the last sounds ring out; they are not in battle, so their silence is not
  // taken for an empty fight.
  for (int frame = 0; frame < static_cast<int>(TailSeconds / rig.frameSeconds); ++frame) mix.Advance(false);
  mix.Finish(result);
  return result;
}

// The callback keeps a reference to `frames`, so callers clear it before that list goes away.
void Listen(Rig& rig, std::vector<Frame>& frames) {
  rig.afterFrame = [&] {
    frames.push_back({std::exchange(rig.devices.audio.played, {}), GameView::Current().IsInBattle()});
  };
}

}  // namespace

LevelMix RecordLevel(int level, std::string_view player, std::uint64_t seed) {
  Rig rig;
  rig.options.seed = seed;
  std::vector<Frame> frames;
  Listen(rig, frames);
  // Only the level's own time is reported; the tail that MixFrames adds does not count in it.
  const LevelResult played = PlayLevel(rig, *MakePlayer(player, rig), level);
  rig.afterFrame = nullptr;
  rig.Close();

  LevelMix result = MixFrames(fmt::format("level {}, {}", level, player), rig, frames);
  result.won = played.won;
  result.seconds = played.seconds;
  return result;
}

LevelMix RecordHeavyBattle(ItemTypeEnum weapon, std::uint64_t seed) {
  constexpr float LongestBattle = 240;  // seconds
  constexpr float AfterBattle = 3;
  Rig rig;
  rig.options.seed = seed;
  const std::string item = fmt::format("{}3", NameOf(weapon));
  // Five of the same item fill a row, and four such rows the board: Dynamite gives "Dynamite3"
  // twenty times.
  const std::string row = fmt::format("{0} {0} {0} {0} {0}", item);
  const Wave wave = FullestWave();
  std::vector<Frame> frames;
  double seconds = 0;
  bool won = false;
  try {
    const GameView& game = OpenBoard(rig, wave, RunWith({row, row, row, row}));
    // Listening starts once the board is open, so the sounds of setting it up stay out of the
    // recording.
    Listen(rig, frames);
    const double start = rig.GetWorld().Time();
    Press(rig, *game.board->playButton);
    rig.Run(2);  // The camera turns to the field.
    // Holding the button is what starts auto-spin, and the next line makes sure of it before the
    // battle is left to itself.
    rig.Hold(ScreenPointOf(*game.machine->spinButton), 2);
    Await(rig, "auto-spin", [&] { return game.machine->spinButtonAutoHold->isAutoSpinActive; });
    Await(
        rig, "the end of the wave", [&] { return !game.IsInBattle(); }, LongestBattle);
    seconds = rig.GetWorld().Time() - start;
    won = !game.IsLost();
    rig.Run(AfterBattle);
  } catch (const std::runtime_error& error) {
    // What was recorded until then is still mixed. If the battle did not end, it counts as lost,
    // with a length of 0 s.
    rig.errors.emplace_back(error.what());
  }
  rig.afterFrame = nullptr;
  rig.Close();

  LevelMix result =
      MixFrames(fmt::format("battle of {} on level {}, wave {}", item, wave.level, wave.index + 1), rig, frames);
  // Keeps this recording out of the clips' rates in MeasureClips, though Judge still checks its
  // mix.
  result.staged = true;
  result.won = won;
  result.seconds = seconds;
  return result;
}

}  // namespace playtest
