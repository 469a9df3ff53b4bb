// GameController: the game screen. One window of the window stack that shows the board in a scroll
// view, takes the players' taps, runs the turns (TurnStateMachine, for which it is the TurnHost), asks
// the computer opponent for its moves on the opponent's own thread, runs the players' clocks, shows the
// HUDs and the end of each game. The application root holds the one instance and calls LoadGameState
// once at start-up and SaveGameState when the application is paused or quits.
//
// The operations are spread over several files by concern:
//   GameControllerFlow.cpp     creation, window operations, turns, placing, clocks, pausing, menus, save
//   GameControllerBoard.cpp    hex geometry, board sizing and reset, tokens and their highlight
//   GameControllerInput.cpp    the event callback, taps, safe move, pinch, wheel and button zoom
//   GameControllerCamera.cpp   cell visibility, the fitted zoom, rectangles on screen
//   GameControllerDebug.cpp    the debug overlay: move scores, where each level would play, hand-over
//   GameControllerHud*.cpp, GameControllerActions*.cpp, GameControllerEndOfGame*.cpp
//                              the HUDs and clocks, undo/redo/give up/tie offer/player-2 switch and the
//                              end of the game: the operations declared in the section marked
//                              "HUDs, actions and end of game" below are defined there.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ai/VornAI.h"
#include "model/FMove.h"
#include "model/Int2.h"
#include "model/PlayerType.h"
#include "model/VornGameState.h"
#include "platform/audio/AudioClip.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Ref.h"
#include "screen/HexGeometry.h"
#include "screen/MouseClickInfo.h"
#include "screen/TextMaterial.h"
#include "screen/TurnHost.h"
#include "screen/TurnStateMachine.h"
#include "screen/UIState.h"
#include "screen/ZoomSteps.h"
#include "windows/EscHandlerWindow.h"

class AvatarDebugTokenController;
class Autoscroller;
class Autozoomer;
class Button;
class DebugTokenController;
class FPSController;
class GameObject;
class GameOverPopupController;
class Graphic;
class Image;
class RawImage;
class RectTransform;
class ScrollRect;
class SpriteSelector;
class Sprite;
class TableRail;
class TableSkin;
class Text;
class Token;
class TokenController;
class ToolTipFader;
class WinningLine;
struct GuiEvent;

class GameController : public EscHandlerWindow, public TurnHost {
 public:
  // Hexagon layout (canvas units).
  static constexpr float CELL_WIDTH = HexGeometry::CELL_WIDTH;
  static constexpr float cos30 = HexGeometry::cos30;
  static constexpr float HEXAGON_WIDTH = HexGeometry::HEXAGON_WIDTH;
  static constexpr float HEXAGON_HEIGHT = HexGeometry::HEXAGON_HEIGHT;
  static constexpr float HEXAGON_R = HexGeometry::HEXAGON_R;
  static constexpr float CELL_HEIGHT = HexGeometry::CELL_HEIGHT;
  // The board's zoom right after a reset.
  static constexpr float RESET_ZOOM = 1.11f;
  // Content units from the view's edge at which a token the computer placed comes to rest.
  static constexpr float AUTOSCROLL_EDGE_DISTANCE = 192;
  // Shown by the safe-move frame the first SAFE_MOVE_HINT_RUNS times in a run.
  static constexpr const char* SAFE_MOVE_HINT = "Tap again to place";
  static constexpr int SAFE_MOVE_HINT_RUNS = 3;
  // Pitch of player 2's placing sound: four semitones above player 1's.
  static constexpr float PLAYER2_TOKEN_PITCH = 1.25992f;

  // ---- Scene-provided references (the scene builder sets them before the object wakes) ----
  Ref<RectTransform> TableUI;
  Ref<::Autoscroller> TableAutoScroller;
  Ref<::Autozoomer> TableAutoZoomer;
  Ref<RectTransform> GameArea;
  Ref<::ScrollRect> TableScrollRect;
  // The scroll view's viewport, filling its bounds in play; the end of a game narrows it on one side so
  // the board can travel past its usual end and bring the winning line clear of the banners.
  Ref<RectTransform> TableScrollReach;
  Ref<GameObject> TableTokensFolder;
  Ref<GameObject> DebugTokensFolder;
  Ref<Image> TableRailSliced;
  Ref<TableRail> TableRailTiled;
  Ref<RawImage> TableBackground;
  Ref<RawImage> Grid;
  Ref<Graphic> CenterSign;
  Ref<GameObject> TableSkinFolder;
  Ref<TableSkin> tableSkin;  // the skin in use; empty until the first board reset
  Ref<TokenController> TokenTemplate;
  TextMaterial ActPlayerTimeMaterial;
  TextMaterial OtherPlayerTimeMaterial;
  TextMaterial WarningTimeMaterial;  // the running clock in its last seconds
  Ref<RectTransform> Player1HUD;
  Ref<Graphic> HUD1HumanOutline;
  Ref<Graphic> HUD1HumanBackground;
  Ref<GameObject> HUD1TokenPlaceHolder;
  Ref<TokenController> HUD1Token;  // made at creation in HUD1TokenPlaceHolder
  Ref<Image> HUD1HumanTriangle;
  Ref<Image> HUD1PlayerTypeImage;
  Ref<Text> HUD1TimeText;
  Ref<GameObject> HUD1TrophyParts;
  Ref<Text> HUD1TrophyText;
  Ref<GameObject> HUD1SparkleTrophyEffect;
  Ref<Graphic> HUD2HumanOutline;
  Ref<Graphic> HUD2HumanBackground;
  Ref<Graphic> HUD2ComputerOutline;
  Ref<Graphic> HUD2ComputerBackground;
  Ref<GameObject> HUD2TokenPlaceHolder;
  Ref<TokenController> HUD2Token;  // made at creation in HUD2TokenPlaceHolder
  Ref<Image> HUD2HumanTriangle;
  Ref<SpriteSelector> HUD2PlayerAvatarSpriteSelector;  // all 37 avatars
  Ref<Button> HUD2ButtonTie;
  Ref<Text> HUD2TimeText;
  Ref<GameObject> HUD2TrophyParts;
  Ref<Text> HUD2TrophyText;
  Ref<GameObject> HUD2SparkleTrophyEffect;
  Ref<Graphic> HUD2CogWheel;
  Ref<GameOverPopupController> GameOverPopup;
  Ref<EscHandlerWindow> GiveUpPopup;
  Ref<RectTransform> GiveUpPopupWindowFrame;
  Ref<GameObject> GiveUpPopupTokenTemplatePlaceHolder;
  Ref<Button> ButtonUndo;
  Ref<Button> ButtonRedo;
  Ref<Button> ButtonOk;
  Ref<Button> ButtonPlayer2Type;
  Ref<DebugTokenController> DebugTokenTemplate;
  Ref<AvatarDebugTokenController> AvatarDebugTokenTemplate;
  Ref<GameObject> DebugButtonsOnTheSide;
  AudioClipPtr GameStartedAudio;
  AudioClipPtr TokenPlacedAudio;
  AudioClipPtr TokenErrorAudio;
  Ref<::FPSController> FPSController;

  // ---- State ----
  // Whether a tap on the board is taken; the turn state machine keeps it.
  bool ClickEnabled = true;
  // The game shown: the application's one game.
  VornGameState gameState;
  Ref<RectTransform> SelectedCellRectangle;  // scene: the safe-move selection frame
  Ref<ToolTipFader> SafeMoveHint;             // scene: the hint on the frame, a child of it
  // How often the hint was shown in this run of the program.
  int safeMoveHintsShown = 0;
  // The computer opponent; a new one at every board reset.
  std::unique_ptr<VornAI> AI;
  static constexpr bool pruningEnabled = true;
  // Where the game is saved; set by the application root before it loads.
  static inline std::string lastGameFullFileName;
  // Set for runs on a fixed time step (scripted and headless runs), whose game time does not follow the
  // wall clock: once the computer's thinking time is over, the frame waits for its search, so its move
  // lands at the same game time however fast the machine is or however loaded.
  static inline bool WaitForTheSearchOnAFixedStep = false;
  Vector2 mouseDownPosition{0, 0};
  std::deque<MouseClickInfo> mouseClickInfoQueue;
  // A second finger touched the screen since the last press on the board: its release is a pinch's end,
  // never a tap, however little the fingers moved.
  bool pressSawSecondFinger = false;
  float lastZoomWhenNoTouch = 1;
  // The turn state and its triggers live in the turn state machine; the names below are the fields.
  TurnStateMachine turnStateMachine;
  UIState& uiState = turnStateMachine.uiState;
  float& triggerNextStateAbsoluteTime = turnStateMachine.triggerNextStateAbsoluteTime;
  bool& triggerHumanPlayerPlacedATokenOnTheTable = turnStateMachine.triggerHumanPlayerPlacedATokenOnTheTable;
  bool& thisHumanPlayerIsReplacedByComputerInThisTurn = turnStateMachine.thisHumanPlayerIsReplacedByComputerInThisTurn;
  // Z rotation (degrees) of player 2's text and face parts for a human seated opposite.
  float upsideDownRotation = 180;
  // Undone moves, most recent first.
  std::deque<FMove> redoMoveList;
  std::array<float, 7> zoomScaleArray = ZoomSteps::DEFAULT_STEPS;

  GameController();
  ~GameController() override;
  GameController(const GameController&) = delete;
  GameController& operator=(const GameController&) = delete;

  // ===== Flow (GameControllerFlow.cpp) =====
  // Creation: reports missing references, makes the HUD tokens, needs the application root.
  void Awake() override;
  void Show(EscHandlerWindow* callerWindow, EscHandlerWindow* newParentWindow) override;
  void Show(EscHandlerWindow* callerWindow) override;
  void ReShow(EscHandlerWindow* closedChildWindow) override;
  void Close() override;
  // Per frame: back key, input, turn step, clock, cog wheel.
  void Update() override;

  void StartNewGame();
  // Plays a move on the board; true when it was legal and placed.
  bool PlaceToken(FMove move, bool autoScroll) override;
  bool ComputerAIIdleAndMinimumThinkingTimePassed();
  void RefreshUIStateMachine();
  void DecreaseGameRemainingTimeLeft();
  // Stops the computer and lets the current turn start over later.
  void PauseGame();
  void ButtonMainMenu_Clicked();
  void ButtonSettingsMenu_Clicked();

  // The saved game at lastGameFullFileName. Loading keeps the fresh game when there is no file or the
  // file is unusable (the reason is logged); saving replaces the file atomically and logs a failure.
  void LoadGameState();
  void SaveGameState();

  // ===== Board (GameControllerBoard.cpp) =====
  static Vector3 GetCellLocalPositionOnTable(Int2 cell);
  Int2 GetTableCellXYAtMouseClickPos(Vector2 screenPoint);
  static Vector2 GetSceneObjectLocalPositionAtScreenPos(RectTransform& obj, Vector2 screenPoint);
  void ResetTableUIAndShowGameState();
  void ResetTableUISpecificParts(int cells);
  TokenController* CloneTokenTemplateInto(GameObject* targetFolder);
  void CreateTokenInTableTokensFolder(FMove move, bool highlighted);
  static void SetTokenSizeAndLocalPosition(Token& token);
  TokenController* GetTokenAtCell(Int2 cell);
  void SetLastTokenHighlighAndRemoveOthers();
  // Destroys every debug marker.
  void ClearDebugTokensFolder();

  // ===== Input and zoom (GameControllerInput.cpp) =====
  // The immediate-mode event callback: presses and releases on the board.
  void OnGUI(const GuiEvent& e) override;
  // Once per frame: one queued tap, a pinch, the wheel, the menu key. Hides the base's back-key check
  // of the same name, which the per-frame operation calls first.
  void HandleUserInputs();
  void ShowSelectedCellRectangleAtMousePosition(Vector2 mouseDownPos);
  // The debug removal of the token under a screen point.
  bool RemoveTokenAtMouseClickPos(Vector2 mouseClickPos);
  static void SetZoom(RectTransform& t, float zoom);
  void Zoom(bool zoomOut);
  void ButtonZoomIn_Clicked();
  void ButtonZoomOut_Clicked();
  float GetBiggerZoomScale(float currentZoom) const;
  float GetSmallerZoomScale(float currentZoom) const;
  // The board's zoom: TableUI's x scale.
  float CurrentZoom() const;

  // ===== Camera (GameControllerCamera.cpp) =====
  bool IsCellVisibleOnScreen(Int2 cell, bool partiallyMeans, float fractionOfScreen);
  float GetDesiredZoomForGameStateTokens();
  static Rect RectangleToScreenSpace(RectTransform& t);

  // ===== Debug overlay (GameControllerDebug.cpp) =====
  // Developers' tools: every handler but the winner buttons does nothing outside debug mode.
  void ButtonDEBUGGetStateValue_Clicked();
  void ButtonDEBUGGetPossibleMoves_Clicked();
  void ShowPossibleMovesScores(uint8_t actPlayer, const std::vector<int>& cellInterestingFactorArray, int size,
                               const VornAI::ScoreList& possibleMoves, const std::vector<Int2>& HiglightedCellList);
  void ButtonDEBUGKiHovaRakna_Clicked();
  void DEBUGHovaRakna(int levelAI);
  void CreateAvatarTokenInDebugTokensFolder(FMove move, int levelAI);
  void ButtonDEBUGReplaceHumanByComputerInThisTurn_Clicked(int levelAI);
  void ButtonDEBUGPlayerXWins_Clicked(int playerIndex);

  // ===== HUDs, actions and end of game =====
  // Owned by the HUD, actions and end-of-game files (GameControllerHud*.cpp, GameControllerActions*.cpp,
  // GameControllerEndOfGame*.cpp); declarations may be added to this section by their owner.

  // The give-up flags on the two HUDs (scene); each is interactable only while its own player is to
  // move, so that "the player to move gives up" always means the player who tapped.
  Ref<Button> HUD1ButtonGiveUp;
  Ref<Button> HUD2ButtonGiveUp;

  // HUDs and clocks.
  void RefreshHUDs() override;
  void RefreshPlayer12Time(float player1Time, float player2Time);
  void RefreshPlayerXTime(Text& HUDXTimeText, bool active, float timeSec);
  static int32_t GetAvatarSpriteIndexFor(PlayerType playerType, int levelAI, int mood);
  static int32_t GetAvatarSpriteIndexForHuman();
  Sprite* GetAvatarSpriteFor(PlayerType playerType, int level, int mood);
  void RefreshPlayer2TypeButtonImage() override;
  void RefreshPlayer2AICogWheelAnimation();
  void ButtonHUD1_Clicked();
  void ButtonHUD2_Clicked();

  // Undo, redo, give up, tie offer, player-2 switch.
  void ButtonShowGiveUpPopup_Clicked();
  void ButtonGiveUp_OnGiveUpPopup_Clicked();
  void ButtonHUD2Tie_Clicked();
  void ButtonUndo_Clicked();
  void ButtonRedo_Clicked();
  void ButtonOK_Clicked();
  void ButtonPlayer2Type_Clicked();
  void UndoLastMove();
  void RedoMove();

  // End of game.
  Ref<WinningLine> WinLine;  // scene: the stroke through a won game's five tokens
  void ShowEndOfGameOver(bool increaseWinnerWinCount) override;
  // The stroke through the five, in the winner's highlight colour; hidden without five on the board.
  void ShowWinningLine();
  // Glides the board so the line's middle rests in the middle of the view's longest part no banner
  // covers, letting the board travel past its end as far as that needs; again after a resize.
  void GlideToWinningLine();
  // The board's travel ends at the scroll bounds again.
  void GiveBackScrollReach();
  void ButtonBanner_Clicked();

  // ===== end of the HUDs, actions and end-of-game section =====

  // ---- TurnHost (GameControllerFlow.cpp) ----
  VornGameState& GameState() override { return gameState; }
  float GameTime() override;
  float DeltaTime() override;
  bool IsComputerIdle() override;
  void StartComputerSearch() override;
  FMove ComputerResultMove() override;
  void LogComputerMoveStatistics() override;
  bool IsEndOfGame() override;
  void SetClickEnabled(bool value) override { ClickEnabled = value; }
  void HideSelectedCellRectangle() override;
  void HideTrophyParts() override;
  void SetTieOfferShown(bool shown) override;
  void ClearRedoMoveList() override { redoMoveList.clear(); }
  void ShowHumanAvatarOnHUD1() override;
  void RefreshPlayer12Time() override;

  void VisitReferences(ReferenceVisitor& v) override;

 private:
  // A debug undo reopened a game that had been decided with a winner, and so counted for the
  // tournament: undo does not uncount it, so deciding it again must not count it a second time. A new
  // game clears it.
  bool countedGameReopened = false;
  // The board view's size and the board's scale when the board last glided to the winning line: a new
  // size (the window turned while the banners show) or a zoom still gliding aims the glide again.
  Vector2 glideViewSize;
  float glideScale = 0;
  void FollowWinningLine();
  // Narrows the board's viewport so the board, moved up by shift (world units), still covers it;
  // returns the viewport's lowest and highest world height.
  std::pair<float, float> NarrowScrollReach(float shift);
  // A clip as the reference check sees it: this object when set, empty when missing.
  const Object* ClipPresence(const AudioClipPtr& clip) const;
  // Plays a clip through the sound manager (volume 1, pan 0, start 0).
  void PlayClip(const AudioClipPtr& clip, float pitch = 1);
  // Asks the platform to keep the screen awake (board reset) or gives it back to the system (pause).
  static void SetNeverSleep(bool neverSleep);
};
