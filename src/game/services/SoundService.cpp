/*
 * Finds the clips of the interface's sounds once, at construction, and plays everything through a
 * single audio source. A request must pass the sound switch first, then it waits in a coroutine,
 * and the container plays it. The switches start from the preferences, and each setter writes its
 * new value back.
 */
#include "game/services/SoundService.h"

#include <array>

#include "game/data/PreferenceKeys.h"

namespace game {
namespace {

// Must keep the order of SoundTypeEnum, whose value is the index here: Merge is 5 and finds
// "Merge". The views are also the keys of the clip map, which works because literals live as long
// as the program.
constexpr auto SoundTypeNames = std::to_array<std::string_view>(
    {"ButtonNeutral", "ButtonNegative", "None", "Lose", "Win", "Merge", "SlotPlace", "ItemRelease"});

// The cast drops fractions of a millisecond: 0.255 gives 25 ms.
std::chrono::milliseconds WaitOf(float delay) { return std::chrono::milliseconds(static_cast<int>(delay * 100)); }

}  // namespace

void SoundServiceContainer::OnCreate() {
  _audioSource = GetObject().AddComponent<AudioSource>();
  _audioSource->volume = 0.5f;
}

void SoundServiceContainer::Play(const AudioClip* clip) const {
  if (clip == nullptr) {
    Log::Error("Clip is null");
    return;
  }
  _audioSource->PlayOneShot(*clip);
}

SoundService::SoundService(Ref<SoundServiceContainer> container) : _container(container) {
  InitializeStates();
  LoadSoundData();
}

void SoundService::InitializeStates() {
  for (const std::string_view key : {PreferenceKeys::SoundEnabled, PreferenceKeys::HapticEnabled}) {
    // On a first run both switches are stored as on.
    if (!Preferences().HasKey(key)) Preferences().Write(key, 1);
  }
  _isSoundEnabled = Preferences().GetInt(PreferenceKeys::SoundEnabled) == 1;
  // The setter also tells the haptics device; the sound flag is only tested in PlaySound, so
  // assigning it is enough.
  SetHapticEnabled(Preferences().GetInt(PreferenceKeys::HapticEnabled) == 1);
}

void SoundService::LoadSoundData() {
  for (const std::string_view name : SoundTypeNames) {
    const auto* clip = World::Current().resources.Find<AudioClip>(fmt::format("Sounds/{}", name));
    // A clip that is not found is left out here, and the error is logged when its sound is due.
    if (clip != nullptr) _audioClips[name] = clip;
  }
}

void SoundService::PlaySound(SoundTypeEnum type, float delay) {
  if (_isSoundEnabled) PlayLater(type, delay);
}

void SoundService::PlaySound(const AudioClip* clip, float delay) {
  if (_isSoundEnabled) PlayLater(clip, delay);
}

Task SoundService::PlayLater(SoundTypeEnum type, float delay) {
  co_await Delay(WaitOf(delay));
  const std::string_view name = SoundTypeNames.at(static_cast<std::size_t>(type));
  if (const auto found = _audioClips.find(name); found != _audioClips.end()) {
    _container->Play(found->second);
  } else {
    Log::Error("The {} is not present in the dictionary", name);
  }
}

Task SoundService::PlayLater(const AudioClip* clip, float delay) {
  co_await Delay(WaitOf(delay));
  _container->Play(clip);
}

void SoundService::SetSoundEnabled(bool value) {
  _isSoundEnabled = value;
  Preferences().Write(PreferenceKeys::SoundEnabled, value ? 1 : 0);
}

void SoundService::SetHapticEnabled(bool value) {
  _isHapticEnabled = value;
  World::Current().devices.haptics.SetEnabled(value);
  Preferences().Write(PreferenceKeys::HapticEnabled, value ? 1 : 0);
}

}  // namespace game
