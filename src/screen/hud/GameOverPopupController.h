// GameOverPopupController: the end-of-game popup over the board: a fader that dims the board (and,
// tapped, dismisses the popup so the final board can be looked at), player 1's banner at the bottom and
// player 2's at the top, a copy of the bottom one made at creation, turned for a human seated opposite.
// It chooses each banner's texts and colours and plays the end-of-game sound.
#pragma once

#include <optional>

#include "model/PlayerType.h"
#include "platform/audio/AudioClip.h"
#include "platform/math/Color.h"
#include "platform/scene/Ref.h"
#include "screen/BannerRules.h"
#include "toolkit/common/CommonBehaviour.h"

class BannerController;
class GameController;
class Graphic;

class GameOverPopupController : public CommonBehaviour {
 public:
  static constexpr const char* BANNER_TOP_NAME = "BannerTop";

  Ref<BannerController> BannerBottom;
  Ref<BannerController> BannerTop;  // made by Init
  Color colorWin{0.58f, 1, 0.32f, 1};
  Color colorLoseTitle{0.87f, 0.28f, 0.31f, 1};
  Color colorStar{1, 0.81f, 0.32f, 1};
  Color colorTitleFix = Color::white();
  Color colorLoseSubtitle{0.94f, 0.94f, 0.94f, 1};
  Ref<::GameController> GameController;
  Ref<Graphic> BackgroundFader;
  AudioClipPtr GameWonAudio, GameLostAudio, GameTieAudio;

  Color colorTie() const { return colorStar; }

  void Init();
  void SetBannerTopRotation(bool player2UpsideDownIfHuman);
  void Hide();
  // The two win counts are not shown by the popup.
  void Show(int winnerPlayer, int player1WinCount, int player2WinCount, PlayerType player2type,
            bool player2UpsideDownIfHuman, bool isGivenUp, bool timeIsUp, bool isTournamentEnded,
            bool wasNextGameModeUnlocked);
  void ShowBanner(BannerController* banner, bool isWinner, bool isGivenUp, bool timeIsUp, bool isTournamentEnded,
                  bool wasNextGameModeUnlocked);
  void ShowBannerAsTie(BannerController* banner);
  void ButtonBackgroundClickBlocker_Clicked();

  void Awake() override;
  // A new window shape may have moved the bottom banner: the top one follows it.
  void OnRectTransformDimensionsChange() override { PlaceBannerTop(); }
  void VisitReferences(ReferenceVisitor& v) override {
    CommonBehaviour::VisitReferences(v);
    v(BannerBottom);
    v(BannerTop);
    v(GameController);
    v(BackgroundFader);
  }

 private:
  // How the shown top banner was placed (winner, turned), so a resize can place it again.
  struct TopBannerPlace {
    int winnerPlayer = 0;
    bool upsideDown = false;
  };
  std::optional<TopBannerPlace> topBannerPlace;

  void PlaceBannerTop();
  BannerRules::Palette Palette() const;
  static void Apply(BannerController* banner, const BannerRules::BannerContent& c, bool isWinner,
                    bool isTournamentEnded);
};
