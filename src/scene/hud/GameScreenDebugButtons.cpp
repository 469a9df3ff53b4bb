// GameScreenHud: the debug column at the right edge, and the order in which the pieces are built.
#include "platform/controls/VerticalLayoutGroup.h"
#include "scene/GameScreenLayout.h"
#include "scene/hud/GameScreenHud.h"
#include "scene/hud/HudSceneKit.h"
#include "screen/GameController.h"
#include "windows/IsDebug.h"

using namespace HudSceneKit;

namespace GameScreenHud {

GameObject* BuildDebugButtons(GameController& gc, GameObject* screen) {
  // Between the HUDs, leaving the lower corner to the screen's own buttons.
  GameObject* column = Make("DebugButtons", screen, {{1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {DEBUG_COLUMN_WIDTH, 0}});
  RectTransform* t = column->transform();
  t->SetOffsetMin({-DEBUG_COLUMN_WIDTH, HUD_BAND + 420});
  t->SetOffsetMax({0, -(HUD_BAND + 40)});
  // Beside the board in a landscape window: in the button column left of player 2's HUD.
  if (auto* layout = screen->GetComponent<GameScreenLayout>()) {
    const float right = -(HUD_COLUMN_WIDTH + (GameScreenLayout::LandscapeBoardInset() - HUD_COLUMN_WIDTH -
                                              DEBUG_COLUMN_WIDTH) / 2);
    layout->Add(column, std::nullopt,
                Between({1, 0}, {1, 1}, {1, 0.5f}, {right - DEBUG_COLUMN_WIDTH, EDGE_MARGIN + 420}, {right, -40}));
  }
  auto* layout = column->AddComponent<VerticalLayoutGroup>();
  layout->spacing = 24;
  layout->childAlignment = TextAnchor::UpperCenter;
  layout->childControlWidth = layout->childControlHeight = false;
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;
  column->AddComponent<IsDebug>();

  const Vector2 size{DEBUG_BUTTON_SIZE, DEBUG_BUTTON_SIZE};
  Button* undo =
      RoundIconButton("ButtonUndo", column, Centered({0, 0}, size), "ui/button_round_blue.svg", "icons/undo.svg");
  undo->onClick.AddListener(&gc, &GameController::ButtonUndo_Clicked);
  Button* redo =
      RoundIconButton("ButtonRedo", column, Centered({0, 0}, size), "ui/button_round_blue.svg", "icons/redo.svg");
  redo->onClick.AddListener(&gc, &GameController::ButtonRedo_Clicked);
  Button* ok = RoundIconButton("ButtonOk", column, Centered({0, 0}, size), "ui/button_round_gold.svg", "icons/ok.svg",
                               ICON_ON_GOLD);
  ok->onClick.AddListener(&gc, &GameController::ButtonOK_Clicked);
  gc.ButtonUndo = undo;
  gc.ButtonRedo = redo;
  gc.ButtonOk = ok;
  gc.DebugButtonsOnTheSide = column;
  return column;
}

void BuildAll(GameController& gc, GameObject* screen, const EndOfGameClips& clips) {
  BuildHuds(gc, screen);
  BuildDebugButtons(gc, screen);
  BuildGameOverPopup(gc, screen, clips);
  BuildGiveUpPopup(gc, screen);
}

}  // namespace GameScreenHud
