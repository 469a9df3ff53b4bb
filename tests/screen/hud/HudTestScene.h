// HudTestScene: the game screen's HUDs, popups, banners and debug column as the scene builds them, on
// a game controller with a token template, a table skin and a tokens folder, an application root and a
// sound manager. The end-of-game clips and the button sound have distinct levels, so the mix tells
// which one played. No frame runs unless a test steps one.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "ai/VornAI.h"
#include "audio/AudioTestScene.h"
#include "audio/SoundManager.h"
#include "log/LogCapture.h"
#include "platform/app/Screen.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/controls/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture.h"
#include "scene/hud/GameScreenHud.h"
#include "screen/GameController.h"
#include "screen/ScreenTestSupport.h"
#include "screen/TableSkin.h"
#include "screen/TokenController.h"
#include "screen/hud/BannerController.h"
#include "screen/hud/GameOverPopupController.h"
#include "shell/ProgramGlobal.h"
#include "toolkit/common/SpriteSelector.h"
#include "toolkit/graphics/Outline8.h"
#include "toolkit/tooltip/ToolTipFader.h"

class HudTestScene : public ::testing::Test {
 protected:
  static constexpr float WON_LEVEL = 0.1f, LOST_LEVEL = 0.2f, TIE_LEVEL = 0.3f, BUTTON_LEVEL = 0.02f;

  HudTestScene() {
    Screen::SetSize(1080, 1920);
    VornGameState::SoundVolume = 100;
    VornGameState::GameTimeLimit = 0;
    VornGameState::SwapSides = false;
    VornGameState::Player1WinCount = VornGameState::Player2WinCount = 0;

    GameObject* sound = GameObject::Create("Sound");
    sound->SetActive(false);
    sounds = sound->AddComponent<SoundManager>();
    sounds->AudioSourceTemplate = GameObject::Create("Template", sound)->AddComponent<AudioSource>();
    sounds->MaxAudioSources = 8;
    sound->SetActive(true);

    canvasRoot = GameObject::Create("Canvas");
    canvasRoot->SetActive(false);
    canvasRoot->AddComponent<Canvas>();
    canvasRoot->AddComponent<CanvasScaler>();
    program = canvasRoot->AddComponent<ProgramGlobal>();
    program->ButtonAudio = AudioTestScene::Clip("button", 2, BUTTON_LEVEL);

    screen = GameObject::Create("GameScreen", canvasRoot);
    screen->transform()->SetAnchors({0, 0}, {1, 1});
    screen->transform()->SetSizeDelta({0, 0});
    gc = screen->AddComponent<GameController>();
    BuildBoardParts();
    GameScreenHud::BuildAll(*gc, screen,
                            {AudioTestScene::Clip("won", 2, WON_LEVEL), AudioTestScene::Clip("lost", 2, LOST_LEVEL),
                             AudioTestScene::Clip("tie", 2, TIE_LEVEL)});
    canvasRoot->SetActive(true);
    screen->SetActive(true);

    gc->gameState.Reset(15);
    gc->gameState.Player2Type = PlayerType::Computer;
    gc->gameState.ComputerLevel = 1;
    gc->AI = std::make_unique<VornAI>(gc->gameState, 1u);
    gc->uiState = UIState::Player1Turn;
    gc->gameState.ActPlayer = 1;
  }
  ~HudTestScene() override {
    if (gc && gc->AI) gc->AI->Cancel();
    Screen::SetSize(1080, 1920);
    AudioListener::SetVolume(1);
  }

  // Board pieces the HUD and end-of-game code reach: token template, skin, tokens folder.
  void BuildBoardParts() {
    look1 = Texture::CreateSolid(8, 8, 0xffffffffu, "look1");
    look2 = Texture::CreateSolid(8, 8, 0xffffffffu, "look2");
    sprite1 = std::make_unique<Sprite>(look1.get(), Vector2{128, 128});
    sprite2 = std::make_unique<Sprite>(look2.get(), Vector2{128, 128});

    GameObject* t = GameObject::Create("TokenTemplate", screen);
    t->SetActive(false);
    t->AddComponent<Image>();
    t->AddComponent<Outline8>();
    GameObject::Create("Image", t)->AddComponent<Image>();
    gc->TokenTemplate = t->AddComponent<TokenController>();

    GameObject* skins = GameObject::Create("Skins", screen);
    skins->SetActive(false);
    skin = GameObject::Create("Skin", skins)->AddComponent<TableSkin>();
    skin->Token1Sprite = sprite1.get();
    skin->Token1Color = {0.9f, 0.2f, 0.2f, 1};
    skin->Token1HighlightColor = {1, 0.9f, 0.4f, 1};
    skin->Token2Sprite = sprite2.get();
    skin->Token2Color = {0.2f, 0.4f, 0.9f, 1};
    skin->Token2HighlightColor = {0.8f, 1, 1, 1};
    gc->tableSkin = skin;
    gc->TableTokensFolder = GameObject::Create("Tokens", screen);
  }

  // A frame's time passes (no component runs); the button sound may play again.
  static void NextFrame(float dt = 1.0f / 60) { Time::Advance(dt); }
  // The mix's level once the sounds started so far have settled.
  static float Level() { return AudioTestScene::Level(); }

  bool Shown(const RefBase& ref) const {
    if (auto* c = dynamic_cast<Component*>(ref.GetObject())) return c->gameObject()->activeInHierarchy();
    if (auto* go = dynamic_cast<GameObject*>(ref.GetObject())) return go->activeInHierarchy();
    return false;
  }
  static bool Shown(const GameObject* go) { return go && go->activeInHierarchy(); }
  GameObject* Find(const char* path) const { return screen->Find(path); }
  BannerController* Bottom() const { return gc->GameOverPopup->BannerBottom; }
  BannerController* Top() const { return gc->GameOverPopup->BannerTop; }
  static std::string TitleOf(BannerController* b) { return b->Title->text(); }
  static std::string SubtitleOf(BannerController* b) { return b->Subtitle->text(); }

  // Plays moves alternately from the player to move, as taps would.
  void Play(std::initializer_list<Int2> cells) {
    for (Int2 c : cells) {
      ASSERT_TRUE(gc->PlaceToken(FMove(c, gc->gameState.ActPlayer), false));
      gc->gameState.ActPlayer = static_cast<uint8_t>(3 - gc->gameState.ActPlayer);
    }
  }

  ScreenStaticsGuard guard;
  ScopedLogCapture log;  // the scene's reports of what this test scene leaves out
  AudioTestScene world;
  std::unique_ptr<Texture> look1, look2;
  std::unique_ptr<Sprite> sprite1, sprite2;
  SoundManager* sounds = nullptr;
  GameObject* canvasRoot = nullptr;
  ProgramGlobal* program = nullptr;
  GameObject* screen = nullptr;
  GameController* gc = nullptr;
  TableSkin* skin = nullptr;
};
