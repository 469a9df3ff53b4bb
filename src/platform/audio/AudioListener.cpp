// AudioListener: master volume and the per-frame audio update.
#include "platform/audio/AudioListener.h"

#include <SDL.h>

#include "platform/app/Application.h"
#include "platform/audio/AudioSystem.h"
#include "platform/time/Time.h"

float AudioListener::volume() { return AudioSystem::Get().Mixer().GetMasterVolume(); }

void AudioListener::SetVolume(float value) { AudioSystem::Get().Mixer().SetMasterVolume(value); }

void AudioListener::Awake() {
  wantsDevice = !Application::isHeadless() && SDL_WasInit(SDL_INIT_VIDEO);
  wokeAtFrame = Time::frameCount();
}

// Audio keeps running while game time is scaled down, so the unscaled step drives it.
void AudioListener::Update() {
  if (wantsDevice && Time::frameCount() > wokeAtFrame + 1) {
    wantsDevice = false;
    AudioSystem::Get().EnsureSdlDevice();
  }
  AudioSystem::Get().Update(Time::unscaledDeltaTime(), Time::frameCount());
}
