// GameController: the board view. Hex cell geometry, sizing the board for a table size and a skin,
// rebuilding it from the game, and creating, finding and highlighting the tokens.
#include <cmath>
#include <unordered_map>

#include "log/Mydebug.h"
#include "platform/app/Application.h"
#include "platform/controls/ScrollRect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Texture.h"
#include "screen/Autoscroller.h"
#include "screen/Autozoomer.h"
#include "screen/GameController.h"
#include "screen/TableRail.h"
#include "screen/TableSkin.h"
#include "screen/TokenController.h"
#include "screen/TokenLookRule.h"
#include "screen/hud/GameOverPopupController.h"
#include "toolkit/common/ExtensionMethods.h"

namespace {
float Margin(const Ref<RectTransform>& gameArea) { return gameArea ? gameArea->offsetMin().x : 0.0f; }

// The design width of a texture made from a picture: its pixels at the raster scale it was drawn for.
int DesignWidth(const Texture& texture) {
  const float scale = Resources::rasterScale() > 0 ? Resources::rasterScale() : 1.0f;
  return static_cast<int>(std::lround(static_cast<float>(texture.width()) / scale));
}
}  // namespace

Vector3 GameController::GetCellLocalPositionOnTable(Int2 cell) { return HexGeometry::CellCentre(cell); }

Int2 GameController::GetTableCellXYAtMouseClickPos(Vector2 screenPoint) {
  if (!TableUI) return {-1, -1};
  const Vector2 q = GetSceneObjectLocalPositionAtScreenPos(*TableUI, screenPoint);
  return HexGeometry::CellAt(q, Margin(GameArea));
}

Vector2 GameController::GetSceneObjectLocalPositionAtScreenPos(RectTransform& obj, Vector2 screenPoint) {
  return ExtensionMethods::GetLocalPositionAtScreenPos(obj, screenPoint);
}

void GameController::ResetTableUISpecificParts(int cells) {
  const float m = Margin(GameArea);
  TableUI->SetSizeDelta(HexGeometry::BoardSize(cells, m));
  if (SelectedCellRectangle) SelectedCellRectangle->SetSizeDelta(HexGeometry::SelectionFrameSize());
  SetZoom(*TableUI, RESET_ZOOM);
  // The zoom judged in the next quiet frame: the reset's zoom is no zooming in by the player, which
  // would switch the automatic zoom-out off.
  lastZoomWhenNoTouch = RESET_ZOOM;
  if (Grid) {
    Grid->SetUvRect(HexGeometry::GridUVRect(cells));
    if (tableSkin) {
      Grid->SetTexture(tableSkin->GridTexture);
      Grid->SetColor(tableSkin->GridColor);
    }
  }
  if (CenterSign)
    CenterSign->rectTransform()->SetLocalPosition(
        GetCellLocalPositionOnTable(HexGeometry::CentreCell(gameState.TableArraySize)));
}

void GameController::ResetTableUIAndShowGameState() {
  // 1. The skin; an index without a skin keeps the previous one.
  GameObject* skinChild = nullptr;
  if (TableSkinFolder && VornGameState::SkinIndex >= 0 && VornGameState::SkinIndex < TableSkinFolder->childCount())
    skinChild = TableSkinFolder->GetChild(VornGameState::SkinIndex);
  if (TableSkin* skin = skinChild ? skinChild->GetComponent<TableSkin>() : nullptr) {
    tableSkin = skin;
  } else {
    Mydebug::LogErrorFormat("Cannot find TableSkin #{0}", VornGameState::SkinIndex);
    // With no previous skin (a damaged or hand-edited saved game at start-up) the board would be drawn
    // without pictures; the first skin stands in. The stored index is left as it is.
    if (!tableSkin && TableSkinFolder && TableSkinFolder->childCount() > 0)
      tableSkin = TableSkinFolder->GetChild(0)->GetComponent<TableSkin>();
  }

  // 2.-5. Rails and background.
  const int cells = gameState.TableArraySize;
  if (tableSkin) {
    if (TableRailSliced) {
      TableRailSliced->SetSprite(tableSkin->RailSlicedSprite);
      TableRailSliced->SetType(Image::Type::Sliced);
      TableRailSliced->SetFillCenter(false);
      TableRailSliced->SetColor(tableSkin->RailSlicedColor);
    }
    if (TableRailTiled) {
      TableRailTiled->SetTexture(tableSkin->RailTiledTexture);
      TableRailTiled->SetColor(tableSkin->RailTiledColor);
    }
    if (TableBackground) {
      Texture* background = tableSkin->BackgroundTexture;
      TableBackground->SetTexture(background);
      TableBackground->SetColor(tableSkin->BackgroundColor);
      TableBackground->SetUvRect(HexGeometry::BackgroundUVRect(
          cells, background ? std::optional<int>(DesignWidth(*background)) : std::nullopt));
    }
  }

  // 6.-8. Size, centre the view, reset the glides.
  ResetTableUISpecificParts(cells);
  GiveBackScrollReach();
  if (TableScrollRect) TableScrollRect->SetNormalizedPosition({0.5f, 0.5f});
  if (TableAutoZoomer) {
    TableAutoZoomer->Stop();
    TableAutoZoomer->SetEnabled(true);
  }
  if (TableAutoScroller) {
    TableAutoScroller->Stop();
    TableAutoScroller->ViewPortEdgeDistance = AUTOSCROLL_EDGE_DISTANCE;
  }

  // 9.-11. The tokens, rebuilt from the move list.
  redoMoveList.clear();
  if (TableTokensFolder) {
    for (TokenController* token : TableTokensFolder->GetComponentsInChildren<TokenController>(true)) {
      token->SetIsBeingDestroyed(true);
      GameObject::Destroy(token->gameObject());
    }
  }
  for (size_t i = 0; i < gameState.MoveList.size(); ++i)
    CreateTokenInTableTokensFolder(gameState.MoveList[i], i + 1 == gameState.MoveList.size());

  // 12.-17. Selection, popups, sparkles, a new opponent, the avatars.
  HideSelectedCellRectangle();
  if (GiveUpPopup && GiveUpPopup->IsShown()) GiveUpPopup->Close();
  if (HUD1SparkleTrophyEffect) HUD1SparkleTrophyEffect->SetActive(false);
  if (HUD2SparkleTrophyEffect) HUD2SparkleTrophyEffect->SetActive(false);
  if (AI) AI->Cancel();
  AI = Application::hasRandomSeed() ? std::make_unique<VornAI>(gameState, Application::randomSeed())
                                    : std::make_unique<VornAI>(gameState);
  // The computer thinks on every core but one (the frames keep theirs); its moves stay the same.
  AI->BackgroundSearchWorkers = VornAI::DefaultSearchWorkers();
  ShowHumanAvatarOnHUD1();
  RefreshPlayer2TypeButtonImage();

  // 18.-23. The state that fits the game.
  const bool end = AI->IsEndOfGame(gameState);
  if (gameState.MoveList.empty()) countedGameReopened = false;  // a new game
  if (end) {
    ShowEndOfGameOver(false);
  } else {
    if (GameOverPopup) GameOverPopup->Hide();
    uiState = TurnStateMachine::EnteringTurnOf(gameState.ActPlayer == 1 ? 1 : 2);
  }
  RefreshHUDs();
  SetTieOfferShown(false);
  if (gameState.MoveList.empty()) PlayClip(GameStartedAudio);
  SetNeverSleep(true);
  ClickEnabled = !end;
}

TokenController* GameController::CloneTokenTemplateInto(GameObject* targetFolder) {
  if (!TokenTemplate || !targetFolder) return nullptr;
  GameObject* copy = GameObject::Instantiate(TokenTemplate->gameObject(), targetFolder);
  auto* token = copy->GetComponent<TokenController>();
  token->AnimateHighlighted = false;
  copy->SetActive(true);
  return token;
}

void GameController::CreateTokenInTableTokensFolder(FMove move, bool highlighted) {
  if (move.Value != 1 && move.Value != 2) {
    Mydebug::LogErrorFormat("CreateTokenAndPutOnTable(x,y,{0})", static_cast<int>(move.Value));
    return;
  }
  if (!TokenTemplate || !TableTokensFolder) return;
  GameObject* copy = GameObject::Instantiate(TokenTemplate->gameObject(), TableTokensFolder);
  copy->SetActive(true);
  copy->SetName(move.ToString());
  auto* token = copy->GetComponent<TokenController>();
  token->Value = move.Value;
  token->X = move.Cell.X;
  token->Y = move.Cell.Y;
  token->AnimateHighlighted = true;
  token->SetIsBeingDestroyed(false);
  token->SetHighlighted(highlighted);
  if (tableSkin) {
    const int look = TokenLookRule::LookOf(move.Value, VornGameState::SwapSides);
    token->SetSprite(tableSkin->TokenSprite(look));
    token->SetColor(tableSkin->TokenColor(look));
    token->SetHighlightColor(tableSkin->TokenHighlightColor(look));
  }
  SetTokenSizeAndLocalPosition(*token);
}

void GameController::SetTokenSizeAndLocalPosition(Token& token) {
  RectTransform* t = token.rectTransform();
  t->SetSizeDelta(HexGeometry::TokenSize());
  t->SetLocalPosition(GetCellLocalPositionOnTable({token.X, token.Y}));
}

TokenController* GameController::GetTokenAtCell(Int2 cell) {
  if (!TableTokensFolder) return nullptr;
  const int n = TableTokensFolder->childCount();
  for (int i = 0; i < n; ++i) {
    auto* token = TableTokensFolder->GetChild(i)->GetComponent<TokenController>();
    if (token && !token->IsBeingDestroyed() && token->X == cell.X && token->Y == cell.Y) return token;
  }
  return nullptr;
}

void GameController::SetLastTokenHighlighAndRemoveOthers() {
  if (!TableTokensFolder) return;
  // One pass over the tokens instead of a search per move: the first live token of a cell counts, as
  // GetTokenAtCell would find it.
  std::unordered_map<int64_t, TokenController*> byCell;
  const int n = TableTokensFolder->childCount();
  byCell.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    auto* token = TableTokensFolder->GetChild(i)->GetComponent<TokenController>();
    if (!token || token->IsBeingDestroyed()) continue;
    byCell.try_emplace((static_cast<int64_t>(token->X) << 32) ^ static_cast<uint32_t>(token->Y), token);
  }
  const size_t count = gameState.MoveList.size();
  for (size_t i = 0; i < count; ++i) {
    const Int2 c = gameState.MoveList[i].Cell;
    auto it = byCell.find((static_cast<int64_t>(c.X) << 32) ^ static_cast<uint32_t>(c.Y));
    if (it == byCell.end()) continue;
    const bool last = i + 1 == count;
    if (last || it->second->Highlighted()) it->second->SetHighlighted(last);
  }
}

void GameController::ClearDebugTokensFolder() {
  if (DebugTokensFolder) DestroyChildren(DebugTokensFolder);
}
