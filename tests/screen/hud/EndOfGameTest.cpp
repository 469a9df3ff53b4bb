// The end of a game on the built scene: banner texts and colours for each way a game ends and each
// seating, the fader, the top banner's place and turn, the sounds, the winning line, the dimming of a
// skin whose looks are the same, counting a game once, and the popup's dismissal.
#include <cmath>

#include "screen/hud/HudTestScene.h"

namespace {

// Sets up how a game ended, mostly by writing gameState.Winner by hand, calls ShowEndOfGameOver
// and reads the outcome back from the scene objects. The fixture leaves a running game with player
// 1 to move and both win counts at 0, so one call with true scores a win and moves uiState to
// GameOver. A test that shows a second game has to Reset the state and put uiState back to a turn
// first.
class EndOfGameTest : public HudTestScene {
 protected:
  const GameOverPopupController& Popup() const { return *gc->GameOverPopup; }
  float FaderAlpha() const { return gc->GameOverPopup->BackgroundFader->color().a; }
  // Five in a row for player 1 along row 7, player 2 answering on row 9.
  void WinOnTheBoardForPlayer1() {
    // Play alternates the sides starting from ActPlayer, so the odd entries are player 1's, from 3
    // to 7 on row 7, and the four between them are player 2's. The ninth move completes the five.
    Play({{3, 7}, {3, 9}, {4, 7}, {4, 9}, {5, 7}, {5, 9}, {6, 7}, {6, 9}, {7, 7}});
    // ASSERT_ macros return from the enclosing function, which is why this helper has to be void.
    ASSERT_TRUE(gc->AI->IsEndOfGame(gc->gameState));
    ASSERT_EQ(gc->gameState.Winner, 1);
  }
};

TEST_F(EndOfGameTest, BannersForEveryResultAndSeating) {
  enum How { Board, Time, GiveUp, Tie };
  struct Case {
    const char* name;
    PlayerType p2;
    bool opposite;
    int winner;
    How how;
    // The shown game is added on top of these. Rows whose winner starts at 4 reach 5 and end the
    // tournament, so they expect the 0.6 fader and the exit hint; the other rows expect 0.3 and
    // the continue hint.
    int p1Wins, p2Wins;  // before the game
    const char *bottomTitle, *bottomSubtitle;
    const char *topTitle, *topSubtitle;  // nullptr: the top banner is hidden
    float topRotation;
    float faderAlpha;
    // A win by player 2 has two possible sounds: the lost clip when it is the computer, the won
    // clip when it is a human, because then somebody at the board has won.
    float soundLevel;
    const char* hint;
  };
  const char* cont = "Tap here to continue";
  const char* exit = "Tap here to exit";
  // In a deciding game the tournament takes the title: a loss on time at 0 to 4 reads "Tournament
  // lost", and the clock moves down into the subtitle.
  const Case cases[] = {
      {"won against the computer", PlayerType::Computer, true, 1, Board, 0, 0, "You won!", "congratulations", nullptr,
       nullptr, 0, 0.3f, WON_LEVEL, cont},
      {"lost against the computer", PlayerType::Computer, false, 2, Board, 1, 1, "You lost", "try again!", nullptr,
       nullptr, 0, 0.3f, LOST_LEVEL, cont},
      {"computer wins the tournament", PlayerType::Computer, false, 2, Board, 2, 4, "Tournament lost", "try again!",
       nullptr, nullptr, 0, 0.6f, LOST_LEVEL, exit},
      {"player 1's clock runs out", PlayerType::Computer, false, 2, Time, 0, 0, "Time is up", "be faster!", nullptr,
       nullptr, 0, 0.3f, LOST_LEVEL, cont},
      {"deciding game lost on time", PlayerType::Computer, false, 2, Time, 0, 4, "Tournament lost", "time is up",
       nullptr, nullptr, 0, 0.6f, LOST_LEVEL, exit},
      {"player 1 gives up", PlayerType::Computer, false, 2, GiveUp, 0, 0, "You gave up", "try again!", nullptr, nullptr,
       0, 0.3f, LOST_LEVEL, cont},
      {"tournament won, next level", PlayerType::Computer, false, 1, Board, 4, 0, "Next level unlocked!",
       "tournament won", nullptr, nullptr, 0, 0.6f, WON_LEVEL, exit},
      {"humans opposite, player 1 gives up", PlayerType::Human, true, 2, GiveUp, 0, 0, "You gave up", "try again!",
       "You won!", "congratulations", 180, 0.3f, WON_LEVEL, cont},
      {"humans beside, player 1 wins", PlayerType::Human, false, 1, Board, 0, 0, "You won!", "congratulations",
       "You lost", "try again!", 0, 0.3f, WON_LEVEL, cont},
      {"humans, tournament won by player 2", PlayerType::Human, true, 2, Board, 3, 4, "Tournament lost", "try again!",
       "Tournament won!", "congratulations", 180, 0.6f, WON_LEVEL, exit},
      {"tie against the computer", PlayerType::Computer, true, 3, Tie, 2, 2, "Tie!", "nice game!", "Tie!", "nice game!",
       0, 0.3f, TIE_LEVEL, cont},
      {"tie between humans opposite", PlayerType::Human, true, 3, Tie, 0, 0, "Tie!", "nice game!", "Tie!", "nice game!",
       180, 0.3f, TIE_LEVEL, cont},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gc->gameState.Reset(15);
    // The case before left GameOver, and a game that is already over is not counted again, so
    // without this a winner starting at 4 would not get to 5.
    gc->uiState = UIState::Player1Turn;
    gc->gameState.Player2Type = c.p2;
    gc->gameState.Player2UpsideDownIfHuman = c.opposite;
    // Reset does not touch the win counts, so they are written anew for each case.
    VornGameState::Player1WinCount = c.p1Wins;
    VornGameState::Player2WinCount = c.p2Wins;
    // A limit of 0 means play without a clock. In the timed cases player 1 is the one with 0
    // seconds left, which fits their winner being 2.
    VornGameState::GameTimeLimit = c.how == Time ? 60 : 0;
    gc->gameState.Player1TimeLeft = c.how == Time ? 0.0f : 60.0f;
    gc->gameState.Player2TimeLeft = 60;
    // The player who gives up is the loser: 3 - 2 = 1.
    if (c.how == GiveUp) gc->gameState.PlayerGivesUpGame(static_cast<uint8_t>(3 - c.winner));
    gc->gameState.Winner = static_cast<uint8_t>(c.winner);
    AudioTestScene::Run(2.5);  // the previous case's sound has ended
    gc->ShowEndOfGameOver(c.how != Tie);

    EXPECT_TRUE(Shown(gc->GameOverPopup));
    EXPECT_FLOAT_EQ(FaderAlpha(), c.faderAlpha);
    EXPECT_EQ(TitleOf(Bottom()), c.bottomTitle);
    EXPECT_EQ(SubtitleOf(Bottom()), c.bottomSubtitle);
    EXPECT_EQ(Bottom()->Title->color(), Color::white());
    const bool bottomWon = c.winner == 1;
    const Color bottomBanner = c.winner == 3 ? Popup().colorStar
                               : bottomWon   ? Popup().colorWin
                                             : Popup().colorLoseTitle;
    EXPECT_EQ(Bottom()->Banner->color(), bottomBanner);
    // A loser's banner and subtitle have two different colours, while a winner or a tie uses one
    // colour for both.
    const Color bottomSub = c.winner == 3 ? Popup().colorStar
                            : bottomWon   ? Popup().colorWin
                                          : Popup().colorLoseSubtitle;
    EXPECT_EQ(Bottom()->Subtitle->color(), bottomSub);
    EXPECT_EQ(Bottom()->ToolTipPlayAgain->Text->text(), c.hint);
    // The top banner exists even when it is hidden, so a missing one stops the test before it is
    // dereferenced below.
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->gameObject()->GetName(), "BannerTop");
    EXPECT_EQ(Shown(Top()->gameObject()), c.topTitle != nullptr);
    if (c.topTitle) {
      EXPECT_EQ(TitleOf(Top()), c.topTitle);
      EXPECT_EQ(SubtitleOf(Top()), c.topSubtitle);
      EXPECT_EQ(Top()->transform()->localRotation(), c.topRotation);
      EXPECT_EQ(Top()->transform()->anchorMin(), (Vector2{0.5f, 1}));
      const float b = Bottom()->transform()->anchoredPosition().y;
      // With b = 40 a mirrored banner sits at -40 from the top edge and an upright one at 150 - 40
      // = 110. The upright rows are the humans seated beside each other and the tie against the
      // computer.
      const bool mirrored = c.winner == 2 || (c.p2 == PlayerType::Human && c.opposite);
      EXPECT_FLOAT_EQ(Top()->transform()->anchoredPosition().y, mirrored ? -b : 150 - b);
    }
    // A winner's banner carries the stars, a tournament winner's the crown as well.
    const bool ended = VornGameState::IsTournamentEnded();
    GameObject* crown = Bottom()->TournamentWinnerOjbectList[0];
    EXPECT_EQ(Bottom()->WinnerOjbectList[0]->activeSelf(), bottomWon);
    // The tournament won by player 2 has ended true but bottomWon false, so the crown at the
    // bottom must stay hidden there.
    EXPECT_EQ(crown->activeSelf(), bottomWon && ended);
    // The three end clips lie 0.1 apart, so a tolerance of 0.01 cannot confuse them.
    EXPECT_NEAR(Level(), c.soundLevel, 0.01f);
    // No further taps on the board.
    EXPECT_FALSE(gc->ClickEnabled);
    EXPECT_EQ(gc->uiState, UIState::GameOver);
    EXPECT_TRUE(Shown(gc->HUD1TrophyParts));
    EXPECT_TRUE(Shown(gc->HUD2TrophyParts));
    EXPECT_EQ(Shown(gc->HUD1SparkleTrophyEffect), c.winner == 1);
    EXPECT_EQ(Shown(gc->HUD2SparkleTrophyEffect), c.winner == 2);
    // Hidden again so that the next case's check for a visible popup proves something.
    gc->GameOverPopup->Hide();
  }
}

TEST_F(EndOfGameTest, AGameCountsOnceAndATieNotAtAll) {
  gc->gameState.Winner = 1;
  gc->ShowEndOfGameOver(true);
  EXPECT_EQ(VornGameState::Player1WinCount, 1);
  // Shown again by a board reset, by OK, or decided again while already over: not counted.
  gc->ShowEndOfGameOver(false);
  gc->ShowEndOfGameOver(true);
  EXPECT_EQ(VornGameState::Player1WinCount, 1);
  EXPECT_EQ(VornGameState::Player2WinCount, 0);

  gc->gameState.Reset(15);
  // Without leaving GameOver the call below would be refused as a repeat, and the test would say
  // nothing about ties.
  gc->uiState = UIState::Player1Turn;
  gc->gameState.Winner = 3;
  gc->ShowEndOfGameOver(true);
  EXPECT_EQ(VornGameState::Player1WinCount, 1);
  EXPECT_EQ(VornGameState::Player2WinCount, 0);
}

TEST_F(EndOfGameTest, WinningLineLightsUpAndTheBoardWaits) {
  WinOnTheBoardForPlayer1();
  gc->ShowEndOfGameOver(true);
  for (const Int2& cell : gc->gameState.WinnerCells) EXPECT_TRUE(gc->GetTokenAtCell(cell)->Highlighted());
  EXPECT_FALSE(gc->GetTokenAtCell({3, 9})->Highlighted());
  // Distinct looks: nothing is dimmed.
  EXPECT_EQ(gc->GetTokenAtCell({3, 9})->GetColor().a, 1);
  EXPECT_EQ(VornGameState::Player1WinCount, 1);
}

TEST_F(EndOfGameTest, SameLooksDimEveryTokenButTheWinners) {
  // The looks are changed before any token is placed. Red goes from 0.9 to 0.91, which still
  // counts as the same colour; the next test's 0.92 does not.
  skin->Token2Sprite = skin->Token1Sprite;
  skin->Token2Color = {skin->Token1Color.r + 0.01f, skin->Token1Color.g, skin->Token1Color.b,
                       1};  // within the threshold
  WinOnTheBoardForPlayer1();
  gc->ShowEndOfGameOver(true);
  EXPECT_FLOAT_EQ(gc->GetTokenAtCell({3, 9})->GetColor().a, 0.35f);
  // Dimming lowers the alpha alone and keeps the token's own colour.
  EXPECT_FLOAT_EQ(gc->GetTokenAtCell({3, 9})->GetColor().r, skin->Token2Color.r);
  EXPECT_FLOAT_EQ(gc->GetTokenAtCell({3, 7})->GetColor().a, 1);

  // After a tie every token is dimmed.
  gc->gameState.Winner = 3;
  // The five that were spared lose their exemption, because the dimming is worked out again from
  // the current Winner. Passing false keeps the score as it is.
  gc->ShowEndOfGameOver(false);
  EXPECT_FLOAT_EQ(gc->GetTokenAtCell({3, 7})->GetColor().a, 0.35f);
}

TEST_F(EndOfGameTest, LooksApartByColourOrPictureAreNotDimmed) {
  skin->Token2Sprite = skin->Token1Sprite;
  skin->Token2Color = {skin->Token1Color.r + 0.02f, skin->Token1Color.g, skin->Token1Color.b, 1};
  WinOnTheBoardForPlayer1();
  gc->ShowEndOfGameOver(true);
  EXPECT_EQ(gc->GetTokenAtCell({3, 9})->GetColor().a, 1);
}

TEST_F(EndOfGameTest, TappingTheFaderUncoversTheBoardButNoTokenCanBePlaced) {
  gc->gameState.Winner = 2;
  gc->ShowEndOfGameOver(true);
  ASSERT_FALSE(gc->ClickEnabled);
  gc->GameOverPopup->ButtonBackgroundClickBlocker_Clicked();
  EXPECT_FALSE(Shown(gc->GameOverPopup));
  EXPECT_FALSE(Shown(gc->GameOverPopup->BackgroundFader));
  EXPECT_TRUE(gc->ClickEnabled);  // until the turn state machine's next frame in GameOver
  // Dismissing the popup uncovers the board but does not resume the game.
  EXPECT_EQ(gc->uiState, UIState::GameOver);
}

TEST_F(EndOfGameTest, BannerReportsMissingDecorations) {
  GameObject* go = GameObject::Create("LoneBanner", screen);
  go->SetActive(false);
  go->AddComponent<BannerController>();
  go->SetActive(true);
  int winnerErrors = 0, tournamentErrors = 0;
  for (const std::string& m : log.Messages()) {
    winnerErrors += m == "BannerController.WinnerOjbectList empty";
    tournamentErrors += m == "BannerController.TournamentWinnerOjbectList empty";
  }
  // The log has been captured since before the scene was built, so exactly one report also shows
  // that the scene's own banners have their lists filled.
  EXPECT_EQ(winnerErrors, 1);
  EXPECT_EQ(tournamentErrors, 1);
}

TEST_F(EndOfGameTest, LongTitlesStayOnThePlate) {
  Text* title = Bottom()->Title;
  // Read before any title has been fitted, as the size to compare with later.
  const int fullSize = title->fontSize();
  VornGameState::Player1WinCount = 4;
  gc->gameState.Winner = 1;
  gc->ShowEndOfGameOver(true);
  ASSERT_EQ(title->text(), "Next level unlocked!");
  EXPECT_LT(title->fontSize(), fullSize);
  EXPECT_LE(title->preferredWidth(), title->rectTransform()->rect().width + 1);
  // A short title gets its full size back.
  gc->gameState.Reset(15);
  gc->uiState = UIState::Player1Turn;
  // Back to 0, so that this win makes 1 and gives the short title instead of the tournament's.
  VornGameState::Player1WinCount = 0;
  gc->gameState.Winner = 1;
  gc->ShowEndOfGameOver(true);
  EXPECT_EQ(title->text(), "You won!");
  EXPECT_EQ(title->fontSize(), fullSize);
}

}  // namespace
