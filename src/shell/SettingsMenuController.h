// SettingsMenuController: one window with two uses. As the new-tournament screen (opened from the main
// menu) every option including the game mode can be chosen and the start button begins a fresh
// tournament; as the settings screen (re-shown when the game screen closes during a tournament) the
// game mode is fixed and the back button applies the options to the running game. The controls edit
// temporary copies; only start and apply write them back, except the side swap and the debug checkbox,
// which act at once. After a tournament the user won it may ask for a rating or a recommendation.
#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Vector2.h"
#include "platform/scene/Ref.h"
#include "windows/EscHandlerWindow.h"

class Button;
class DistinctSlider;
class Dropdown;
class GameObject;
class Image;
class RawImage;
class Slider;
class SpriteSelector;
class TableRail;
class TableSkin;
class Text;
class Toggle;
class ToggleSwitch;
class TokenController;
class VornGameState;

class SettingsMenuController : public EscHandlerWindow {
 public:
  // Which popup follows a tournament.
  enum class PopupChoice { None, RateApp, ShareApp };

  Ref<RawImage> BackgroundImage;
  Ref<Text> TitleText;
  Ref<Button> ButtonStart;
  Ref<Button> ButtonBack;
  Ref<GameObject> TableSkinFolder;
  Ref<DistinctSlider> TableSizeSlider;
  Ref<Text> TableSizeText;
  Ref<DistinctSlider> GameTimeLimitSlider;
  Ref<Text> GameTimeLimitText;
  Ref<ToggleSwitch> SafeMoveToggleSwitch;
  Ref<Dropdown> StartPlayerModeDropDown;
  Ref<GameObject> GameModeControls;
  Ref<SpriteSelector> GameModeSpriteSelector;
  Ref<Text> GameModeText;
  Ref<Slider> SkinSlider;
  Ref<Text> SkinIndexText;
  // The preview draws the rail as the board does: the nine-sliced picture and the tiled ring.
  Ref<Image> SkinRailSliced;
  Ref<TableRail> SkinRailTiled;
  Ref<RawImage> SkinBackground;
  Vector2 SkinPreviewSize;  // canvas units: how many copies of the skin's background tile fit
  Ref<RawImage> SkinGrid;
  Ref<TokenController> TokenTemplate;
  Ref<GameObject> SkinToken1PlaceHolder;
  Ref<GameObject> SkinToken2PlaceHolder;
  Ref<TokenController> SkinToken1;
  Ref<TokenController> SkinToken2;
  Ref<Toggle> CheckboxShowDebugControls;

  bool showAsSettings = false;
  bool _disable_ValueChanged_functions = false;
  int32_t tempSkinIndex = 0;
  int32_t tempTableArraySize = 5;
  int32_t tempGameTimeLimit = 0;
  bool tempSafeMove = true;
  int32_t tempStartPlayerMode = 0;
  int32_t tempGameModeIndex = 0;

  void Awake() override;
  using EscHandlerWindow::Show;
  void Show(EscHandlerWindow* callerWindow, EscHandlerWindow* newParentWindow) override;
  void ReShow(EscHandlerWindow* closedChildWindow) override;
  // The back key: nothing is applied; the main menu comes up.
  void Close() override;
  // The back key, unless the start-player list is open: then the key closes only the list.
  void Update() override;
  void LateUpdate() override;

  void ButtonStart_Clicked();
  void ButtonApplyAndBack_Clicked();
  void TableSizeSlider_ValueChanged(float indexValue);
  void GameTimeLimitSlider_ValueChanged(float indexValue);
  void SafeMoveToggleSwitch_OnValueChanged(bool value);
  void StartPlayerModeDropDown_ValueChanged(int value);
  void ButtonLeft_Clicked();
  void ButtonRight_Clicked();
  void SkinSlider_ValueChanged(float value);
  void ButtonSwapSides_Clicked();
  void CheckboxShowDebugControls_ValueChanged(bool value);

  void RefreshUI();
  void RefreshGameMode();
  void RefreshSkinControls();
  void RefreshBackground();
  void ApplySettingsTo(VornGameState& gameState);
  void StartNewGame();
  void ShowPopupsIfNeeded();
  // The popup after a tournament: only one that player 1 won asks anything.
  static PopupChoice ChoosePopup(bool tournamentEnded, int winner, int pressedRateApp, int gameModeIndexUnlocked);

  // "off" for no clock, otherwise the clock text of the limit.
  static std::string TimeLimitLabel(int seconds);
  // "15×15".
  static std::string TableSizeLabel(int size);

  void OnRectTransformDimensionsChange() override { RefreshBackground(); }
  void VisitReferences(ReferenceVisitor& v) override;

 private:
  // The game screen's game; nullptr without a game screen.
  static VornGameState* CurrentGame();
  TokenController* ClonePreviewToken(GameObject* placeHolder, const char* name);
  void RefreshTableSizeText();
  void RefreshGameTimeLimitText();
  bool StartPlayerListOpen() const;

  // Whether the start-player list was open at the end of the last frame (it may close itself on the
  // back key before this screen looks in the frame of the press).
  bool listWasOpen = false;
};
