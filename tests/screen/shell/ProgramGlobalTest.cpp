// The application root: one button sound per frame, volumes, canvas fit, drag threshold, the debug
// flag and the IsDebug component.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "audio/AudioTestScene.h"
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "log/LogCapture.h"
#include "platform/app/Screen.h"
#include "platform/audio/AudioListener.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "screen/ScreenTestSupport.h"
#include "shell/ProgramGlobal.h"
#include "windows/IsDebug.h"

namespace {

// Checks the application root on a small hand-built canvas instead of the full scene. The
// constructor assembles the sound manager and the canvas objects while they are inactive and
// activates them last, so their start-up code finds every component and field in place. Sounds are
// judged by the measured output level, and changes by counting how often the root's events are
// raised. Screen size, volumes and the root pointer are static, so each test depends on the
// clean-up of the one before.
class ProgramGlobalTest : public ::testing::Test {
 protected:
  ProgramGlobalTest() {
    Screen::SetSize(1080, 1920);
    VornGameState::SoundVolume = 100;
    GameObject* sound = GameObject::Create("Sound");
    sound->SetActive(false);
    sounds = sound->AddComponent<SoundManager>();
    sounds->AudioSourceTemplate = GameObject::Create("Template", sound)->AddComponent<AudioSource>();
    sound->SetActive(true);

    root = GameObject::Create("Canvas");
    root->SetActive(false);
    canvas = root->AddComponent<Canvas>();
    scaler = root->AddComponent<CanvasScaler>();
    program = root->AddComponent<ProgramGlobal>();
    program->ButtonAudio = AudioTestScene::Clip("button", 1, 0.1f);
    root->SetActive(true);
  }
  ~ProgramGlobalTest() override {
    Screen::SetSize(1080, 1920);
    // The volume test leaves the listener at 0.5.
    AudioListener::SetVolume(1);
  }

  // Members are built before the constructor body and destroyed in reverse order after the
  // destructor body. The world therefore exists when the body creates its objects, and the guard
  // is the last of these to go.
  ScreenStaticsGuard guard;
  AudioTestScene world;
  SoundManager* sounds = nullptr;
  GameObject* root = nullptr;
  Canvas* canvas = nullptr;
  CanvasScaler* scaler = nullptr;
  ProgramGlobal* program = nullptr;
};

TEST_F(ProgramGlobalTest, RegistersItselfAndStartsWithDebugOff) {
  EXPECT_EQ(ProgramGlobal::The, program);
  EXPECT_FALSE(program->IsDebug());
  EXPECT_TRUE(ProgramGlobal::IsOtherPlatform());
}

TEST_F(ProgramGlobalTest, OneButtonSoundPerFrame) {
  // Moves to a new frame, so that no earlier sound can count against the limit of one.
  Time::Advance(1.0f / 60);
  AudioTestScene::Run(0.01);
  const float silence = AudioTestScene::Level();
  program->PlayButtonAudio();
  program->PlayButtonCloseAudio();
  program->PlayValueChangedAudio();
  const float one = AudioTestScene::Level();
  EXPECT_GT(one, silence + 0.01f);
  // A fresh frame: a second sound joins the first.
  Time::Advance(1.0f / 60);
  program->PlayButtonAudio();
  const float two = AudioTestScene::Level();
  // This is the check that proves the limit. If all three calls had sounded, the first level would
  // be three sounds above silence and this one four, not the six that doubling asks for.
  EXPECT_NEAR(two - silence, 2 * (one - silence), 0.01f);
}

TEST_F(ProgramGlobalTest, NoButtonSoundAtZeroVolume) {
  VornGameState::SoundVolume = 0;
  Time::Advance(1.0f / 60);
  const float before = AudioTestScene::Level();
  program->PlayButtonAudio();
  EXPECT_NEAR(AudioTestScene::Level(), before, 1e-4);
}

TEST_F(ProgramGlobalTest, Volumes) {
  GameObject* music = GameObject::Create("Music");
  music->SetActive(false);
  MusicManager* player = music->AddComponent<MusicManager>();
  music->SetActive(true);
  VornGameState::SoundVolume = 50;
  VornGameState::MusicVolume = 40;
  // The music player is not handed to the root; the refresh finds it by itself.
  program->RefreshSoundAndMusicVolumeAccordingToSettings();
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
  EXPECT_FLOAT_EQ(player->Volume(), 0.4f);
  // Settings are percentages, and values outside 0 to 100 are clamped.
  EXPECT_FLOAT_EQ(ProgramGlobal::VolumeLevel(130), 1);
  EXPECT_FLOAT_EQ(ProgramGlobal::VolumeLevel(-5), 0);
}

TEST_F(ProgramGlobalTest, AspectRatioMatchAndDragThreshold) {
  EXPECT_EQ(ProgramGlobal::MatchWeightFor(1080, 1920), 1);
  // The height is 2.22 times the width here against 1.78 above, and the weight flips somewhere
  // between the two.
  EXPECT_EQ(ProgramGlobal::MatchWeightFor(1080, 2400), 0);
  EXPECT_EQ(ProgramGlobal::MatchWeightFor(1920, 1080), 1);
  EXPECT_EQ(ProgramGlobal::MatchWeightFor(500, 0), 1);
  // Both results are a fiftieth of the argument, cut down to a whole number: 21.6 gives 21 and
  // 38.4 gives 38.
  EXPECT_EQ(ProgramGlobal::DragThresholdFor(1080), 21);
  EXPECT_EQ(ProgramGlobal::DragThresholdFor(1920), 38);

  Screen::SetSize(1080, 2400);
  program->HandleAspectRatio();
  EXPECT_EQ(scaler->matchWidthOrHeight(), 0);
  // This has the same shape as 1080 by 1920 at a smaller size, so the weight depends on the ratio
  // alone.
  Screen::SetSize(720, 1280);
  program->HandleAspectRatio();
  EXPECT_EQ(scaler->matchWidthOrHeight(), 1);
}

TEST_F(ProgramGlobalTest, ScaleFactorChangesBelowTheThresholdAreNotAnnounced) {
  int raised = 0;
  program->OnLocalToWorldFactorChanged.AddListener([&] { ++raised; });
  // In this mode the scale factor set below is used as it is, not worked out from the screen size.
  scaler->SetUiScaleMode(ScaleMode::ConstantPixelSize);
  auto changeTo = [&](float f) {
    scaler->SetScaleFactor(f);
    canvas->SetLayout();
    program->RefreshLocalToWorldFactor();
  };
  changeTo(1.0f);
  changeTo(1.001f);
  EXPECT_EQ(raised, 0);
  // Returning to 1.0 makes the next step a full 0.002. Measured from 1.001 it would be only 0.001,
  // the size that has just gone unannounced.
  changeTo(1.0f);
  changeTo(1.002f);
  EXPECT_EQ(raised, 1);
  EXPECT_FLOAT_EQ(program->LocalToWorldFactor, 1.002f);
}

TEST_F(ProgramGlobalTest, EveryDebugAssignmentIsAnnouncedAndIsDebugFollows) {
  int raised = 0;
  program->OnIsDebugChanged.AddListener([&] { ++raised; });
  GameObject* column = GameObject::Create("DebugColumn", root);
  GameObject* hidden = GameObject::Create("Button", column);
  hidden->SetActive(false);
  Image* shown = column->AddComponent<Image>();
  Image* inner = hidden->AddComponent<Image>();
  // Added after the images and on an active object, so it takes effect at once and finds both of
  // them.
  column->AddComponent<IsDebug>();
  EXPECT_FALSE(shown->enabled());
  EXPECT_FALSE(inner->enabled());

  program->SetIsDebug(true);
  program->SetIsDebug(true);
  // The second assignment changed nothing but was still announced.
  EXPECT_EQ(raised, 2);
  EXPECT_TRUE(shown->enabled());
  // This image sits on an inactive child, so the component reaches those too. It switches images
  // and leaves the objects' active state alone.
  EXPECT_TRUE(inner->enabled());
  EXPECT_TRUE(column->activeSelf());

  // Disabled, it ignores the change and catches up when enabled again.
  column->GetComponent<IsDebug>()->SetEnabled(false);
  program->SetIsDebug(false);
  EXPECT_TRUE(shown->enabled());
  column->GetComponent<IsDebug>()->SetEnabled(true);
  EXPECT_FALSE(shown->enabled());
}

TEST(IsDebugComponent, NeedsTheApplicationRoot) {
  Scene scene;
  // This test uses no fixture, so no root exists, provided the earlier tests' root has cleared the
  // pointer.
  ASSERT_EQ(ProgramGlobal::The, nullptr);
  GameObject* go = GameObject::Create("Debug");
  go->SetActive(false);
  go->AddComponent<IsDebug>();
  // The creation error is the engine's to report: logged with the object and the hook.
  ScopedLogCapture log;
  // Awake runs inside this call, so the log capture has to be in place before it. The exception
  // does not leave the call.
  go->SetActive(true);
  EXPECT_TRUE(log.Contains("Exception in Awake of Debug: ERROR-9954"));
}

}  // namespace
