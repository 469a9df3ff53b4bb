// GiveUpRules: who may give up and how the give-up popup is turned. Only a human to move in an open
// game may give up; the popup faces a human player 2 seated opposite. GameController's
// ButtonShowGiveUpPopup_Clicked uses it.
#pragma once

class VornGameState;

class GiveUpRules {
 public:
  static bool CanGiveUp(const VornGameState& gameState);
  static bool IsPopupUpsideDown(const VornGameState& gameState);
};
