// BannerController: one end-of-game banner: the tinted body, a title and a subtitle, the tap hint below
// it, and the decorations shown only on a winner's or a tournament winner's banner. The popup fills it
// (GameOverPopupController); the scene provides every reference.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Ref.h"
#include "toolkit/common/CommonBehaviour.h"

class GameObject;
class Graphic;
class Text;
class ToolTipFader;

class BannerController : public CommonBehaviour {
 public:
  static constexpr const char* TAP_HINT_CONTINUE = "Tap here to continue";
  static constexpr const char* TAP_HINT_EXIT = "Tap here to exit";

  Ref<Graphic> Banner;
  Ref<::Text> Title;
  Ref<::Text> Subtitle;
  Ref<ToolTipFader> ToolTipPlayAgain;
  std::vector<Ref<GameObject>> WinnerOjbectList;
  std::vector<Ref<GameObject>> TournamentWinnerOjbectList;

  void Hide();
  void Show(Color bannerColor, const std::string& title, Color titleColor, const std::string& subtitle,
            Color subtitleColor, bool isWinner, bool isTournamentEnded);

  void Awake() override;
  void VisitReferences(ReferenceVisitor& v) override {
    CommonBehaviour::VisitReferences(v);
    v(Banner);
    v(Title);
    v(Subtitle);
    v(ToolTipPlayAgain);
    v(WinnerOjbectList);
    v(TournamentWinnerOjbectList);
  }

 private:
  // The title's font size as the scene set it; a long title is drawn smaller to stay on the plate.
  int titleFontSize = 0;
};
