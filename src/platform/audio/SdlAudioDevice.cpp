// SdlAudioDevice: SDL device set-up and the audio callback.
#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>

#include "log/Mydebug.h"

// Opens SDL's default output and lets its audio thread pull blocks straight from the mixer. Open
// fills the object step by step, and the destructor undoes just the steps recorded in device and
// ownsSubsystem, so each early return cleans up after itself. The mixer must outlive the device,
// which holds a reference to it.
std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(AudioMixer& mixer) {
  std::unique_ptr<SdlAudioDevice> d(new SdlAudioDevice(mixer));
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Mydebug::LogWarning(std::string("No audio output: ") + SDL_GetError());
      return nullptr;
    }
    d->ownsSubsystem = true;
  }
  SDL_AudioSpec want{};
  want.freq = AudioMixer::SAMPLE_RATE;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;  // about 11 ms per callback
  want.callback = &SdlAudioDevice::Callback;
  // Moving the unique_ptr out does not move the object, so this pointer stays valid.
  want.userdata = d.get();
  SDL_AudioSpec have{};
  d->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (d->device == 0) {
    Mydebug::LogWarning(std::string("No audio output: ") + SDL_GetError());
    return nullptr;  // the destructor quits the subsystem
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  d->name = std::string("sdl: ") + (driver ? driver : "?");
  Mydebug::LogFormat("Audio output {0}, {1} Hz, buffer {2} frames", d->name, have.freq, have.samples);
  // SDL opens a device paused; callbacks start here.
  SDL_PauseAudioDevice(d->device, 0);
  return d;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (device) SDL_CloseAudioDevice(device);  // waits for a running callback to end
  if (ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// SDL gives the length in bytes: 4096 bytes at 8 per stereo frame are 512 frames.
void SdlAudioDevice::Callback(void* userdata, unsigned char* stream, int len) {
  auto* self = static_cast<SdlAudioDevice*>(userdata);
  self->mixer.Render(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}
