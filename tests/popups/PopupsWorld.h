// PopupsWorld: the popups' real scene (PopupScenes) on a canvas with the application root, over a
// sound pool and a music player with one long track, on the null audio device; headless, so opened
// addresses are recorded, with a data folder of its own. Addresses opened before are forgotten.
#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>

#include "audio/AudioTestScene.h"
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "model/VornGameState.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "scene/popups/PopupScenes.h"
#include "screen/ScreenTestSupport.h"
#include "shell/ProgramGlobal.h"
#include "shell/ShareHelper.h"
#include "windows/EscHandlerWindow.h"

struct PopupsWorld {
  PopupsWorld() {
    Screen::SetSize(1080, 1920);
    Application::SetHeadless(true);
    Application::ForgetOpenedURLs();
    dataDir = std::filesystem::temp_directory_path() / ("vorn-popups-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    Application::SetPersistentDataPath(dataDir.string());
    VornGameState::SoundVolume = 70;
    VornGameState::MusicVolume = 40;

    GameObject* sound = GameObject::Create("Sound");
    sound->SetActive(false);
    sounds = sound->AddComponent<SoundManager>();
    sounds->AudioSourceTemplate = GameObject::Create("Template", sound)->AddComponent<AudioSource>();
    sound->AddComponent<AudioListener>();
    sound->SetActive(true);

    GameObject* musicObject = GameObject::Create("Music");
    musicObject->SetActive(false);
    musicObject->AddComponent<AudioSource>();
    music = musicObject->AddComponent<MusicManager>();
    music->MusicAudioList = {AudioTestScene::Clip("track", 600, 0.2f)};
    musicObject->SetActive(true);

    canvas = GameObject::Create("Vorn");
    canvas->SetActive(false);
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({1080, 1920});
    program = canvas->AddComponent<ProgramGlobal>();
    program->ButtonAudio = AudioTestScene::Clip("button", 0.5f, 0.1f);
    PopupScenes::Build(canvas, *program, nullptr);
    canvas->SetActive(true);
    world.scene->RunLayout();
    // A window below the popups to open them over, as the main menu is.
    below = GameObject::Create("Below", canvas)->AddComponent<EscHandlerWindow>();
  }
  ~PopupsWorld() {
    AudioListener::SetVolume(1);
    VornGameState::PressedRateApp = 0;
    Application::ForgetOpenedURLs();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  // The next frame, as the frame loop counts them (one button sound per frame).
  static void NextFrame() { Time::Advance(1.0f / 60); }

  ScreenStaticsGuard guard;
  AudioTestScene world;
  std::filesystem::path dataDir;
  SoundManager* sounds = nullptr;
  MusicManager* music = nullptr;
  GameObject* canvas = nullptr;
  ProgramGlobal* program = nullptr;
  EscHandlerWindow* below = nullptr;
};
