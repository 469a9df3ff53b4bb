// The HUDs on the built scene: turn markers, plates and outlines, the HUD tokens, upside-down parts of
// a human seated opposite, the clock texts and looks, the trophy/clock swap, which buttons may be used,
// the avatars and the cog wheel.
#include "screen/HudRules.h"
#include "screen/hud/HudTestScene.h"
#include "toolkit/fps/FPSController.h"

namespace {

// Writes the game state by hand, calls the controller's refresh methods directly and compares the
// scene objects with that state. No frame runs in between, so a change shows up only after the
// matching refresh or button call. Cases in a loop share one scene, which means a refresh must
// also switch off what the case before switched on.
class HudRefreshTest : public HudTestScene {};

TEST_F(HudRefreshTest, TurnMarkersPlatesAndOutlinesFollowTheTurnAndTheOpponent) {
  struct Case {
    PlayerType p2;
    int act;
    bool tri1, tri2, outline1, humanOutline2, computerOutline2, humanPlate2;
  };
  // Player 2 has separate parts for a human and for the computer. The computer's turn lights its
  // own outline and no triangle, and its plate replaces the human one, so the two plates are never
  // visible together.
  const Case cases[] = {
      {PlayerType::Computer, 1, true, false, true, false, false, false},
      {PlayerType::Computer, 2, false, false, false, false, true, false},
      {PlayerType::Human, 1, true, false, true, false, false, true},
      {PlayerType::Human, 2, false, true, false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "player 2 human " << (c.p2 == PlayerType::Human) << ", act " << c.act);
    gc->gameState.Player2Type = c.p2;
    gc->gameState.ActPlayer = static_cast<uint8_t>(c.act);
    gc->RefreshHUDs();
    EXPECT_EQ(Shown(gc->HUD1HumanTriangle), c.tri1);
    EXPECT_EQ(Shown(gc->HUD2HumanTriangle), c.tri2);
    EXPECT_EQ(Shown(gc->HUD1HumanOutline), c.outline1);
    EXPECT_EQ(Shown(gc->HUD2HumanOutline), c.humanOutline2);
    EXPECT_EQ(Shown(gc->HUD2ComputerOutline), c.computerOutline2);
    EXPECT_EQ(Shown(gc->HUD2HumanBackground), c.humanPlate2);
    EXPECT_EQ(Shown(gc->HUD2ComputerBackground), !c.humanPlate2);
    EXPECT_EQ(gc->HUD1Token->Highlighted(), c.act == 1);
    EXPECT_EQ(gc->HUD2Token->Highlighted(), c.act == 2);
    EXPECT_EQ(gc->HUD1PlayerTypeImage->color(), c.act == 1 ? Color::white() : HudRules::WAITING_AVATAR_TINT);
    // The computer's face is never dimmed; a waiting human's is.
    EXPECT_EQ(gc->HUD2PlayerAvatarSpriteSelector->color(),
              c.p2 == PlayerType::Human && c.act != 2 ? HudRules::WAITING_AVATAR_TINT : Color::white());
  }
  // Plates in the player's colour at 0.6, outlines in the highlight colour.
  EXPECT_EQ(gc->HUD1HumanBackground->color(), (Color{0.9f, 0.2f, 0.2f, 0.6f}));
  EXPECT_EQ(gc->HUD2HumanBackground->color(), (Color{0.2f, 0.4f, 0.9f, 0.6f}));
  EXPECT_EQ(gc->HUD2ComputerBackground->color(), (Color{0.2f, 0.4f, 0.9f, 0.6f}));
  EXPECT_EQ(gc->HUD1HumanOutline->color(), skin->Token1HighlightColor);
  EXPECT_EQ(gc->HUD2ComputerOutline->color(), skin->Token2HighlightColor);
}

TEST_F(HudRefreshTest, HudTokensShowTheSidesLooksAndSwapWithThem) {
  gc->RefreshHUDs();
  EXPECT_EQ(gc->HUD1Token->GetSprite(), sprite1.get());
  EXPECT_EQ(gc->HUD1Token->GetColor(), skin->Token1Color);
  EXPECT_EQ(gc->HUD2Token->GetSprite(), sprite2.get());
  EXPECT_EQ(gc->HUD2Token->HighlightColor(), skin->Token2HighlightColor);
  // The HUD token's highlight stands still.
  EXPECT_FALSE(gc->HUD1Token->AnimateHighlighted);

  // Swapping exchanges the looks and not the players: HUD 1 still belongs to player 1 but takes
  // the second token's picture, colour and plate. The fixture's constructor sets the flag back to
  // false for the next test.
  VornGameState::SwapSides = true;
  gc->RefreshHUDs();
  EXPECT_EQ(gc->HUD1Token->GetSprite(), sprite2.get());
  EXPECT_EQ(gc->HUD1Token->GetColor(), skin->Token2Color);
  EXPECT_EQ(gc->HUD2Token->GetSprite(), sprite1.get());
  EXPECT_EQ(gc->HUD2Token->GetColor(), skin->Token1Color);
  EXPECT_EQ(gc->HUD1HumanBackground->color(), (Color{0.2f, 0.4f, 0.9f, 0.6f}));
}

TEST_F(HudRefreshTest, BlackPlayerOneKeepsBothTokenOutlinesInEveryTurn) {
  // With the usual skin just the player to move has a highlighted HUD token. A black first token
  // overrides that for both HUDs, whoever is to move.
  skin->Token1Color = Color::black();
  for (int act : {1, 2}) {
    gc->gameState.ActPlayer = static_cast<uint8_t>(act);
    gc->RefreshHUDs();
    EXPECT_TRUE(gc->HUD1Token->Highlighted()) << act;
    EXPECT_TRUE(gc->HUD2Token->Highlighted()) << act;
  }
}

TEST_F(HudRefreshTest, OnlyAHumanSeatedOppositeHasTurnedParts) {
  // Gives both players a clock, so that the time texts are among the parts that turn.
  VornGameState::GameTimeLimit = 300;
  gc->gameState.Player1TimeLeft = gc->gameState.Player2TimeLeft = 300;
  gc->HUD2TrophyParts->SetActive(false);  // the clock shows in the shared slot
  struct Case {
    PlayerType p2;
    bool opposite;
    float expected;
  };
  // The turned case comes first, so the later ones also prove that the parts turn back. The last
  // one has the opposite flag set, yet the computer stays upright because the flag counts for a
  // human alone.
  for (const Case& c :
       {Case{PlayerType::Human, true, 180}, Case{PlayerType::Human, false, 0}, Case{PlayerType::Computer, true, 0}}) {
    gc->gameState.Player2Type = c.p2;
    gc->gameState.Player2UpsideDownIfHuman = c.opposite;
    gc->RefreshHUDs();
    gc->RefreshPlayer2TypeButtonImage();
    EXPECT_EQ(gc->HUD2TrophyParts->transform()->localRotation(), c.expected);
    EXPECT_EQ(gc->HUD2TimeText->transform()->localRotation(), c.expected);
    EXPECT_EQ(gc->HUD2PlayerAvatarSpriteSelector->transform()->localRotation(), c.expected);
    // Player 1's parts never turn.
    EXPECT_EQ(gc->HUD1TimeText->transform()->localRotation(), 0);
  }
}

TEST_F(HudRefreshTest, ClockTextsRoundUpAndMarkThePlayerToMove) {
  VornGameState::GameTimeLimit = 300;
  gc->HUD1TrophyParts->SetActive(false);
  gc->HUD2TrophyParts->SetActive(false);
  struct Case {
    float seconds;
    const char* text;
  };
  // 59.01 rounds up to 60 seconds and reads 1:00, and 0.3 still reads 0:01, so a running clock
  // shows 0:00 only once nothing is left.
  for (const Case& c : {Case{59.01f, "1:00"}, Case{60, "1:00"}, Case{0.3f, "0:01"}, Case{1.2f, "0:02"}, Case{0, "0:00"},
                        Case{299.5f, "5:00"}}) {
    gc->RefreshPlayer12Time(c.seconds, c.seconds);
    EXPECT_EQ(gc->HUD1TimeText->text(), c.text) << c.seconds;
    EXPECT_EQ(gc->HUD2TimeText->text(), c.text) << c.seconds;
  }
  // The player to move gets white text with the active material; the one waiting gets the colour
  // of their own token with the other material.
  gc->gameState.ActPlayer = 1;
  gc->RefreshPlayer12Time(10, 20);
  EXPECT_EQ(gc->HUD1TimeText->color(), Color::white());
  EXPECT_EQ(gc->HUD1TimeText->look(), gc->ActPlayerTimeMaterial.Look);
  EXPECT_EQ(gc->HUD2TimeText->color(), skin->Token2Color);
  EXPECT_EQ(gc->HUD2TimeText->look(), gc->OtherPlayerTimeMaterial.Look);
  gc->gameState.ActPlayer = 2;
  gc->RefreshPlayer12Time(10, 20);
  EXPECT_EQ(gc->HUD1TimeText->color(), skin->Token1Color);
  EXPECT_EQ(gc->HUD1TimeText->look(), gc->OtherPlayerTimeMaterial.Look);
  EXPECT_EQ(gc->HUD2TimeText->color(), Color::white());
  EXPECT_EQ(gc->HUD2TimeText->effectColor(), gc->ActPlayerTimeMaterial.EffectColor);
  EXPECT_EQ(gc->HUD1TimeText->effectColor(), gc->OtherPlayerTimeMaterial.EffectColor);
  // If both materials had the same effect colour, the two comparisons above could not tell them
  // apart.
  ASSERT_NE(gc->ActPlayerTimeMaterial.EffectColor, gc->OtherPlayerTimeMaterial.EffectColor);
}

TEST_F(HudRefreshTest, HudTapSwapsTrophiesAndClocksOnBothHuds) {
  // Without a clock the clocks stay hidden whatever the trophies do.
  for (int tap = 0; tap < 3; ++tap) {
    // Lets time pass between taps, so that each one counts as a new press with its own button
    // sound.
    NextFrame();
    gc->ButtonHUD1_Clicked();
    EXPECT_FALSE(Shown(gc->HUD1TimeText));
    EXPECT_FALSE(Shown(gc->HUD2TimeText));
  }
  EXPECT_FALSE(Shown(gc->HUD1TrophyParts));  // three taps from shown

  // With a limit set, the clocks fill the slot as soon as the trophies are off and the HUDs are
  // refreshed.
  VornGameState::GameTimeLimit = 120;
  gc->HUD1TrophyParts->SetActive(false);
  gc->HUD2TrophyParts->SetActive(false);
  gc->RefreshHUDs();
  EXPECT_TRUE(Shown(gc->HUD1TimeText));
  EXPECT_TRUE(Shown(gc->HUD2TimeText));
  NextFrame();
  // Either HUD's button switches both HUDs, so one tap on HUD 2 changes player 1's side as well.
  gc->ButtonHUD2_Clicked();
  EXPECT_TRUE(Shown(gc->HUD1TrophyParts));
  EXPECT_TRUE(Shown(gc->HUD2TrophyParts));
  EXPECT_FALSE(Shown(gc->HUD1TimeText));
  EXPECT_FALSE(Shown(gc->HUD2TimeText));
  NextFrame();
  gc->ButtonHUD1_Clicked();
  EXPECT_FALSE(Shown(gc->HUD2TrophyParts));
  EXPECT_TRUE(Shown(gc->HUD2TimeText));
}

TEST_F(HudRefreshTest, TrophyTextsShowTheTournamentScore) {
  // Two different counts, so that mixed-up HUDs would be noticed.
  VornGameState::Player1WinCount = 3;
  VornGameState::Player2WinCount = 4;
  gc->RefreshHUDs();
  EXPECT_EQ(gc->HUD1TrophyText->text(), "3");
  EXPECT_EQ(gc->HUD2TrophyText->text(), "4");
}

TEST_F(HudRefreshTest, ButtonsCanBeUsedOnlyWhileAHumanPlaysOrThePlayStands) {
  Play({{7, 7}});
  // One move to undo and one to redo, so that in the cases below the buttons are locked by the
  // turn and not by an empty list.
  gc->redoMoveList.push_front(FMove(8, 8, 2));
  struct Case {
    UIState state;
    int act;
    PlayerType p2;
    bool open;
  };
  // What locks the buttons is the computer's turn, including the entry into it. In GameOver and
  // Paused they stay open even with the computer as ActPlayer.
  const Case cases[] = {
      {UIState::Player1Turn, 1, PlayerType::Computer, true},
      {UIState::Player2Turn, 2, PlayerType::Computer, false},
      {UIState::EnteringPlayer2Turn, 2, PlayerType::Computer, false},
      {UIState::Player2Turn, 2, PlayerType::Human, true},
      {UIState::GameOver, 2, PlayerType::Computer, true},
      {UIState::Paused, 2, PlayerType::Computer, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    gc->uiState = c.state;
    gc->gameState.ActPlayer = static_cast<uint8_t>(c.act);
    gc->gameState.Player2Type = c.p2;
    gc->RefreshHUDs();
    EXPECT_EQ(gc->ButtonPlayer2Type->interactable(), c.open);
    EXPECT_EQ(gc->ButtonUndo->interactable(), c.open);
    EXPECT_EQ(gc->ButtonRedo->interactable(), c.open);
    EXPECT_EQ(gc->ButtonOk->interactable(), c.state == UIState::Paused);
  }
  // A turn handed to the computer locks undo, redo and OK and hides the debug column.
  gc->uiState = UIState::Paused;
  // The last case above had everything open in Paused, so this flag alone causes the locks below.
  gc->thisHumanPlayerIsReplacedByComputerInThisTurn = true;
  gc->RefreshHUDs();
  EXPECT_FALSE(gc->ButtonUndo->interactable());
  EXPECT_FALSE(gc->ButtonOk->interactable());
  EXPECT_FALSE(Shown(gc->DebugButtonsOnTheSide));
  gc->thisHumanPlayerIsReplacedByComputerInThisTurn = false;
  gc->RefreshHUDs();
  EXPECT_TRUE(Shown(gc->DebugButtonsOnTheSide));
  // An empty move list has nothing to undo.
  gc->gameState.MoveList.clear();
  gc->redoMoveList.clear();
  gc->RefreshHUDs();
  // The state is still Paused, which would allow both buttons; the empty lists are what closes
  // them.
  EXPECT_FALSE(gc->ButtonUndo->interactable());
  EXPECT_FALSE(gc->ButtonRedo->interactable());
}

TEST_F(HudRefreshTest, AvatarFollowsTheComputersLevelAndMood) {
  // Each level has six pictures, one per mood: 3 * 6 + 4 = 22. The human's picture comes after the
  // computer's at 36, the last of the 37, and ignores level and mood.
  EXPECT_EQ(GameController::GetAvatarSpriteIndexFor(PlayerType::Computer, 3, 4), 22);
  EXPECT_EQ(GameController::GetAvatarSpriteIndexFor(PlayerType::Human, 3, 4), 36);
  EXPECT_EQ(GameController::GetAvatarSpriteIndexForHuman(), 36);
  const auto& list = gc->HUD2PlayerAvatarSpriteSelector->SpriteList;
  ASSERT_EQ(list.size(), 37u);
  EXPECT_EQ(gc->GetAvatarSpriteFor(PlayerType::Computer, 3, 4), list[22]);
  EXPECT_EQ(gc->GetAvatarSpriteFor(PlayerType::Human, 0, 0), list[36]);
  EXPECT_EQ(gc->HUD1PlayerTypeImage->sprite(), list[36]);

  gc->gameState.ComputerLevel = 3;
  Play({{7, 7}, {7, 8}, {8, 8}, {8, 7}});  // player 1 to move with four tokens down: waiting
  gc->RefreshPlayer2TypeButtonImage();
  // The expected mood is asked from the AI for the same position, so this checks the choice of
  // picture and not the AI's judgement.
  const int mood = gc->AI->GetPlayer2Mood(gc->gameState);
  EXPECT_EQ(gc->HUD2PlayerAvatarSpriteSelector->Index(), 3 * 6 + mood);
  EXPECT_EQ(gc->HUD2PlayerAvatarSpriteSelector->GetComponent<Image>()->sprite(), list[3 * 6 + mood]);
  gc->gameState.Winner = 1;  // beaten
  gc->RefreshPlayer2TypeButtonImage();
  // A beaten computer shows mood 1 of its level, here 3 * 6 + 1 = 19.
  EXPECT_EQ(gc->HUD2PlayerAvatarSpriteSelector->Index(), 3 * 6 + 1);

  gc->gameState.Player2Type = PlayerType::Human;
  gc->RefreshPlayer2TypeButtonImage();
  // The level is still 3, but a human opponent gets the one human picture.
  EXPECT_EQ(gc->HUD2PlayerAvatarSpriteSelector->Index(), 36);
}

TEST_F(HudRefreshTest, CogWheelTurnsOnlyWhileTheComputerIsToMove) {
  // The fixture has no frame rate controller, so this test supplies one to collect the wheel's
  // vote.
  auto* fps = GameObject::Create("FPS")->AddComponent<FPSController>();
  gc->FPSController = fps;
  RectTransform* wheel = gc->HUD2CogWheel->transform();
  gc->uiState = UIState::Player1Turn;
  gc->RefreshPlayer2AICogWheelAnimation();
  EXPECT_FALSE(Shown(gc->HUD2CogWheel));

  gc->uiState = UIState::Player2Turn;
  gc->gameState.ActPlayer = 2;
  // Time is advanced just this once, so each refresh below turns the wheel by the same quarter
  // second: 0.25 * 40 = 10 degrees.
  NextFrame(0.25f);
  // The search is idle and the minimum thinking time runs out: back at 40 degrees a second.
  gc->RefreshPlayer2AICogWheelAnimation();
  EXPECT_TRUE(Shown(gc->HUD2CogWheel));
  EXPECT_NEAR(wheel->localRotation(), 10, 1e-3);
  EXPECT_TRUE(fps->VotesForHalfFPS().Contains(gc->HUD2CogWheel.Get()));  // a moving thing keeps the rate up
  gc->AI->Hurry.store(true);
  gc->RefreshPlayer2AICogWheelAnimation();
  // Hurrying doubles the speed: from 10 by another 20 degrees to 30.
  EXPECT_NEAR(wheel->localRotation(), 30, 1e-3);
  gc->AI->Hurry.store(false);

  // While the search runs the wheel turns the other way, and the debug column is away.
  gc->RefreshHUDs();
  ASSERT_TRUE(Shown(gc->DebugButtonsOnTheSide));
  gc->AI->State.store(AIState::Running);  // a search under way, without its thread
  gc->RefreshPlayer2AICogWheelAnimation();
  // At normal speed again but in the other direction: 30 - 10 = 20.
  EXPECT_NEAR(wheel->localRotation(), 20, 1e-3);
  EXPECT_FALSE(Shown(gc->DebugButtonsOnTheSide));
  gc->AI->State.store(AIState::Idle);
  // The debug column returns with this refresh alone, without a RefreshHUDs.
  gc->RefreshPlayer2AICogWheelAnimation();
  EXPECT_TRUE(Shown(gc->DebugButtonsOnTheSide));

  // It is still player 2's turn, so the wheel disappears purely because a human now plays it.
  gc->gameState.Player2Type = PlayerType::Human;
  gc->RefreshPlayer2AICogWheelAnimation();
  EXPECT_FALSE(Shown(gc->HUD2CogWheel));
}

}  // namespace
