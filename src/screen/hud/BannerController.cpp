// BannerController: filling and hiding one banner.
#include "screen/hud/BannerController.h"

#include <algorithm>

#include "platform/scene/RectTransform.h"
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
// Shrinks a one-line label whose text is wider than its rectangle, from its full size.
void FitToWidth(Text& label, int fullSize) {
  // Measuring starts from the full size on every call. Otherwise a short title that follows a long
  // one would stay at the size the long one was shrunk to.
  label.SetFontSize(fullSize);
  const float width = label.rectTransform()->rect().width;
  const float needed = label.preferredWidth();
  // The size shrinks in proportion to the overflow: 40 on a 300 wide label whose text needs 400
  // becomes 40 * 300 / 400 = 30. The cast drops fractions, so rounding never makes the text
  // larger. The floor of 12 wins over fitting, so a very long text may still be wider than its
  // label.
  if (needed > width && needed > 0) label.SetFontSize(std::max(12, static_cast<int>(fullSize * width / needed)));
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
  // A missing reference only skips its own part, and the rest of the banner is still filled.
  gameObject()->SetActive(true);
  if (Banner) Banner->SetColor(bannerColor);
  if (Title) {
    Title->SetText(title);
    Title->SetColor(titleColor);
    // 0 means not read yet. The size is taken once, before the first fitting; read again later it
    // would be the already reduced size, and the title would shrink from banner to banner.
    if (titleFontSize == 0) titleFontSize = Title->fontSize();
    FitToWidth(*Title, titleFontSize);
  }
  if (Subtitle) {
    Subtitle->SetText(subtitle);
    Subtitle->SetColor(subtitleColor);
  }
  if (!WinnerOjbectList.empty()) {
    // Passing false matters as much as true, because the banner is reused and must lose the
    // decorations of an earlier win.
    ShowAll(WinnerOjbectList, isWinner);
    // Both flags are needed: a win in mid-tournament shows only the first list, and the loser of a
    // finished tournament shows neither.
    ShowAll(TournamentWinnerOjbectList, isWinner && isTournamentEnded);
  }
  // The hint's timing starts anew with each banner.
  if (ToolTipPlayAgain) ToolTipPlayAgain->Show(isTournamentEnded ? TAP_HINT_EXIT : TAP_HINT_CONTINUE, true);
}
