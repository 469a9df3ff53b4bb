// Giving up, the tie offer and the debug-only undo, redo, OK and player-2 switch on the built scene.
#include "screen/hud/HudTestScene.h"

namespace {

// The tests mostly call the button handlers directly on the built scene, then compare game state,
// popups, banner texts and the sound level. Rules that depend on debug mode are tested in the
// derived class, which turns it on.
class ActionsTest : public HudTestScene {
 protected:
  bool GiveUpPopupShown() const { return Shown(gc->GiveUpPopup); }
  TokenController* PopupToken() const {
    return gc->GiveUpPopupTokenTemplatePlaceHolder->GetComponentInChildren<TokenController>(true);
  }
  // Sound is measured against the settled mix of what played before.
  float SoundSince(float before) const { return Level() - before; }
};

TEST_F(ActionsTest, GiveUpPopupOpensForTheHumanToMoveFacingThem) {
  struct Case {
    const char* name;
    PlayerType p2;
    bool opposite;
    int act;
    bool opens;
    float rotation;
  };
  // The popup opens only if the player to move is human. It turns by 180 degrees only when that
  // player is player 2 sitting opposite; player 1 sees it upright even then.
  const Case cases[] = {
      {"player 1 against the computer", PlayerType::Computer, true, 1, true, 0},
      {"the computer's turn", PlayerType::Computer, false, 2, false, 0},
      {"player 2 beside", PlayerType::Human, false, 2, true, 0},
      {"player 2 opposite", PlayerType::Human, true, 2, true, 180},
      {"player 1 with player 2 opposite", PlayerType::Human, true, 1, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gc->gameState.Player2Type = c.p2;
    gc->gameState.Player2UpsideDownIfHuman = c.opposite;
    gc->gameState.ActPlayer = static_cast<uint8_t>(c.act);
    NextFrame();
    // Lets the button sound of the previous case fade before the new level is read.
    AudioTestScene::Run(2.5);
    const float before = Level();
    gc->ButtonShowGiveUpPopup_Clicked();
    EXPECT_NEAR(SoundSince(before), BUTTON_LEVEL, 0.005f);  // the button sound in every case
    EXPECT_EQ(GiveUpPopupShown(), c.opens);
    if (!c.opens) continue;
    EXPECT_EQ(gc->GiveUpPopupWindowFrame->localRotation(), c.rotation);
    TokenController* token = PopupToken();
    ASSERT_NE(token, nullptr);
    EXPECT_TRUE(token->Highlighted());
    EXPECT_FALSE(token->AnimateHighlighted);
    // The same token serves each case, so its sprite and colour must be set anew for the player to
    // move on each opening.
    EXPECT_EQ(token->GetSprite(), c.act == 1 ? sprite1.get() : sprite2.get());
    EXPECT_EQ(token->GetColor(), c.act == 1 ? skin->Token1Color : skin->Token2Color);
    // The board stays as it is: the game screen is still shown under the popup.
    EXPECT_TRUE(gc->IsShown());
    // Closed before the next case, so that the popup seen there can only come from its own click.
    gc->GiveUpPopup->Close();
    EXPECT_FALSE(GiveUpPopupShown());
  }
  // One token copy, reused.
  EXPECT_EQ(gc->GiveUpPopupTokenTemplatePlaceHolder->GetComponentsInChildren<TokenController>(true).size(), 1u);
}

TEST_F(ActionsTest, GivingUpHandsTheGameToTheOtherPlayerAndCountsIt) {
  // Two moves leave player 1 to move, so giving up makes player 2 the winner.
  Play({{7, 7}, {8, 8}});
  gc->ButtonShowGiveUpPopup_Clicked();
  Button* giveUp = screen->Find("GiveUpPopup/Frame/ButtonGiveUp")->GetComponent<Button>();
  // Goes through the scene's button, so its connection to the handler is tested too.
  giveUp->onClick.Invoke();
  EXPECT_FALSE(GiveUpPopupShown());
  EXPECT_EQ(gc->gameState.Winner, 2);
  EXPECT_TRUE(gc->gameState.IsGivenUp);
  EXPECT_EQ(VornGameState::Player2WinCount, 1);
  EXPECT_EQ(gc->uiState, UIState::GameOver);
  EXPECT_EQ(TitleOf(Bottom()), "You gave up");
  EXPECT_EQ(SubtitleOf(Bottom()), "try again!");
  EXPECT_FALSE(Shown(Top()->gameObject()));
  // No winning line to light up.
  EXPECT_FALSE(gc->GetTokenAtCell({7, 7})->Highlighted());
}

TEST_F(ActionsTest, AGameLostOnTimeWhileTheGiveUpQuestionIsOpenIsNotDecidedAgain) {
  VornGameState::GameTimeLimit = 60;
  gc->gameState.Player1TimeLeft = 0.5f;
  gc->gameState.Player2TimeLeft = 60;
  gc->ButtonShowGiveUpPopup_Clicked();
  ASSERT_TRUE(GiveUpPopupShown());
  // The clock runs on under the popup and runs out.
  gc->gameState.Player1TimeLeft = 0;
  // The test plays the end on time by hand: clock at 0, winner set, result shown and counted once.
  // The late answer to the question must then leave the winner, the count and the banner's reason
  // alone.
  gc->gameState.Winner = 2;
  gc->ShowEndOfGameOver(true);
  ASSERT_EQ(VornGameState::Player2WinCount, 1);
  gc->ButtonGiveUp_OnGiveUpPopup_Clicked();
  EXPECT_EQ(VornGameState::Player2WinCount, 1);
  EXPECT_FALSE(gc->gameState.IsGivenUp);
  EXPECT_EQ(TitleOf(Bottom()), "Time is up");
}

TEST_F(ActionsTest, AcceptedTieEndsTheGameWithoutCountingIt) {
  VornGameState::Player1WinCount = 2;
  VornGameState::Player2WinCount = 1;
  // The offer is shown by hand, as the two or more dozen moves it normally needs are not played
  // here.
  gc->HUD2ButtonTie->gameObject()->SetActive(true);
  gc->ButtonHUD2Tie_Clicked();
  // A tie is winner 3, which belongs to neither player, so both counts keep their values of 2 and
  // 1.
  EXPECT_EQ(gc->gameState.Winner, 3);
  EXPECT_FALSE(Shown(gc->HUD2ButtonTie));
  EXPECT_EQ(TitleOf(Bottom()), "Tie!");
  EXPECT_EQ(TitleOf(Top()), "Tie!");
  EXPECT_EQ(SubtitleOf(Top()), "nice game!");
  EXPECT_EQ(VornGameState::Player1WinCount, 2);
  EXPECT_EQ(VornGameState::Player2WinCount, 1);
}

TEST_F(ActionsTest, OutsideDebugModeTheDebugButtonsDoNothing) {
  program->SetIsDebug(false);
  Play({{7, 7}, {8, 8}});
  // With two moves to undo and one to redo, both buttons would have work to do; unchanged list
  // sizes therefore show that they were ignored.
  gc->redoMoveList.push_front(FMove(9, 9, 1));
  const int mode = gc->gameState.GameModeIndex;
  NextFrame();
  AudioTestScene::Run(2.5);
  const float before = Level();
  gc->ButtonUndo_Clicked();
  gc->ButtonRedo_Clicked();
  gc->ButtonOK_Clicked();
  gc->ButtonPlayer2Type_Clicked();
  EXPECT_NEAR(SoundSince(before), 0, 0.002f);
  EXPECT_EQ(gc->gameState.MoveList.size(), 2u);
  EXPECT_EQ(gc->redoMoveList.size(), 1u);
  EXPECT_EQ(gc->gameState.GameModeIndex, mode);
  EXPECT_EQ(gc->uiState, UIState::Player1Turn);
}

class DebugActionsTest : public ActionsTest {
 protected:
  // Runs after the base class is built and before the test body, so debug mode is already on at
  // the first click.
  DebugActionsTest() { program->SetIsDebug(true); }
};

TEST_F(DebugActionsTest, UndoTwiceRedoOnceThenOkResumesWithTheMover) {
  VornGameState::GameTimeLimit = 60;
  // An undo lifts a clock below 10 s to 10 and leaves a higher one alone: 6 becomes 10, 45 stays.
  gc->gameState.Player1TimeLeft = 6;
  gc->gameState.Player2TimeLeft = 45;
  Play({{7, 7}, {8, 8}, {6, 6}});
  gc->ButtonUndo_Clicked();
  EXPECT_EQ(gc->uiState, UIState::Paused);
  EXPECT_FLOAT_EQ(gc->gameState.Player1TimeLeft, 10);  // raised to the floor
  EXPECT_FLOAT_EQ(gc->gameState.Player2TimeLeft, 45);
  NextFrame();
  gc->ButtonUndo_Clicked();
  // Removed token objects leave the board folder only when the destroy queue is processed; without
  // this the count of children below would include them.
  world.scene->ProcessDestroyQueue();
  NextFrame();
  gc->ButtonRedo_Clicked();
  world.scene->ProcessDestroyQueue();
  ASSERT_EQ(gc->gameState.MoveList.size(), 2u);
  EXPECT_EQ(gc->gameState.MoveList.back(), FMove(8, 8, 2));
  ASSERT_EQ(gc->redoMoveList.size(), 1u);
  // The two undos put (8, 8) in front of (6, 6) in the redo list. Redo takes from the front, so
  // the moves return in the order they were played.
  EXPECT_EQ(gc->redoMoveList.front(), FMove(6, 6, 1));
  EXPECT_EQ(gc->TableTokensFolder->childCount(), 2);
  EXPECT_EQ(gc->GetTokenAtCell({6, 6}), nullptr);
  EXPECT_TRUE(gc->GetTokenAtCell({8, 8})->Highlighted());  // the last token again
  EXPECT_EQ(gc->gameState.ActPlayer, 1);
  // While paused, undo, redo and OK stay usable.
  EXPECT_TRUE(gc->ButtonUndo->interactable());
  EXPECT_TRUE(gc->ButtonRedo->interactable());
  EXPECT_TRUE(gc->ButtonOk->interactable());

  // OK ends the pause through the entering state of the player to move, and with the pause over it
  // can no longer be clicked.
  gc->ButtonOK_Clicked();
  EXPECT_EQ(gc->uiState, UIState::EnteringPlayer1Turn);
  EXPECT_EQ(gc->gameState.ActPlayer, 1);
  EXPECT_FALSE(gc->ButtonOk->interactable());
}

TEST_F(DebugActionsTest, UndoAndRedoOnEmptyListsOnlyRefreshAndSound) {
  NextFrame();
  AudioTestScene::Run(2.5);
  const float before = Level();
  gc->ButtonUndo_Clicked();
  EXPECT_NEAR(SoundSince(before), BUTTON_LEVEL, 0.005f);
  // With nothing to take back the game is not paused, although the button still sounds.
  EXPECT_EQ(gc->uiState, UIState::Player1Turn);
  gc->ButtonRedo_Clicked();
  EXPECT_EQ(gc->uiState, UIState::Player1Turn);
  EXPECT_TRUE(gc->gameState.MoveList.empty());
}

TEST_F(DebugActionsTest, UndoAfterAWinReopensTheGame) {
  // Player 1 fills columns 3 to 7 of row 7, and the ninth move completes the five.
  Play({{3, 7}, {3, 9}, {4, 7}, {4, 9}, {5, 7}, {5, 9}, {6, 7}, {6, 9}, {7, 7}});
  ASSERT_TRUE(gc->AI->IsEndOfGame(gc->gameState));
  gc->ShowEndOfGameOver(true);
  ASSERT_TRUE(Shown(gc->GameOverPopup));
  gc->ButtonUndo_Clicked();
  EXPECT_FALSE(Shown(gc->GameOverPopup));
  EXPECT_EQ(gc->uiState, UIState::Paused);
  gc->ButtonOK_Clicked();
  // OK judges the board again: without the ninth move there is no five, so the winner is cleared
  // and player 1, whose move was taken back, is next.
  EXPECT_EQ(gc->gameState.Winner, 0);
  EXPECT_EQ(gc->uiState, UIState::EnteringPlayer1Turn);
  // A different move can be played now.
  EXPECT_TRUE(gc->PlaceToken(FMove(9, 9, 1), false));
  // The win was counted when the game ended, and undo does not take it back.
  EXPECT_EQ(VornGameState::Player1WinCount, 1);
}

TEST_F(DebugActionsTest, UndoAfterAnAcceptedTieShowsTheTieAgain) {
  Play({{7, 7}, {8, 8}});
  gc->ButtonHUD2Tie_Clicked();
  gc->ButtonUndo_Clicked();
  EXPECT_FALSE(Shown(gc->GameOverPopup));
  // A tie does not come from the tokens on the board, so taking one back does not lift it as it
  // does for a five.
  gc->ButtonOK_Clicked();
  EXPECT_EQ(gc->uiState, UIState::GameOver);
  EXPECT_TRUE(Shown(gc->GameOverPopup));
  EXPECT_EQ(TitleOf(Bottom()), "Tie!");
}

TEST_F(DebugActionsTest, OkOnAnEmptyBoardGivesTheTurnToTheStartPlayer) {
  VornGameState::StartPlayer = 2;
  // Set by hand, because undo on an empty board does not pause. With no last move to go by, the
  // start player decides whose turn it is.
  gc->uiState = UIState::Paused;
  gc->ButtonOK_Clicked();
  EXPECT_EQ(gc->gameState.ActPlayer, 2);
  EXPECT_EQ(gc->uiState, UIState::EnteringPlayer2Turn);
}

TEST_F(DebugActionsTest, PlayerTwoSwitchStepsThroughTheModesAndWraps) {
  const int count = VornGameState::GameModeListCount();
  // Starting from the last mode makes the very first click wrap round to 0; the loop then visits
  // each remaining mode once.
  gc->gameState.SetAndApplyGameModeIndex(count - 1);
  NextFrame();
  AudioTestScene::Run(2.5);
  const float before = Level();
  gc->ButtonPlayer2Type_Clicked();
  EXPECT_NEAR(SoundSince(before), 0, 0.002f);  // no sound
  EXPECT_EQ(gc->gameState.GameModeIndex, 0);
  EXPECT_EQ(gc->uiState, UIState::Paused);
  for (int i = 1; i < count; ++i) {
    gc->ButtonPlayer2Type_Clicked();
    EXPECT_EQ(gc->gameState.GameModeIndex, i);
    // Each computer level has a block of six avatars, with the mood as the offset: level 2 with
    // mood 3 gives 2 * 6 + 3 = 15. A human player 2 has the fixed index 36.
    const int expected = gc->gameState.Player2Type == PlayerType::Human
                             ? 36
                             : gc->gameState.ComputerLevel * 6 + gc->AI->GetPlayer2Mood(gc->gameState);
    EXPECT_EQ(gc->HUD2PlayerAvatarSpriteSelector->Index(), expected) << i;
  }
}

}  // namespace
