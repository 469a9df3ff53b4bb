// The sound-effect pool: one-shot sharing, dedicated sounds, the pool's growth and names, pausing and
// resuming, the switch and the master volume.
#include <gtest/gtest.h>

#include <stdexcept>

#include "AudioTestScene.h"
#include "audio/SoundManager.h"
#include "log/LogCapture.h"
#include "platform/audio/AudioListener.h"

namespace {

class SoundManagerTest : public ::testing::Test {
 protected:
  SoundManagerTest() {
    GameObject* root = GameObject::Create("Sound");
    root->SetActive(false);
    manager = root->AddComponent<SoundManager>();
    GameObject* t = GameObject::Create("Template", root);
    manager->AudioSourceTemplate = t->AddComponent<AudioSource>();
    root->SetActive(true);
  }

  AudioSource* Source(int i) const { return manager->AudioSources.at(i); }
  bool Active(int i) const { return Source(i)->gameObject()->activeSelf(); }
  int PoolSize() const { return static_cast<int>(manager->AudioSources.size()); }

  AudioTestScene world;
  SoundManager* manager = nullptr;
  AudioClipPtr click = AudioTestScene::Clip("click", 0.5f);
  AudioClipPtr token = AudioTestScene::Clip("token", 0.5f);
  AudioClipPtr loopA = AudioTestScene::Clip("loopA", 4);
  AudioClipPtr loopB = AudioTestScene::Clip("loopB", 4);
  AudioClipPtr tune = AudioTestScene::Clip("tune", 4);
};

TEST_F(SoundManagerTest, CreationNamesTheTemplateAndRegistersOnce) {
  EXPECT_EQ(SoundManager::The, manager);
  ASSERT_EQ(PoolSize(), 1);
  EXPECT_EQ(Source(0)->gameObject()->GetName(), "AudioSource #00");

  GameObject* other = GameObject::Create("Other");
  other->SetActive(false);
  other->AddComponent<SoundManager>();
  // The creation error is the engine's to report: logged with the object and the hook.
  ScopedLogCapture log;
  other->SetActive(true);
  EXPECT_TRUE(log.Contains("Exception in Awake of Other: ERROR-1050"));
  EXPECT_EQ(SoundManager::The, manager);
}

TEST_F(SoundManagerTest, OneShotsWithTheSamePanAndPitchShareASource) {
  manager->Play(click);
  manager->Play(click);
  manager->Play(click);
  EXPECT_EQ(PoolSize(), 1);
  EXPECT_NEAR(AudioTestScene::Level(), 0.3f, AudioTestScene::LEVEL_TOLERANCE);  // all three sound at once

  manager->Play(token, 1, 0, 1.25992f);  // player 2's token
  ASSERT_EQ(PoolSize(), 2);
  EXPECT_FLOAT_EQ(Source(1)->pitch(), 1.25992f);
  EXPECT_EQ(Source(1)->gameObject()->GetName(), "AudioSource #02");
  EXPECT_EQ(Source(1)->clip(), nullptr);
  manager->Play(token, 1, 0, 1.2599f);  // within the tolerance: the same source
  EXPECT_EQ(PoolSize(), 2);
}

TEST_F(SoundManagerTest, DedicatedLoopIsNeverTakenForOneShots) {
  manager->PlayDedicated(loopA, 0.5f, true);
  EXPECT_EQ(Source(0)->clip(), loopA);
  manager->Play(click);
  ASSERT_EQ(PoolSize(), 2);
  EXPECT_TRUE(Source(0)->isPlaying());
  EXPECT_EQ(Source(0)->clip(), loopA);
  EXPECT_EQ(manager->GetAudioSourceFor(0, 1), Source(1));
}

TEST_F(SoundManagerTest, FullPoolDropsAndLogsButSharesAMatchingSource) {
  ScopedLogCapture log;
  manager->Play(AudioTestScene::Clip("long", 3));  // the template: a non-looping one-shot source
  for (auto& c : {loopA, loopB, tune, AudioTestScene::Clip("loopC", 4)}) manager->PlayDedicated(c, 1, true);
  ASSERT_EQ(PoolSize(), 5);
  const char* names[5] = {"AudioSource #00", "AudioSource #02", "AudioSource #03", "AudioSource #04",
                          "AudioSource #05"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Source(i)->gameObject()->GetName(), names[i]);

  manager->Play(click, 1, 0, 2.0f);
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].Level, LogLevel::Error);
  EXPECT_EQ(log.Entries()[0].Message, "No Free AudioSources.");
  EXPECT_EQ(log.Entries()[0].Context, "Sound");

  manager->Play(click);  // pan 0, pitch 1: on the template, next to the long one
  EXPECT_EQ(log.Entries().size(), 1u);
  EXPECT_NEAR(AudioTestScene::Level(), 0.6f, 1e-4);  // two one-shots and four loops

  manager->PlayDedicated(token, 1, false);
  ASSERT_EQ(log.Entries().size(), 2u);
  EXPECT_EQ(log.Entries()[1].Message, "PlayDedicated(token): No Free AudioSources.");
  EXPECT_EQ(PoolSize(), 5);
}

TEST_F(SoundManagerTest, PausedLoopStaysActivePausedOneShotSourceIsDisabledAndResumes) {
  manager->Play(click);  // the template becomes the one-shot source
  manager->PlayDedicated(loopA, 1, true);
  manager->PlayDedicated(tune, 1, false);
  ASSERT_EQ(PoolSize(), 3);
  AudioTestScene::Run(0.5);
  manager->PauseDedicated(loopA);
  manager->PauseDedicated(tune);
  manager->Play(click);  // on the one-shot source; runs DisableFreeAudioSources
  EXPECT_EQ(PoolSize(), 3);
  EXPECT_TRUE(Active(1));   // paused loop waits for its resume
  EXPECT_FALSE(Active(2));  // paused, not looping: deactivated
  EXPECT_TRUE(Source(2)->isPaused());

  manager->ResumeDedicated(tune);
  EXPECT_TRUE(Active(2));
  EXPECT_TRUE(Source(2)->isPlaying());
  AudioTestScene::Run(0.25);
  EXPECT_NEAR(Source(2)->time(), 0.75f, 1e-3);  // unpaused, not restarted
  manager->ResumeDedicated(loopA);
  AudioTestScene::Run(0.25);
  EXPECT_NEAR(Source(1)->time(), 0.75f, 1e-3);
}

// A one-shot may land on a paused dedicated source (its pan and pitch match and it does not loop): the
// one-shot is heard in full and the paused sound keeps its place; once the one-shot is over the source is
// free again and is deactivated like any other paused non-looping source.
TEST_F(SoundManagerTest, OneShotOnAPausedDedicatedSourceIsHeard) {
  manager->PlayDedicated(tune, 1, false);
  AudioTestScene::Run(0.5);
  manager->PauseDedicated(tune);
  manager->Play(click);
  EXPECT_EQ(PoolSize(), 1);
  EXPECT_TRUE(Active(0));
  EXPECT_TRUE(Source(0)->isPlaying());
  EXPECT_TRUE(Source(0)->isPaused());
  EXPECT_NEAR(AudioTestScene::Level(), 0.1f, AudioTestScene::LEVEL_TOLERANCE);  // the click alone
  manager->PlayDedicated(loopA, 1, true);  // the source is busy while the click sounds
  ASSERT_EQ(PoolSize(), 2);
  EXPECT_EQ(Source(0)->clip(), tune);
  AudioTestScene::Run(0.6);  // the click is over
  EXPECT_FALSE(Source(0)->isPlaying());
  manager->StopAllExcept({tune, loopA});  // stops nothing, deactivates the free sources
  EXPECT_FALSE(Active(0));
  EXPECT_TRUE(Source(0)->isPaused());
  manager->ResumeDedicated(tune);
  AudioTestScene::Run(0.25);
  EXPECT_NEAR(Source(0)->time(), 0.75f, 1e-3);
}

TEST_F(SoundManagerTest, ResumeAtPositionZeroStartsInsteadOfUnpausing) {
  manager->PlayDedicated(tune, 1, false);
  AudioTestScene::Run(0.5);
  manager->StopDedicated(tune);
  EXPECT_FALSE(Source(0)->isPlaying());
  manager->ResumeDedicated(tune);  // not paused: UnPause alone would leave it silent
  EXPECT_TRUE(Source(0)->isPlaying());
  manager->ResumeDedicated(nullptr);
  manager->PauseDedicated(nullptr);
  manager->StopDedicated(nullptr);
  EXPECT_TRUE(Source(0)->isPlaying());
}

TEST_F(SoundManagerTest, PlayDedicatedStartsAtStartTime) {
  manager->PlayDedicated(tune, 0.7f, false, -0.5f, 0.9f, 2.0f);
  AudioTestScene::Run(0.5);
  AudioSource* s = Source(0);
  EXPECT_NEAR(s->time(), 2.0f + 0.5f * 0.9f, 1e-3);
  EXPECT_FLOAT_EQ(s->volume(), 0.7f);
  EXPECT_FLOAT_EQ(s->panStereo(), -0.5f);
  EXPECT_FALSE(s->loop());
}

TEST_F(SoundManagerTest, ModifyDedicatedChangesTheFirstSourceOnly) {
  manager->PlayDedicated(loopA, 1, true);
  manager->PlayDedicated(loopA, 1, true);
  ASSERT_EQ(PoolSize(), 2);
  manager->ModifyDedicated(loopA, 0.3f, std::nullopt, 1.5f);
  EXPECT_FLOAT_EQ(Source(0)->volume(), 0.3f);
  EXPECT_FLOAT_EQ(Source(0)->pitch(), 1.5f);
  EXPECT_FLOAT_EQ(Source(0)->panStereo(), 0);
  EXPECT_FLOAT_EQ(Source(1)->volume(), 1);
  EXPECT_FLOAT_EQ(Source(1)->pitch(), 1);
}

TEST_F(SoundManagerTest, PausedDedicatedSoundCountsAsFreeAndIsTakenOver) {
  manager->PlayDedicated(loopA, 1, true);
  AudioTestScene::Run(0.5);
  manager->PauseDedicated(loopA);
  manager->PlayDedicated(loopB, 1, true);
  EXPECT_EQ(PoolSize(), 1);
  EXPECT_EQ(Source(0)->clip(), loopB);
  manager->ResumeDedicated(loopA);  // gone
  EXPECT_EQ(Source(0)->clip(), loopB);
}

TEST_F(SoundManagerTest, SwitchingOffStopsEverythingAndOnRestartsNothing) {
  manager->PlayDedicated(loopA, 1, true);
  manager->Play(click);
  manager->SetIsOn(false);
  EXPECT_FALSE(manager->IsOn());
  EXPECT_FALSE(Source(0)->isPlaying());
  EXPECT_FALSE(Source(1)->isPlaying());
  manager->Play(click);
  manager->PlayDedicated(loopB, 1, true);
  EXPECT_EQ(PoolSize(), 2);
  EXPECT_EQ(Source(0)->clip(), loopA);
  manager->SetIsOn(true);
  EXPECT_FALSE(Source(0)->isPlaying());
  EXPECT_FALSE(Source(1)->isPlaying());
  AudioTestScene::Run(0.1);
  EXPECT_FLOAT_EQ(AudioTestScene::Level(), 0);
}

TEST_F(SoundManagerTest, NearSilentMasterVolumeIgnoresNewSounds) {
  AudioListener::SetVolume(0.0005f);
  manager->Play(click);
  manager->PlayDedicated(loopA, 1, true);
  EXPECT_FALSE(Source(0)->isPlaying());
  AudioListener::SetVolume(0.001f);
  manager->Play(click);
  EXPECT_TRUE(Source(0)->isPlaying());
}

TEST_F(SoundManagerTest, EmptyClipsAreIgnored) {
  ScopedLogCapture log;
  manager->Play(nullptr);
  manager->PlayDedicated(nullptr, 0.5f, true);
  EXPECT_EQ(PoolSize(), 1);
  EXPECT_FALSE(Source(0)->isPlaying());
  EXPECT_FLOAT_EQ(Source(0)->volume(), 1);
  EXPECT_FALSE(Source(0)->loop());
  EXPECT_TRUE(log.Entries().empty());
}

// Resuming all means making each paused sound sound again where it was paused, also one whose source
// the pool deactivated; a free source has nothing to resume and is left alone, without a warning.
TEST_F(SoundManagerTest, ResumeAllResumesPausedSoundsOnDeactivatedSourcesAndLeavesFreeOnesAlone) {
  manager->PlayDedicated(loopA, 1, true);
  manager->PlayDedicated(tune, 1, false);
  manager->Play(click, 1, 0, 1.25992f);  // a third source, free once the click is over
  ASSERT_EQ(PoolSize(), 3);
  AudioTestScene::Run(0.5);
  manager->PauseAllExcept({});
  manager->Play(token);  // runs DisableFreeAudioSources: the paused tune's source goes inactive
  AudioTestScene::Run(0.6);
  manager->StopAllExcept({loopA, tune});  // the one-shot sources are free and inactive now
  ASSERT_FALSE(Active(1)) << "the paused tune's source";
  ASSERT_TRUE(Active(0)) << "the paused loop's source stays active";
  ASSERT_FALSE(Active(2));

  ScopedLogCapture log;
  manager->ResumeAllExcept({});
  EXPECT_TRUE(log.Entries().empty()) << log.Messages().front();
  EXPECT_TRUE(Source(0)->isPlaying());
  EXPECT_TRUE(Active(1));
  EXPECT_TRUE(Source(1)->isPlaying());
  EXPECT_FALSE(Active(2)) << "nothing to resume on a free source";
  AudioTestScene::Run(0.25);
  EXPECT_NEAR(Source(1)->time(), 0.75f, 1e-3) << "where it was paused";
  EXPECT_NEAR(Source(0)->time(), 0.75f, 1e-3);
}

TEST_F(SoundManagerTest, AllExceptOperationsSpareListedClipsAndOneShotsOnlyByEmptyEntry) {
  manager->PlayDedicated(loopA, 1, true);
  manager->PlayDedicated(loopB, 1, true);
  manager->Play(click);  // one-shot source #03, no clip
  ASSERT_EQ(PoolSize(), 3);

  manager->PauseAllExcept({loopA});
  EXPECT_TRUE(Source(0)->isPlaying());
  EXPECT_TRUE(Source(1)->isPaused());
  manager->ResumeAllExcept({loopA});
  EXPECT_TRUE(Source(1)->isPlaying());
  manager->Play(click);  // pausing ended the one-shot; a new one on the same source
  EXPECT_EQ(PoolSize(), 3);

  manager->StopAllExcept({loopB, nullptr});  // the empty entry spares the one-shot source
  EXPECT_FALSE(Source(0)->isPlaying());
  EXPECT_FALSE(Active(0));
  EXPECT_TRUE(Source(1)->isPlaying());
  EXPECT_TRUE(Source(2)->isPlaying());
  manager->StopAllExcept({});
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(Source(i)->isPlaying());
    EXPECT_FALSE(Active(i));
  }
}

TEST(SoundManagerListTest, AudioClipIsInList) {
  auto a = AudioTestScene::Clip("a", 0.1f), b = AudioTestScene::Clip("b", 0.1f);
  std::vector<AudioClipPtr> empty, ab{a, b}, withEmpty{a, nullptr};
  struct Case {
    AudioClipPtr clip;
    const std::vector<AudioClipPtr>* list;
    bool expected;
  } cases[] = {
      {a, nullptr, false}, {a, &empty, false}, {nullptr, &empty, false}, {a, &ab, true},
      {nullptr, &ab, false}, {nullptr, &withEmpty, true}, {b, &withEmpty, false},
  };
  for (auto& c : cases) EXPECT_EQ(SoundManager::AudioClipIsInList(c.clip, c.list), c.expected);
}

}  // namespace
