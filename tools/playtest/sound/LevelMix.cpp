#include "playtest/sound/LevelMix.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/audio/Filter.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Synthesizer.h"
#include "playtest/LevelPlay.h"
#include "playtest/sound/ClipFigures.h"

namespace playtest {
namespace {

using platform::SampleRate;

constexpr std::string_view Jackpot = "Sounds/SlotMachine/JackPotHit";
constexpr float ListenSeconds = 0.15f;  // as long as the loudness of a clip is measured over
constexpr float BuriedBelow = -6;       // decibels of a play's own level against the rest of the mix
constexpr float TailSeconds = 4;        // played after the level's end, so that every clip rings out

size_t ToSamples(double seconds) { return static_cast<size_t>(std::lround(seconds * SampleRate)); }

platform::Filter Speaker() { return {platform::Filter::Pass::High, 150, 0.5f}; }

// One voice of the mix, listened to in its own loudest 150 ms.
struct Listening {
  std::string clip;
  size_t from = 0;  // in samples of the mix
  size_t to = 0;
  platform::Filter speaker = Speaker();
  double own = 0;
  double rest = 0;
};

struct Sound {
  engine::AudioClip clip;
  std::vector<float> samples;
  size_t loudestAt = 0;  // the start of its loudest 150 ms
  size_t drySize = 0;
};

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

// Mixes the plays of each frame as the game's audio output would have.
class OfflineMix {
 public:
  explicit OfflineMix(size_t frameSamples) : _frameSamples(frameSamples) {}

  void Play(const engine::AudioClip& clip, float volume, LevelMix& result) {
    const Sound& sound = _bank.Get(clip, _mixer);
    ClipPlays& plays = result.clips[clip.name];
    ++plays.asked;
    const int play = _mixer.Play(clip, volume);
    if (play < 0) return;
    ++plays.heard;
    const size_t from = _cursor + sound.loudestAt;
    _listening.resize(static_cast<size_t>(play) + 1);
    _listening[static_cast<size_t>(play)] = {.clip = clip.name, .from = from, .to = from + ToSamples(ListenSeconds)};
    if (clip.name == Jackpot) {
      _jackpots.emplace_back(_cursor, _cursor + sound.drySize);
      _jackpotVolume = volume;
    }
  }

  // The rest of the mix, for a play, is all that the other clips give: copies of one clip in a volley do not bury
  // each other.
  void Advance() {
    _samples.resize(_cursor + _frameSamples);
    const std::span output = std::span(_samples).subspan(_cursor);
    _mixer.Render(output, _heard);

    const size_t size = output.size();
    _before.assign(size, 0.0f);
    _through.assign(size * _heard.size(), 0.0f);
    for (auto& [clip, sum] : _byClip) sum.assign(size, 0.0f);
    for (size_t v = 0; v < _heard.size(); ++v) {
      Listening& listening = _listening.at(static_cast<size_t>(_heard[v].play));
      Tally(listening.clip, _heard[v].samples);
      std::vector<float>& sum = _byClip[listening.clip];
      sum.resize(size);
      for (size_t i = 0; i < size; ++i) {
        _before[i] += _heard[v].samples[i];
        _through[v * size + i] = listening.speaker.Process(_heard[v].samples[i]);
        sum[i] += _through[v * size + i];
      }
    }
    for (float& sample : _before) sample = _speaker.Process(sample);

    for (size_t v = 0; v < _heard.size(); ++v) {
      Listening& listening = _listening.at(static_cast<size_t>(_heard[v].play));
      const std::vector<float>& sum = _byClip[listening.clip];
      for (size_t i = 0; i < size; ++i) {
        if (_cursor + i < listening.from || _cursor + i >= listening.to) continue;
        const float own = _through[v * size + i];
        listening.own += own * own;
        listening.rest += (_before[i] - sum[i]) * (_before[i] - sum[i]);
      }
    }
    _cursor += _frameSamples;
  }

  void Finish(LevelMix& result) {
    for (const Listening& listening : _listening) {
      if (listening.clip.empty()) continue;
      if (Decibels(listening.own) - Decibels(listening.rest) <= BuriedBelow) ++result.clips[listening.clip].buried;
    }
    result.jackpotAlone = JackpotAlone();
    FindLoudStretches(result);
    result.samples = std::move(_samples);
  }

 private:
  static constexpr size_t Stretch = static_cast<size_t>(LevelMix::StretchSeconds * SampleRate);

  // The energy that each clip gave each 400 ms.
  void Tally(const std::string& clip, std::span<const float> samples) {
    const size_t stretch = _cursor / Stretch;
    if (_energies.size() <= stretch) _energies.resize(stretch + 1);
    double energy = 0;
    for (const float sample : samples) energy += static_cast<double>(sample) * sample;
    _energies[stretch][clip] += energy;
  }

  float JackpotAlone() {
    const Sound* sound = _bank.Find(Jackpot);
    if (sound == nullptr) return 0;
    platform::Mixer alone;
    alone.Add(sound->clip, sound->samples);
    alone.Play(sound->clip, _jackpotVolume);
    std::vector<float> samples(sound->samples.size() + Stretch);
    alone.Render(samples);
    return LoudestStretch(samples, LevelMix::StretchSeconds).first;
  }

  void FindLoudStretches(LevelMix& result) const {
    platform::Filter speaker = Speaker();
    for (size_t start = 0; start + Stretch <= _samples.size(); start += Stretch) {
      double power = 0;
      for (size_t i = start; i < start + Stretch; ++i) {
        const float heard = speaker.Process(_samples[i]);
        power += heard * heard;
      }
      const float loudness = Decibels(power / Stretch);
      result.loudest = std::max(result.loudest, loudness);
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
      std::ranges::sort(givers, std::greater());
      for (size_t i = 0; i < std::min<size_t>(3, givers.size()); ++i) loud.loudestClips.push_back(givers[i].second);
    }
  }

  size_t _frameSamples;
  Bank _bank;
  platform::Mixer _mixer;
  std::vector<float> _samples;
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

}  // namespace

LevelMix RecordLevel(int level, std::uint64_t seed) {
  Rig rig;
  rig.options.seed = seed;
  std::vector<std::vector<RecordedAudio::Sound>> frames;
  rig.afterFrame = [&] { frames.push_back(std::exchange(rig.devices.audio.played, {})); };
  const auto player = MakePlayer("skilled", rig);
  const LevelResult played = PlayLevel(rig, *player, level);
  rig.afterFrame = nullptr;
  rig.Close();

  LevelMix result{.level = level, .won = played.won, .seconds = played.seconds, .errors = rig.errors};
  OfflineMix mix(ToSamples(rig.frameSeconds));
  for (const auto& sounds : frames) {
    for (const RecordedAudio::Sound& sound : sounds) mix.Play(*sound.clip, sound.volume, result);
    mix.Advance();
  }
  for (int frame = 0; frame < static_cast<int>(TailSeconds / rig.frameSeconds); ++frame) mix.Advance();
  mix.Finish(result);
  return result;
}

}  // namespace playtest
