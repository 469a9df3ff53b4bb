// The window stack: full windows and popups, parents, and one back-key press closing one window.
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "windows/EscHandlerWindow.h"

namespace {

// Records which window closed.
class ProbeWindow : public EscHandlerWindow {
 public:
  int closes = 0;
  int reshows = 0;
  EscHandlerWindow* lastClosedChild = nullptr;
  void Close() override {
    ++closes;
    EscHandlerWindow::Close();
  }
  void ReShow(EscHandlerWindow* child) override {
    ++reshows;
    lastClosedChild = child;
    EscHandlerWindow::ReShow(child);
  }
};

class EscHandlerWindowTest : public ::testing::Test {
 protected:
  EscHandlerWindowTest() {
    Time::Reset();
    Input::Reset();
  }
  ~EscHandlerWindowTest() override { Input::Reset(); }

  ProbeWindow* Window(const char* name) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    return go->AddComponent<ProbeWindow>();
  }
  // One frame; with back the back key goes down in it (and up again before the next).
  void Frame(bool back = false) {
    Time::Advance(1.0f / 60);
    Input::BeginFrame();
    if (back) Input::FeedKey(KeyCode::Escape, true);
    scene.RunUpdates();
    scene.ProcessDestroyQueue();
    if (back) Input::FeedKey(KeyCode::Escape, false);
  }

  Scene scene;
};

TEST_F(EscHandlerWindowTest, OnePressClosesOnlyThePopupAndTheParentWaitsThreeChecks) {
  // Both orders in which the engine may call the two windows (components update in the order they
  // became enabled).
  for (bool popupFirst : {false, true}) {
    ProbeWindow* popup = Window("Popup");
    ProbeWindow* menu = Window("Menu");
    if (popupFirst) popup->gameObject()->SetActive(true);
    menu->Show(nullptr, nullptr);
    popup->ShowPopup(menu);
    Frame();
    EXPECT_TRUE(menu->IsShown());
    EXPECT_EQ(menu->HandleUserInputKeysWaitFrame(), EscHandlerWindow::NOT_LISTENING - 1);

    Frame(true);
    EXPECT_EQ(popup->closes, 1);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(menu->closes, 0) << popupFirst;
    EXPECT_EQ(menu->lastClosedChild, popup);
    // Presses during the menu's settling checks do nothing; a later one reaches the menu.
    int pressesIgnored = 0;
    while (menu->closes == 0 && pressesIgnored < 10) {
      Frame(true);
      if (menu->closes == 0) ++pressesIgnored;
    }
    EXPECT_EQ(menu->closes, 1);
    // Three checks read 3, 2 and 1; when the menu ran after the popup, the close frame held the first.
    EXPECT_EQ(pressesIgnored, popupFirst ? 2 : 3);
    GameObject::DestroyImmediate(menu->gameObject());
    GameObject::DestroyImmediate(popup->gameObject());
  }
}

TEST_F(EscHandlerWindowTest, ShowHidesTheCallerAndANewParentTakesItsPlace) {
  ProbeWindow* menu = Window("Menu");
  ProbeWindow* settings = Window("Settings");
  ProbeWindow* game = Window("Game");
  menu->Show(nullptr, nullptr);
  game->Show(menu, settings);
  EXPECT_FALSE(menu->IsShown());
  EXPECT_TRUE(game->IsShown());
  EXPECT_EQ(game->Parent(), settings);
  game->Close();
  EXPECT_TRUE(settings->IsShown());
  EXPECT_FALSE(menu->IsShown());
  EXPECT_EQ(settings->HandleUserInputKeysWaitFrame(), 3);
  EXPECT_EQ(menu->reshows, 0);

  // Opened again by another window: the old parent is replaced.
  game->Show(menu);
  EXPECT_EQ(game->Parent(), menu);
  game->Close();
  EXPECT_TRUE(menu->IsShown());
  EXPECT_EQ(settings->reshows, 1);
}

TEST_F(EscHandlerWindowTest, AWindowWithoutParentIsJustHidden) {
  ProbeWindow* w = Window("Alone");
  w->Show(nullptr);
  Frame();
  Frame(true);
  EXPECT_EQ(w->closes, 1);
  EXPECT_FALSE(w->IsShown());
  EXPECT_EQ(w->HandleUserInputKeysWaitFrame(), EscHandlerWindow::NOT_LISTENING);
}

TEST_F(EscHandlerWindowTest, ReShowOnAShownWindowKeepsItShown) {
  ProbeWindow* w = Window("W");
  w->Show(nullptr);
  w->ReShow(nullptr);
  EXPECT_TRUE(w->IsShown());
  EXPECT_EQ(w->HandleUserInputKeysWaitFrame(), 3);
}

TEST_F(EscHandlerWindowTest, AHeldKeyClosesOnlyOnItsEdge) {
  ProbeWindow* parent = Window("Parent");
  ProbeWindow* child = Window("Child");
  parent->Show(nullptr);
  child->ShowPopup(parent);
  Time::Advance(1.0f / 60);
  Input::BeginFrame();
  Input::FeedKey(KeyCode::Escape, true);
  scene.RunUpdates();
  for (int i = 0; i < 10; ++i) {
    Time::Advance(1.0f / 60);
    Input::BeginFrame();  // still held
    scene.RunUpdates();
  }
  EXPECT_EQ(child->closes, 1);
  EXPECT_EQ(parent->closes, 0);
  EXPECT_TRUE(parent->IsShown());
}

}  // namespace
