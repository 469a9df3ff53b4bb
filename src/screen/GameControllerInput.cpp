// GameController: pointer input. Presses and releases on the board are caught by the event callback and
// queued; once per frame one of them is handled as a tap (placing a token, or with safe move selecting
// and confirming a cell), two fingers pinch the board, the wheel and the zoom buttons step the zoom.
#include <optional>

#include "ai/VornAI.h"
#include "platform/app/Screen.h"
#include "platform/controls/ScrollRect.h"
#include "platform/input/GuiEvent.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RawImage.h"
#include "screen/AnchorZoom.h"
#include "screen/Autoscroller.h"
#include "screen/Autozoomer.h"
#include "screen/GameController.h"
#include "screen/TapFilter.h"
#include "screen/TokenController.h"
#include "screen/ZoomSteps.h"
#include "toolkit/fps/FPSController.h"
#include "toolkit/tooltip/ToolTipFader.h"
#include "windows/AppServices.h"

void GameController::OnGUI(const GuiEvent& e) {
  const bool press = e.type == GuiEventType::MouseDown;
  const bool release = e.type == GuiEventType::MouseUp;
  if (!press && !release) return;
  // The hit test takes the event's position as it comes, while the positions kept for taps go
  // through FlipY. The two must not be mixed.
  GameObject* hit = GetTopMostSceneObjectAt({e.mousePosition.x, e.mousePosition.y, 0});
  const bool onBoard = TableBackground && hit == TableBackground->gameObject();
  if (!onBoard) return;
  // A finger that lifts this frame is still in the touch list, whichever of the two lifts first.
  const bool twoFingers = Input::touchCount() > 1;
  if (press) {
    mouseDownPosition = FlipY(e.mousePosition);
    pressSawSecondFinger = twoFingers;
    // A touch on the board ends a running automatic scroll or zoom, so the view does not move on
    // under the finger.
    if (TableAutoScroller) TableAutoScroller->Stop();
    if (TableAutoZoomer) TableAutoZoomer->Stop();
  } else if (!pressSawSecondFinger && !twoFingers) {
    // Press and release are queued together, because TapFilter judges the tap from both. Nothing
    // is placed here; HandleUserInputs does that later.
    mouseClickInfoQueue.push_back({mouseDownPosition, FlipY(e.mousePosition), e.button});
  }
}

// Takes at most one tap a frame, so two quick taps are handled in successive calls and the second
// one sees the game as the first left it.
void GameController::HandleUserInputs() {
  const int touches = Input::touchCount();
  // A second finger that touches and lifts again while the first is held shows in some frame's touches.
  if (touches > 1) pressSawSecondFinger = true;
  switch (TapFilter::ChooseFrameInput(touches, mouseClickInfoQueue.size())) {
    case TapFilter::FrameInput::Tap: {
      // Copied, not referenced: pop_front on the next line destroys the queued element. It is
      // removed before the tap is judged, so a refused tap is used up and cannot block those
      // behind it.
      const MouseClickInfo tap = mouseClickInfoQueue.front();
      mouseClickInfoQueue.pop_front();
      const EventSystem* events = EventSystem::current();
      const float dragThreshold = events ? static_cast<float>(events->pixelDragThreshold()) : 0.0f;
      if (!TapFilter::IsTapAccepted(tap, static_cast<float>(Screen::width()), dragThreshold, ClickEnabled)) break;
      ClearDebugTokensFolder();
      const Vector2 d = tap.MouseDownPosition;
      // The cell is the one under the press, not under the release, so a small slide within the
      // drag threshold cannot shift the move to a neighbour.
      const Int2 tapped = GetTableCellXYAtMouseClickPos(d);
      std::optional<Int2> selected;
      // The selected cell is not stored anywhere else: the visible frame is the selection. Its
      // position goes through the same mapping as a tap, so the two cells can be compared
      // directly; a hidden frame means nothing is selected.
      if (SelectedCellRectangle && SelectedCellRectangle->gameObject()->activeSelf()) {
        const Vector3 framePos = SelectedCellRectangle->position();
        selected = GetTableCellXYAtMouseClickPos({framePos.x, framePos.y});
      }
      switch (TapFilter::ChooseTapAction(tap.MouseButton, VornGameState::SafeMove, selected, tapped)) {
        case TapFilter::TapAction::RemoveToken:
          // The turn is started afresh only if a token really was taken back; a refused removal
          // leaves the UI state alone.
          if (RemoveTokenAtMouseClickPos(d)) uiState = UIState::EnteringPlayer1Turn;
          break;
        case TapFilter::TapAction::ConfirmSelection:
          // The frame goes first, as its selection is used up, and then the move is placed exactly
          // as without safe move.
          HideSelectedCellRectangle();
          [[fallthrough]];
        case TapFilter::TapAction::PlaceToken:
          // The flag is raised only for a move that PlaceToken accepted, so a tap it refuses does
          // not count as the human's move.
          if (PlaceToken(FMove(tapped, gameState.ActPlayer), false)) triggerHumanPlayerPlacedATokenOnTheTable = true;
          break;
        case TapFilter::TapAction::ShowSelection:
          ShowSelectedCellRectangleAtMousePosition(d);
          break;
        case TapFilter::TapAction::Nothing:
          break;
      }
      break;
    }
    case TapFilter::FrameInput::Pinch: {
      // Taps still waiting are dropped, so none of them places a token once the pinch is over.
      mouseClickInfoQueue.clear();
      // Scrolling stays off until a Quiet frame turns it on again, so the fingers that zoom do not
      // also drag the board.
      if (TableScrollRect) TableScrollRect->SetEnabled(false);
      const Touch t0 = Input::GetTouch(0), t1 = Input::GetTouch(1);
      if (TableUI) {
        SetZoom(*TableUI, ZoomSteps::PinchZoom(t0.position, t0.deltaPosition, t1.position, t1.deltaPosition,
                                               CurrentZoom(), zoomScaleArray));
      }
      // Renewed on each pinch frame, so the high drawing rate lapses 0.2 seconds after the last
      // one.
      if (FPSController) FPSController->AddFPSVote(this, FPSVote::Max, 0.2f);
      break;
    }
    case TapFilter::FrameInput::Quiet: {
      if (TableScrollRect) TableScrollRect->SetEnabled(true);
      const float s = CurrentZoom();
      // No value leaves the auto zoomer as it is. lastZoomWhenNoTouch is written only in this
      // case, so the first quiet frame after a pinch compares the zoom from before the pinch with
      // the one after it.
      if (auto allowed = ZoomSteps::AutoZoomAllowedAfterQuietFrame(s, lastZoomWhenNoTouch); allowed && TableAutoZoomer)
        TableAutoZoomer->SetEnabled(*allowed);
      lastZoomWhenNoTouch = s;
      break;
    }
    case TapFilter::FrameInput::None:
      break;
  }
  // Runs after the switch in every frame, whichever case was taken. An empty result means no step;
  // true zooms out and false zooms in.
  if (auto zoomOut = ZoomSteps::WheelZoomOut(Input::mouseScrollDelta())) Zoom(*zoomOut);
  if (Input::GetKeyDown(KeyCode::Menu)) ButtonSettingsMenu_Clicked();
}

// Moves the frame to the tapped cell, or hides it if no token could go there. IsInside is asked
// first, so Cell is never called for a cell off the board.
void GameController::ShowSelectedCellRectangleAtMousePosition(Vector2 mouseDownPos) {
  if (!SelectedCellRectangle) return;
  const Int2 cell = GetTableCellXYAtMouseClickPos(mouseDownPos);
  // A taken cell (or one off the board) would refuse the second tap: no frame promises otherwise.
  if (!gameState.IsInside(cell.X, cell.Y) || gameState.Cell(cell.X, cell.Y) != 0) {
    HideSelectedCellRectangle();
    return;
  }
  // The hint is off before its frame comes up, so only an asked-for showing brings it back.
  if (SafeMoveHint) SafeMoveHint->gameObject()->SetActive(false);
  SelectedCellRectangle->SetLocalPosition(GetCellLocalPositionOnTable(cell));
  SelectedCellRectangle->gameObject()->SetActive(true);
  if (SafeMoveHint && safeMoveHintsShown < SAFE_MOVE_HINT_RUNS) {
    // Counts showings, not games: moving the frame to another free cell uses one up as well.
    ++safeMoveHintsShown;
    SafeMoveHint->Show(std::string(SAFE_MOVE_HINT), true);
  }
}

// Works only in debug mode and with an opponent object, since the AI takes the move back. The
// token leaves the scene only after UndoMove has agreed, so a refusal changes nothing on the
// board.
bool GameController::RemoveTokenAtMouseClickPos(Vector2 mouseClickPos) {
  if (!AppServices::The || !AppServices::The->IsDebug() || !AI) return false;
  const Int2 cell = GetTableCellXYAtMouseClickPos(mouseClickPos);
  if (!AI->UndoMove(gameState, FMove(cell, 0))) return false;
  if (TokenController* token = GetTokenAtCell(cell)) {
    token->SetIsBeingDestroyed(true);
    GameObject::Destroy(token->gameObject());
  }
  SetLastTokenHighlighAndRemoveOthers();
  // The player to move is worked out from the moves that remain, not simply switched. RefreshHUDs
  // must come after this, as it reads ActPlayer and the move list.
  gameState.ActPlayer = TurnStateMachine::ActPlayerAfterMoves(gameState);
  RefreshHUDs();
  return true;
}

void GameController::SetZoom(RectTransform& t, float zoom) { AnchorZoom::SetZoom(t, zoom); }

void GameController::Zoom(bool zoomOut) {
  if (!TableUI) return;
  const float current = CurrentZoom();
  SetZoom(*TableUI, zoomOut ? GetSmallerZoomScale(current) : GetBiggerZoomScale(current));
  // Zooming out by a step lets the auto zoomer work again; zooming in switches it off, so it does
  // not undo the closer view.
  if (TableAutoZoomer) TableAutoZoomer->SetEnabled(zoomOut);
}

void GameController::ButtonZoomIn_Clicked() {
  Zoom(false);
  if (AppServices::The) AppServices::The->PlayButtonAudio();
}

void GameController::ButtonZoomOut_Clicked() {
  Zoom(true);
  if (AppServices::The) AppServices::The->PlayButtonAudio();
}

float GameController::GetBiggerZoomScale(float currentZoom) const {
  return ZoomSteps::GetBiggerZoomScale(zoomScaleArray, currentZoom);
}

float GameController::GetSmallerZoomScale(float currentZoom) const {
  return ZoomSteps::GetSmallerZoomScale(zoomScaleArray, currentZoom);
}

// Reads the x scale alone, so the zoom is taken to be the same in both directions; without a table
// it is 1.
float GameController::CurrentZoom() const { return TableUI ? TableUI->localScale().x : 1.0f; }
