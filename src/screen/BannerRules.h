// BannerRules: what the end-of-game popup shows: each banner's texts and colours for a win, a loss or a
// tie, in a game or at the end of a tournament; the dimming behind the banners; where the top banner
// goes and whether it is turned; which sound plays; the tap hint; and which tokens are dimmed when the
// skin's two looks cannot be told apart. GameOverPopupController and GameController's
// ShowEndOfGameOver apply it.
#pragma once

#include <string>
#include <string_view>

#include "model/PlayerType.h"
#include "platform/math/Color.h"

class BannerRules {
 public:
  static constexpr float FADER_ALPHA_GAME = 0.3f;
  static constexpr float FADER_ALPHA_TOURNAMENT = 0.6f;
  static constexpr float TOP_BANNER_LIFT = 150;
  static constexpr float DIMMED_TOKEN_ALPHA = 0.35f;
  static constexpr float SAME_LOOK_THRESHOLD = 0.01171875f;

  // GameOverPopupController's colours, with their defaults.
  struct Palette {
    Color colorWin{0.58f, 1, 0.32f, 1};
    Color colorLoseTitle{0.87f, 0.28f, 0.31f, 1};
    Color colorStar{1, 0.81f, 0.32f, 1};
    Color colorTitleFix = Color::white();
    Color colorLoseSubtitle{0.94f, 0.94f, 0.94f, 1};
    Color colorTie() const { return colorStar; }
  };

  struct BannerContent {
    Color bannerColor;
    std::string title;
    Color titleColor;
    std::string subtitle;
    Color subtitleColor;
  };

  // "Title|subtitle" of one banner. timeIsUp and isGivenUp describe the game, so they only change a
  // loser's banner.
  static std::string_view BannerText(bool isWinner, bool isGivenUp, bool timeIsUp, bool isTournamentEnded,
                                     bool wasNextGameModeUnlocked);
  static BannerContent DecidedBanner(const Palette& p, bool isWinner, bool isGivenUp, bool timeIsUp,
                                     bool isTournamentEnded, bool wasNextGameModeUnlocked);
  static BannerContent TieBanner(const Palette& p);

  static std::string_view TapHint(bool isTournamentEnded) {
    return isTournamentEnded ? "Tap here to exit" : "Tap here to continue";
  }
  static Color FaderTint(bool isTournamentEnded) {
    return {0, 0, 0, isTournamentEnded ? FADER_ALPHA_TOURNAMENT : FADER_ALPHA_GAME};
  }

  // Whether the top banner belongs to someone seated opposite: a human player 2 whose seat is turned.
  static bool IsTopBannerUpsideDown(PlayerType player2Type, bool player2UpsideDownIfHuman) {
    return player2Type == PlayerType::Human && player2UpsideDownIfHuman;
  }
  // The top banner's anchored y (anchored at the popup's top centre), from the bottom banner's anchored
  // y b: the bottom banner's mirror image when player 2 won or sits opposite, 150 units nearer the top
  // edge otherwise.
  static float TopBannerY(float bottomBannerY, int winnerPlayer, bool topUpsideDown) {
    return winnerPlayer == 2 || topUpsideDown ? -bottomBannerY : TOP_BANNER_LIFT - bottomBannerY;
  }

  enum class Sound { Won, Lost, Tie };
  static Sound EndSound(int winnerPlayer, PlayerType player2Type) {
    if (winnerPlayer == 3) return Sound::Tie;
    return winnerPlayer == 1 || player2Type == PlayerType::Human ? Sound::Won : Sound::Lost;
  }

  // With looks that cannot be told apart only the winner's tokens keep full opacity (after a tie none).
  static bool IsTokenDimmed(bool looksIdentical, int tokenValue, int winner) {
    return looksIdentical && tokenValue != winner;
  }
};
