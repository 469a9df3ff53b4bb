// PopupSceneKit: what the builders of the popups and the about and more screens share on top of
// HudSceneKit: a dimmed backdrop, a framed panel with its title, a full-screen window background, and
// the popup builders themselves.
#pragma once

#include <string>

#include "scene/hud/HudSceneKit.h"

class EscHandlerWindow;
class FPSController;
class ProgramGlobal;

namespace PopupSceneKit {

inline constexpr Color NOTE_COLOR{0.85f, 0.9f, 1, 1};
inline constexpr Color WINDOW_BACKGROUND{0.06f, 0.08f, 0.17f, 1};

// A full-screen backdrop that takes every tap; with a window, a tap on it closes the window.
GameObject* Backdrop(GameObject* root, float opacity, EscHandlerWindow* closes);
// The framed panel of a popup, centred, with its title near the top.
GameObject* Panel(GameObject* root, Vector2 size, const std::string& title);
Text* Title(GameObject* parent, const HudSceneKit::Place& place, const std::string& title, int size = 64);

EscHandlerWindow* BuildSoundPopup(GameObject* canvas);
EscHandlerWindow* BuildAbout(GameObject* canvas, FPSController* fps);
EscHandlerWindow* BuildMore(GameObject* canvas, ProgramGlobal& program);
EscHandlerWindow* BuildRateAppPopup(GameObject* canvas, ProgramGlobal& program);
EscHandlerWindow* BuildShareAppPopup(GameObject* canvas, ProgramGlobal& program);

}  // namespace PopupSceneKit
