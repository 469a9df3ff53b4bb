// BannerController: filling and hiding one banner.
#include "screen/hud/BannerController.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "toolkit/tooltip/ToolTipFader.h"

namespace {
// The first live entry, for the reference report.
GameObject* FirstLive(const std::vector<Ref<GameObject>>& list) {
  for (const auto& r : list)
    if (r) return r;
  return nullptr;
}
void ShowAll(const std::vector<Ref<GameObject>>& list, bool shown) {
  for (const auto& r : list)
    if (r) r->SetActive(shown);
}
}  // namespace

void BannerController::Awake() {
  EnsureNotNull(Banner, Title, Subtitle, ToolTipPlayAgain, FirstLive(WinnerOjbectList),
                FirstLive(TournamentWinnerOjbectList));
  if (!FirstLive(WinnerOjbectList)) Mydebug::LogError(LogContext(*this), "BannerController.WinnerOjbectList empty");
  if (!FirstLive(TournamentWinnerOjbectList))
    Mydebug::LogError(LogContext(*this), "BannerController.TournamentWinnerOjbectList empty");
}

void BannerController::Hide() {
  gameObject()->SetActive(false);
  if (ToolTipPlayAgain) ToolTipPlayAgain->Hide();
}

void BannerController::Show(Color bannerColor, const std::string& title, Color titleColor, const std::string& subtitle,
                            Color subtitleColor, bool isWinner, bool isTournamentEnded) {
  gameObject()->SetActive(true);
  if (Banner) Banner->SetColor(bannerColor);
  if (Title) {
    Title->SetText(title);
    Title->SetColor(titleColor);
  }
  if (Subtitle) {
    Subtitle->SetText(subtitle);
    Subtitle->SetColor(subtitleColor);
  }
  if (!WinnerOjbectList.empty()) {
    ShowAll(WinnerOjbectList, isWinner);
    ShowAll(TournamentWinnerOjbectList, isWinner && isTournamentEnded);
  }
  // The hint's timing starts anew with each banner.
  if (ToolTipPlayAgain) ToolTipPlayAgain->Show(isTournamentEnded ? TAP_HINT_EXIT : TAP_HINT_CONTINUE, true);
}
