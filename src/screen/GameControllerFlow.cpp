// GameController: creation, window operations, the turns, placing a token, the clocks, pausing, the
// ways back to the menus and the saved game.
#include "screen/GameController.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollRect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "screen/Autoscroller.h"
#include "screen/Autozoomer.h"
#include "screen/TableRail.h"
#include "screen/TableSkin.h"
#include "screen/TokenController.h"
#include "toolkit/common/SpriteSelector.h"
#include "toolkit/fps/FPSController.h"

GameController::GameController() = default;
GameController::~GameController() = default;

void GameController::VisitReferences(ReferenceVisitor& v) {
  EscHandlerWindow::VisitReferences(v);
  v(TableUI);
  v(TableAutoScroller);
  v(TableAutoZoomer);
  v(GameArea);
  v(TableScrollRect);
  v(TableTokensFolder);
  v(DebugTokensFolder);
  v(TableRailSliced);
  v(TableRailTiled);
  v(TableBackground);
  v(Grid);
  v(CenterSign);
  v(TableSkinFolder);
  v(tableSkin);
  v(TokenTemplate);
  v(Player1HUD);
  v(HUD1HumanOutline);
  v(HUD1HumanBackground);
  v(HUD1TokenPlaceHolder);
  v(HUD1Token);
  v(HUD1HumanTriangle);
  v(HUD1PlayerTypeImage);
  v(HUD1TimeText);
  v(HUD1TrophyParts);
  v(HUD1TrophyText);
  v(HUD1SparkleTrophyEffect);
  v(HUD2HumanOutline);
  v(HUD2HumanBackground);
  v(HUD2ComputerOutline);
  v(HUD2ComputerBackground);
  v(HUD2TokenPlaceHolder);
  v(HUD2Token);
  v(HUD2HumanTriangle);
  v(HUD2PlayerAvatarSpriteSelector);
  v(HUD2ButtonTie);
  v(HUD2TimeText);
  v(HUD2TrophyParts);
  v(HUD2TrophyText);
  v(HUD2SparkleTrophyEffect);
  v(HUD2CogWheel);
  v(GameOverPopup);
  v(GiveUpPopup);
  v(GiveUpPopupWindowFrame);
  v(GiveUpPopupTokenTemplatePlaceHolder);
  v(ButtonUndo);
  v(ButtonRedo);
  v(ButtonOk);
  v(ButtonPlayer2Type);
  v(DebugTokenTemplate);
  v(AvatarDebugTokenTemplate);
  v(DebugButtonsOnTheSide);
  v(FPSController);
  v(SelectedCellRectangle);
}
