// GiveUpRules: who may give up and how the give-up popup is turned. Only a human to move in an open
// game may give up; the popup faces a human player 2 seated opposite. GameController's
// ButtonShowGiveUpPopup_Clicked and RefreshHUDs (the two HUDs' flags) use it.
#pragma once

class VornGameState;

class GiveUpRules {
 public:
  static bool CanGiveUp(const VornGameState& gameState);
  // Whether player's own give-up flag may be tapped: only while that player may give up.
  static bool IsFlagInteractable(const VornGameState& gameState, int player);
  static bool IsPopupUpsideDown(const VornGameState& gameState);
};
