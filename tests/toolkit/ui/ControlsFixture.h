// ControlsFixture: a 1000 x 1000 screen with a canvas and an event system, object builders for
// controls, and pointer gestures fed to the event system and to Input as the frame loop does.
#pragma once

#include <memory>

#include "SceneFixture.h"
#include "platform/app/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

class ControlsFixture : public SceneFixture {
 protected:
  ControlsFixture() {
    Screen::SetSize(1000, 1000);
    Input::Reset();
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    events = std::make_unique<EventSystem>(scene);
    Frame();
  }
  ~ControlsFixture() override { Input::Reset(); }

  // An object with an image, its lower-left corner at (x, y) on the screen.
  GameObject* Box(const char* name, GameObject* parent, Rect r) {
    GameObject* go = GameObject::Create(name, parent ? parent : canvas);
    RectTransform* t = go->transform();
    t->SetAnchors({0, 0}, {0, 0});
    t->SetPivot({0, 0});
    t->SetSizeDelta(r.size());
    t->SetAnchoredPosition(r.position());
    go->AddComponent<Image>();
    return go;
  }

  void Press(Vector2 p) {
    Input::BeginFrame();
    Input::FeedMouseButton(0, true, p);
    events->PointerDown(p, 0);
  }
  void Move(Vector2 p) {
    Input::FeedMouseMove(p);
    events->PointerMove(p);
  }
  void Release(Vector2 p) {
    Input::BeginFrame();
    Input::FeedMouseButton(0, false, p);
    events->PointerUp(p, 0);
  }
  void Tap(Vector2 p) {
    Press(p);
    Frame();
    Release(p);
    Frame();
  }
  // Press at a, move to b in steps (one frame each), release at b.
  void Drag(Vector2 a, Vector2 b, int steps = 10, float dt = 1.0f / 60) {
    Press(a);
    Frame(dt);
    for (int i = 1; i <= steps; ++i) {
      Input::BeginFrame();
      Input::FeedMouseButton(0, true, Vector2::Lerp(a, b, i / float(steps)));
      Move(Vector2::Lerp(a, b, i / float(steps)));
      Frame(dt);
    }
    Release(b);
  }

  GameObject* canvas = nullptr;
  std::unique_ptr<EventSystem> events;
};
