// AudioListener: master volume and the per-frame audio update.
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/time/Time.h"

float AudioListener::volume() { return AudioSystem::Get().Mixer().GetMasterVolume(); }

void AudioListener::SetVolume(float value) { AudioSystem::Get().Mixer().SetMasterVolume(value); }

// Audio keeps running while game time is scaled down, so the unscaled step drives it.
void AudioListener::Update() { AudioSystem::Get().Update(Time::unscaledDeltaTime(), Time::frameCount()); }
