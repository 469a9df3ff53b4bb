// The frame-rate governor: render interval from votes, expiry, modes, the display and the voters.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "log/LogCapture.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "toolkit/fps/FPSController.h"
#include "toolkit/fps/FPSVoter.h"

namespace {

// Casts votes on a controller and checks the render interval and target rate it sets on
// Application, along with its text and colour. The constructor sets the mode and display fields
// while the object is inactive, then activates it. After a change of vote, mode or refresh rate, a
// frame must run before Application is read. Screen, Application and the controller count are
// static, so the fixture resets them around each test.
class FPSControllerTest : public SceneFixture {
 protected:
  FPSControllerTest() {
    FPSController::ResetControllerCount();  // the count is the process's; each test starts from none
    Screen::SetRefreshRate(60);
    GameObject* go = GameObject::Create("FPS");
    go->SetActive(false);
    fps = go->AddComponent<FPSController>();
    fps->Mode = FPSController::ControlFPSMode::AutoVSyncFromVotes;
    GameObject* label = GameObject::Create("Label", go);
    fps->TextFPS = label->AddComponent<Text>();
    fps->BackgroundImage = go->AddComponent<Image>();
    go->SetActive(true);
    // Votes are keyed by component, so an Image serves as well as any other kind.
    voter = GameObject::Create("Voter")->AddComponent<Image>();
  }
  ~FPSControllerTest() override {
    Screen::SetRefreshRate(60);
    Application::SetRenderFrameInterval(1);
    Application::SetTargetFrameRate(-1);
  }
  FPSController* fps;
  Component* voter;
};

TEST_F(FPSControllerTest, IntervalAndDisplayFollowTheVotes) {
  struct Case { FPSVote vote; int interval; const char* text; Color color; };
  // The target rate stays at 60 and the interval divides it: 60 / 3 = 20, 60 / 2 = 30, 60 / 1 =
  // 60.
  const Case cases[] = {{FPSVote::Third, 3, "FPS: 20", Color::red()},
                        {FPSVote::Half, 2, "FPS: 30", Color::yellow()},
                        {FPSVote::Max, 1, "FPS: 60", Color::green()}};
  for (const Case& c : cases) {
    // Votes here last 10 s, so the one from the previous case would otherwise still be held.
    fps->RemoveVotesOf(voter);
    fps->AddFPSVote(voter, c.vote, 10);
    Frame();
    EXPECT_EQ(Application::renderFrameInterval(), c.interval);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(Application::vSyncCount(), 1);
    EXPECT_EQ(fps->TextFPS->text(), c.text);
    EXPECT_EQ(fps->TextFPS->color(), c.color);
  }
}

TEST_F(FPSControllerTest, SlowDisplaysAreAlwaysDrawnEveryFrame) {
  // There is no vote, yet the interval is 1; a third of 30 would be only 10 frames per second.
  Screen::SetRefreshRate(30);
  Frame();
  EXPECT_EQ(Application::renderFrameInterval(), 1);
  EXPECT_FLOAT_EQ(fps->CurrentFPS(), 30);
}

TEST_F(FPSControllerTest, AShortVoteLapsesInTheFirstFrameAfterItsExpiry) {
  Frame(0.05f);
  fps->AddFPSVote(voter, FPSVote::Max, 0.1f);
  const float expiry = Time::time() + 0.1f;
  int framesAfter = 0;
  // Ten frames of 0.02 s cover twice the vote's 0.1 s, so both sides of the expiry are seen.
  for (int i = 0; i < 10; ++i) {
    Frame(0.02f);
    // A frame exactly at the expiry still counts.
    const bool counts = Time::time() <= expiry;
    framesAfter += !counts;
    EXPECT_EQ(Application::renderFrameInterval(), counts ? 1 : 3) << Time::time();
  }
  // Guards against a loop that never got past the expiry.
  EXPECT_GT(framesAfter, 3);
}

TEST_F(FPSControllerTest, ThirdAndRemovingNothingChangeNothing) {
  fps->AddFPSVote(voter, FPSVote::Half, 5);
  // Third is what applies without votes, so voting for it neither replaces the Half vote nor
  // shortens its 5 s.
  fps->AddFPSVote(voter, FPSVote::Third, 0);
  EXPECT_FLOAT_EQ(fps->VotesForHalfFPS().ExpiryOf(voter), Time::time() + 5);
  // The controller itself never voted, so there is nothing to remove.
  fps->RemoveVotesOf(fps);
  EXPECT_EQ(fps->VotesForHalfFPS().Count(), 1u);
  fps->AddFPSVote(voter, FPSVote::Max, 5);  // both kinds at once
  EXPECT_EQ(fps->VotesForMaxFPS().Count(), 1u);
  EXPECT_EQ(fps->VotesForHalfFPS().Count(), 1u);
}

TEST_F(FPSControllerTest, OtherModes) {
  fps->Mode = FPSController::ControlFPSMode::UseScreenRefreshRate;
  // A refresh rate of 0 makes the controller fall back to 25.
  Screen::SetRefreshRate(0);
  Frame();
  EXPECT_EQ(Application::targetFrameRate(), 25);
  EXPECT_EQ(Application::renderFrameInterval(), 1);
  Screen::SetRefreshRate(144);
  Frame();
  EXPECT_EQ(Application::targetFrameRate(), 144);
  fps->Mode = FPSController::ControlFPSMode::None;
  // None ignores votes: with Half held, the interval stays 1 and the target is -1.
  fps->AddFPSVote(voter, FPSVote::Half, 5);
  Frame();
  EXPECT_EQ(Application::targetFrameRate(), -1);
  EXPECT_EQ(Application::renderFrameInterval(), 1);
}

TEST_F(FPSControllerTest, VoterVotesWhileActiveAndASecondControllerIsReported) {
  GameObject* go = GameObject::Create("Spinner");
  go->SetActive(false);
  auto* v = go->AddComponent<FPSVoter>();
  // Set while inactive, because the vote is cast on activation, before any frame runs.
  v->FPSController = fps;
  go->SetActive(true);
  EXPECT_FLOAT_EQ(fps->VotesForMaxFPS().ExpiryOf(v), Time::time() + FPSController::LONG_TIME_SEC);
  // Deactivation withdraws the vote at once instead of leaving it to expire.
  go->SetActive(false);
  EXPECT_TRUE(fps->VotesForMaxFPS().Empty());

  ScopedLogCapture log;
  GameObject::Create("Second")->AddComponent<FPSController>();
  EXPECT_TRUE(log.Contains("More than one FPSController exists! One is on: Second"));
}

TEST_F(FPSControllerTest, TheCountIsOfControllersCreatedEvenWhenOneIsGone) {
  EXPECT_EQ(FPSController::ControllerCount(), 1);
  // Destroying does not lower the count, so the next controller is number 2 and is reported
  // although it is alone. fps must not be used after this.
  GameObject::DestroyImmediate(fps->gameObject());
  ScopedLogCapture log;
  GameObject::Create("Later")->AddComponent<FPSController>();
  EXPECT_EQ(FPSController::ControllerCount(), 2);
  EXPECT_TRUE(log.Contains("More than one FPSController exists! One is on: Later"));
}

}  // namespace
