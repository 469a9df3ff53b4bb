// MenusFixture: the real scene with the menus, as the program starts it (on the main menu), with
// helpers to tap an object where it is on screen, to reach the menus' objects by name and to stand in
// for the popups that other windows open (sound, rate, share), which are plain windows here.
#pragma once

#include <algorithm>
#include <string>

#include "audio/AudioTestScene.h"
#include "platform/input/KeyCode.h"
#include "screen/GameScreenFixture.h"
#include "shell/MainMenuController.h"
#include "shell/SettingsMenuController.h"

class MenusFixture : public GameScreenFixture {
 protected:
  MenusFixture() : pressedRateApp(VornGameState::PressedRateApp) {}
  ~MenusFixture() override { VornGameState::PressedRateApp = pressedRateApp; }

  MainMenuController* Menu() const { return built.mainMenu; }
  SettingsMenuController* Settings() const { return built.settings; }

  // The object named `name` anywhere below `root`.
  static GameObject* Below(GameObject* root, const std::string& name) {
    for (int i = 0; i < root->childCount(); ++i) {
      GameObject* c = root->GetChild(i);
      if (c->GetName() == name) return c;
      if (GameObject* g = Below(c, name)) return g;
    }
    return nullptr;
  }
  GameObject* InMenu(const std::string& name) const { return Below(Menu()->gameObject(), name); }
  GameObject* InSettings(const std::string& name) const { return Below(Settings()->gameObject(), name); }

  // A tap at the middle of the object as it lies on screen now.
  void TapObject(GameObject* go) {
    Vector3 c[4];
    go->transform()->GetWorldCorners(c);
    Tap({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
  }

  // A plain window under the canvas that stands in for a popup the menus open.
  EscHandlerWindow* StandInPopup(const std::string& name) {
    GameObject* go = GameObject::Create(name, built.canvas);
    go->SetActive(false);
    return go->AddComponent<EscHandlerWindow>();
  }

  // The button sound's level in the output: anything above silence means a sound is playing.
  static float OutputLevel() { return AudioTestScene::Level(); }

  // Opens the new-tournament screen from the main menu, as its button does, and lets it lay out.
  void OpenNewTournament() {
    Menu()->ButtonNewTournament_Clicked();
    Frames(2);
  }

 private:
  int pressedRateApp;
};
