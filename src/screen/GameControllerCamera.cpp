// GameController: the camera follow's questions: is a cell well inside the view, which zoom fits all
// tokens, where a rectangle lies on screen.
#include "platform/app/Screen.h"
#include "platform/controls/ScrollRect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "screen/CameraFollowMath.h"
#include "screen/GameController.h"
#include "windows/AppServices.h"

bool GameController::IsCellVisibleOnScreen(Int2 cell, bool partiallyMeans, float fractionOfScreen) {
  if (!TableScrollRect) return true;
  const float m = CameraFollowMath::VisibilityMargin(fractionOfScreen);
  const Rect r = RectangleToScreenSpace(*TableScrollRect->rectTransform());
  // The probes are passed as they are: their y, measured from the top, is taken from the bottom. For a
  // view centred vertically on the screen the pair of points is the same.
  const auto [pa, pb] = CameraFollowMath::VisibilityProbes(r, m);
  const Int2 a = GetTableCellXYAtMouseClickPos(pa);
  const Int2 b = GetTableCellXYAtMouseClickPos(pb);
  return CameraFollowMath::IsCellBetween(cell, a, b, partiallyMeans);
}

float GameController::GetDesiredZoomForGameStateTokens() {
  const float minZoom = zoomScaleArray.front();
  AppServices* root = AppServices::The;
  if (!root || !Player1HUD) return minZoom;
  const Vector2 canvas = root->rectTransform()->rect().size();
  const Rect hud = Player1HUD->rect();
  // The board has what the HUDs leave. HUD strips above and below it (portrait) take their height
  // twice; HUDs standing beside it as columns (a landscape window) take no height, and the board's
  // view between them, clear of the button columns, is the area. The width is the view's either way
  // (the whole canvas width when nothing stands beside the board).
  const Vector2 view = TableScrollRect ? TableScrollRect->rectTransform()->rect().size() : canvas;
  const bool hudsBeside = hud.height > hud.width;
  const Vector2 area{view.x, hudsBeside ? view.y : canvas.y};
  return CameraFollowMath::DesiredZoom(gameState.MoveList, gameState.TableArraySize, area,
                                       hudsBeside ? 0.0f : hud.height, minZoom);
}

Rect GameController::RectangleToScreenSpace(RectTransform& t) {
  return CameraFollowMath::RectangleToScreenSpace(t.rect().size(), t.lossyScale(), t.position(), t.pivot(),
                                                  static_cast<float>(Screen::height()));
}
