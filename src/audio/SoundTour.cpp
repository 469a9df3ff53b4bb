// SoundTour: the scene, its timeline and the run.
#include "audio/SoundTour.h"

#include <exception>
#include <iostream>
#include <memory>

#include "audio/AudioObjects.h"
#include "audio/FireworksSoundManager.h"
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "platform/audio/AudioClipLoader.h"
#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"

// Plays a timed list of steps against the sound managers inside a small scene. RunSoundTour
// prepares the clip library, creates the engine, has BuildSoundTour fill the scene and then runs
// the engine, whose frames reach Update. Update walks through Steps with the index next, which is
// the tour's whole progress. The steps reach the managers through their The pointers when they
// run, so the audio objects have to exist by then.
void SoundTour::VisitReferences(ReferenceVisitor& v) {
  CommonBehaviour::VisitReferences(v);
  v(Caption);
}

void SoundTour::Update() {
  const float now = Time::time();
  // A loop rather than a single test, so a long frame skips nothing: if the time jumps from 4.9 to
  // 5.7 s, the token steps at 5.0 and 5.6 both run, in order. It stops at the first step that is
  // not due, so Steps must be sorted by time.
  while (next < static_cast<int>(Steps.size()) && Steps[next].Time <= now) {
    const Step& s = Steps[next++];
    Mydebug::LogFormat("Sound tour {0:0.00} s: {1}", s.Time, s.Name);
    if (Caption) Caption->SetText(s.Name);
    // The closing step has no action, and calling an empty std::function would throw.
    if (s.Run) s.Run();
  }
  // Holds in the same frame as the last step; a tour without steps quits at its first Update.
  if (QuitAtEnd && next == static_cast<int>(Steps.size())) Application::Quit();
}

// Relies on the sorted order: the last step's time is the length, 35 s for the tour built below.
float SoundTourLength(const SoundTour& tour) { return tour.Steps.empty() ? 0 : tour.Steps.back().Time; }

namespace {

// Anchors on opposite corners of the parent with no extra size make the rectangle as large as the
// parent.
GameObject* Stretch(const char* name, GameObject* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetAnchors({0, 0}, {1, 1});
  go->transform()->SetSizeDelta({0, 0});
  return go;
}

// Volleys of twelve sparks that all burn out together: one launch and one burst sound per volley.
ParticleSystem* Sparks(GameObject* go) {
  ParticleSystem* ps = go->AddComponent<ParticleSystem>();
  ps->main().duration = 1.6f;
  // Equal minimum and maximum give the sparks of a volley the same life. At 1.2 s it is shorter
  // than the 1.6 s duration, so a volley is gone 0.4 s before the period ends.
  ps->main().startLifetimeMin = ps->main().startLifetimeMax = 1.2f;
  ps->main().startSpeedMin = 150;
  ps->main().startSpeedMax = 420;
  ps->main().startSizeMin = 14;
  ps->main().startSizeMax = 30;
  ps->main().startColor = {1, 0.75f, 0.3f, 1};
  ps->main().gravity = {0, -200};
  // With no continuous emission, the burst of twelve at time 0 is the sole source of sparks.
  ps->emission().rateOverTime = 0;
  ps->emission().bursts = {{0, 12}};
  ps->colorOverLifetime().enabled = true;
  ps->colorOverLifetime().end = {1, 0.2f, 0.6f, 0};
  ps->SetBlendMode(BlendMode::Additive);
  return ps;
}

}  // namespace

SoundTour* BuildSoundTour(const ClipLibrary& lib, bool withListener) {
  GameObject* canvas = GameObject::Create("SoundTour");
  canvas->AddComponent<Canvas>();
  CanvasScaler* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetMatchWidthOrHeight(0.5f);
  AudioObjects::Build(canvas, lib, withListener).Music->SetVolume(SoundTour::MUSIC_VOLUME);

  GameObject* fireworksObject = Stretch("Fireworks", canvas);
  // Switched off before its components are added, so the sparks, launch position and clips are in
  // place when the step at 11.5 s activates it.
  fireworksObject->SetActive(false);
  FireworksSoundManager* fireworks = fireworksObject->AddComponent<FireworksSoundManager>();
  fireworks->ParticleSystem = Sparks(fireworksObject);
  GameObject* launch = GameObject::Create("Launch", fireworksObject);
  launch->transform()->SetAnchoredPosition({0, -300});
  fireworks->LaunchPosition = launch->transform();
  AudioObjects::SetFireworksClips(*fireworks, lib);

  GameObject* captionObject = Stretch("Caption", canvas);
  Text* caption = captionObject->AddComponent<Text>();
  caption->SetFontSize(64);
  caption->SetColor({0.9f, 0.95f, 1, 1});
  caption->SetAlignment(TextAnchor::MiddleCenter);
  caption->SetRaycastTarget(false);

  SoundTour* tour = canvas->AddComponent<SoundTour>();
  tour->Caption = caption;
  // Makes a step action that holds its own clip pointer, so it does not depend on the lib
  // reference after this function returns. The manager is looked up when the step runs, not here.
  auto play = [](AudioClipPtr clip, float pitch = 1) {
    return [clip, pitch] { SoundManager::The->Play(clip, 1, 0, pitch, 0); };
  };
  const AudioClipPtr click = lib.Get(ClipLibrary::BUTTON_CLICK);
  tour->Steps = {
      {0.3f, "menu music", [] { MusicManager::The->Resume(0); }},
      {2.0f, "button click", play(click)},
      {3.0f, "game started, music paused",
       [start = lib.Get(ClipLibrary::GAME_STARTED)] {
         MusicManager::The->Pause();
         SoundManager::The->Play(start);
       }},
      {5.0f, "token, player 1", play(lib.Get(ClipLibrary::TOKEN_PLACED))},
      {5.6f, "token, player 2", play(lib.Get(ClipLibrary::TOKEN_PLACED), 1.25992f)},
      {6.2f, "refused move", play(lib.Get(ClipLibrary::TOKEN_ERROR))},
      {7.0f, "three clicks in one frame",
       [click] {
         // The three calls have equal pan and pitch, so SoundManager can serve them from one
         // shared source instead of three.
         for (int i = 0; i < 3; ++i) SoundManager::The->Play(click);
       }},
      {7.5f, "button close", play(lib.Get(ClipLibrary::BUTTON_CLOSE))},
      {8.0f, "game won", play(lib.Get(ClipLibrary::GAME_WON))},
      {11.5f, "fireworks", [fireworksObject] { fireworksObject->SetActive(true); }},
      {19.0f, "fireworks over", [fireworksObject] { fireworksObject->SetActive(false); }},
      {19.5f, "game lost", play(lib.Get(ClipLibrary::GAME_LOST))},
      {23.0f, "game tie", play(lib.Get(ClipLibrary::GAME_TIE))},
      {26.0f, "menu music resumed", [] { MusicManager::The->Resume(); }},
      {30.0f, "music volume 0", [] { MusicManager::The->SetVolume(0); }},
      {31.0f, "music volume back, resumed",
       [] {
         // The earlier step's zero volume paused the music, so the volume is restored first and
         // the music is then resumed explicitly.
         MusicManager::The->SetVolume(SoundTour::MUSIC_VOLUME);
         MusicManager::The->Resume();
       }},
      {34.0f, "music stopped", [] { MusicManager::The->Stop(); }},
      {35.0f, "end", nullptr},
  };
  return tour;
}

int RunSoundTour(const EngineOptions& options, const std::string& soundsDir) {
  try {
    // As the game holds its sounds: made in the background, the music when it is played.
    ClipLibrary lib = ClipLibrary::Deferred(soundsDir);
    // Declared between the library and the engine: locals are destroyed in reverse order, so this
    // goes after the engine and before the library, also when an exception leaves the block.
    const AudioClipLoader::StopAtEnd stopLoader;
    lib.LoadEffects();
    lib.LoadFireworksMusic();
    Engine engine(options);
    engine.SetClearColor({0.06f, 0.08f, 0.12f, 1});
    // Needs the engine made above, and just sets up the scene; the steps run inside engine.Run().
    BuildSoundTour(lib);
    const int rc = engine.Run();
    // The device name is read before the switch to the null device, so it names the output the
    // tour used.
    std::cout << "sound tour done; output: " << AudioSystem::Get().DeviceName() << "\n";
    AudioSystem::Get().UseNullDevice();  // the sound card closes while the mixer still exists
    return rc;
  } catch (const std::exception& e) {
    // An exception that gets this far becomes a message and exit code 2.
    std::cerr << "vorn: " << e.what() << "\n";
    return 2;
  }
}
