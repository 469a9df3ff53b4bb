// AudioSystem: device switching and the per-frame update.
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioClipLoader.h"
#include "platform/audio/SdlAudioDevice.h"

namespace {
// Holds the one audio system, built on first Get, and switches the device that pulls from its
// mixer. Each frame Update hands over loaded clips, lets the device render, then collects clips.
std::unique_ptr<AudioSystem>& Instance() {
  static std::unique_ptr<AudioSystem> instance;
  return instance;
}
}  // namespace

AudioSystem::AudioSystem() : mixer(std::make_unique<AudioMixer>()) { UseNullDevice(); }

AudioSystem::~AudioSystem() {
  device.reset();  // the audio thread stops before the mixer goes
}

AudioSystem& AudioSystem::Get() {
  auto& i = Instance();
  if (!i) i.reset(new AudioSystem());
  return *i;
}

void AudioSystem::Reset() {
  Instance().reset(new AudioSystem());
  // Sources holding the old number now see a mismatch and take a voice from the new mixer.
  ++generation;
}

void AudioSystem::UseNullDevice() {
  // The old device goes first, so that two devices do not render from the mixer at once.
  device.reset();
  auto n = std::make_unique<NullAudioDevice>(*mixer);
  null = n.get();
  device = std::move(n);
}

bool AudioSystem::OpenSdlDevice() {
  auto sdl = SdlAudioDevice::Open(*mixer);
  if (!sdl) return false;
  // The null device is destroyed by the next assignment, so its raw pointer is cleared.
  null = nullptr;
  device = std::move(sdl);
  return true;
}

void AudioSystem::EnsureSdlDevice() {
  if (sdlTried) return;
  sdlTried = true;
  OpenSdlDevice();
}

void AudioSystem::Update(float deltaTime, int frameCount) {
  if (frameCount == lastUpdateFrame) return;
  lastUpdateFrame = frameCount;
  AudioClipLoader::Shared().Update();
  device->Update(deltaTime);
  mixer->CollectClips();
}
