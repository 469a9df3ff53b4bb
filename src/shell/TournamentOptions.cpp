// TournamentOptions: starting the tournament.
#include "shell/TournamentOptions.h"

#include "model/VornGameState.h"
#include "shell/MainMenuController.h"
#include "shell/SettingsMenuController.h"

// Opens the settings screen first, then lays the given options over its temporary values and
// presses its start button, so unset options keep what Show left there.
void TournamentOptions::StartTournament(MainMenuController& menu, SettingsMenuController& settings) const {
  settings.Show(&menu, nullptr);
  if (mode) settings.tempGameModeIndex = *mode;
  if (size) settings.tempTableArraySize = *size;
  if (clockSeconds) settings.tempGameTimeLimit = *clockSeconds;
  if (safeMove) settings.tempSafeMove = *safeMove;
  settings.ButtonStart_Clicked();
}
