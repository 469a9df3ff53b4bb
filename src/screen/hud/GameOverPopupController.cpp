// GameOverPopupController: showing the result of a game.
#include "screen/hud/GameOverPopupController.h"

#include "audio/SoundManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Graphic.h"
#include "screen/GameController.h"
#include "screen/hud/BannerController.h"

namespace {
// EnsureNotNull checks scene objects; a clip stands in as present (any object) or missing (null).
const Object* Presence(const AudioClipPtr& clip, const Object* any) { return clip ? any : nullptr; }
}  // namespace

void GameOverPopupController::Awake() {
  EnsureNotNull(BannerBottom, GameController, BackgroundFader, Presence(GameWonAudio, this),
                Presence(GameLostAudio, this), Presence(GameTieAudio, this));
  Init();
}

// Does its work once: as soon as BannerTop is set, further calls return at once, so there is never
// a second copy. Without a bottom banner there is nothing to copy and BannerTop stays as it is.
void GameOverPopupController::Init() {
  if (!BannerBottom || BannerTop) return;
  GameObject* copy = GameObject::Instantiate(BannerBottom->gameObject(), gameObject());
  copy->SetName(BANNER_TOP_NAME);
  BannerTop = copy->GetComponent<BannerController>();
}

void GameOverPopupController::SetBannerTopRotation(bool player2UpsideDownIfHuman) {
  if (BannerTop) BannerTop->transform()->SetLocalRotation(player2UpsideDownIfHuman ? 180.0f : 0.0f);
}

// Runs from Show and again on each change of dimensions. An empty topBannerPlace means that no top
// banner belongs to the current result, and nothing is moved.
void GameOverPopupController::PlaceBannerTop() {
  if (!topBannerPlace || !BannerTop || !BannerBottom) return;
  RectTransform* t = BannerTop->transform();
  // Both anchors go to the middle of the parent's top edge. They are set before the position,
  // which is measured from them.
  t->SetAnchors({0.5f, 1}, {0.5f, 1});
  // The bottom banner's height is read anew on every call, so the top one follows wherever the
  // layout has put it.
  const float b = BannerBottom->transform()->anchoredPosition().y;
  t->SetAnchoredPosition({0, BannerRules::TopBannerY(b, topBannerPlace->winnerPlayer, topBannerPlace->upsideDown)});
  // The seating flag is kept for a computer player 2 too; only a human sits opposite.
  SetBannerTopRotation(topBannerPlace->upsideDown);
}

void GameOverPopupController::Hide() {
  gameObject()->SetActive(false);
  if (BackgroundFader) BackgroundFader->gameObject()->SetActive(false);
}

// Collects the colours at each call, so a change to the colour fields shows in the next banner.
BannerRules::Palette GameOverPopupController::Palette() const {
  BannerRules::Palette p;
  p.colorWin = colorWin;
  p.colorLoseTitle = colorLoseTitle;
  p.colorStar = colorStar;
  p.colorTitleFix = colorTitleFix;
  p.colorLoseSubtitle = colorLoseSubtitle;
  return p;
}

// All banner filling ends here. The null check lets the callers pass BannerTop or BannerBottom
// without testing them first.
void GameOverPopupController::Apply(BannerController* banner, const BannerRules::BannerContent& c, bool isWinner,
                                    bool isTournamentEnded) {
  if (!banner) return;
  banner->Show(c.bannerColor, c.title, c.titleColor, c.subtitle, c.subtitleColor, isWinner, isTournamentEnded);
}

// isWinner speaks of this banner's player, not of the game: it picks the texts and colours and,
// passed on a second time, the decorations.
void GameOverPopupController::ShowBanner(BannerController* banner, bool isWinner, bool isGivenUp, bool timeIsUp,
                                         bool isTournamentEnded, bool wasNextGameModeUnlocked) {
  Apply(
      banner,
      BannerRules::DecidedBanner(Palette(), isWinner, isGivenUp, timeIsUp, isTournamentEnded, wasNextGameModeUnlocked),
      isWinner, isTournamentEnded);
}

void GameOverPopupController::ShowBannerAsTie(BannerController* banner) {
  Apply(banner, BannerRules::TieBanner(Palette()), false, false);
}

// winnerPlayer is 1 or 2 for a decided game and 3 for a tie. If a human player 2 wins, the bottom
// banner is filled as lost and the top one as won. Against a computer only the bottom banner
// reports a decided game.
void GameOverPopupController::Show(int winnerPlayer, int /*player1WinCount*/, int /*player2WinCount*/,
                                   PlayerType player2type, bool player2UpsideDownIfHuman, bool isGivenUp, bool timeIsUp,
                                   bool isTournamentEnded, bool wasNextGameModeUnlocked) {
  gameObject()->SetActive(true);  // the first showing also runs Init
  if (BackgroundFader) {
    BackgroundFader->SetColor(BannerRules::FaderTint(isTournamentEnded));
    BackgroundFader->gameObject()->SetActive(true);
  }
  const bool tie = winnerPlayer == 3;
  const bool human2 = player2type == PlayerType::Human;
  const bool topUpsideDown = BannerRules::IsTopBannerUpsideDown(player2type, player2UpsideDownIfHuman);
  if (tie) {
    // A tie fills both banners, even against a computer.
    ShowBannerAsTie(BannerTop);
    ShowBannerAsTie(BannerBottom);
  } else {
    ShowBanner(BannerBottom, winnerPlayer == 1, isGivenUp, timeIsUp, isTournamentEnded, wasNextGameModeUnlocked);
    if (!human2) {
      // The top banner may still be active from an earlier tie or a game between two humans, so it
      // is hidden explicitly.
      if (BannerTop) BannerTop->Hide();
    } else {
      ShowBanner(BannerTop, winnerPlayer == 2, isGivenUp, timeIsUp, isTournamentEnded, wasNextGameModeUnlocked);
    }
  }
  // Cleared first, so that after a decided game against a computer neither this call nor a later
  // resize places the hidden top banner.
  topBannerPlace.reset();
  // The same cases in which the top banner was filled above; the two conditions must stay in step.
  if (tie || human2) topBannerPlace = TopBannerPlace{winnerPlayer, topUpsideDown};
  PlaceBannerTop();
  const BannerRules::Sound sound = BannerRules::EndSound(winnerPlayer, player2type);
  // The lost clip is the fallback for every sound that is neither Tie nor Won.
  const AudioClipPtr& clip = sound == BannerRules::Sound::Tie   ? GameTieAudio
                             : sound == BannerRules::Sound::Won ? GameWonAudio
                                                                : GameLostAudio;
  if (SoundManager::The) SoundManager::The->Play(clip, 1, 0, 1, 0);
}

// Tapping the fader removes the popup and its dimming, then lets the board take clicks again.
void GameOverPopupController::ButtonBackgroundClickBlocker_Clicked() {
  Hide();
  if (GameController) GameController->ClickEnabled = true;
}
