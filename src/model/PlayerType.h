// PlayerType: who plays as player 2.
#pragma once

enum class PlayerType : int { Human = 0, Computer = 1 };
