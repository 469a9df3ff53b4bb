// SceneFixture: a fresh scene and clock per test, and a frame step in the frame loop's order.
#pragma once

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

class SceneFixture : public ::testing::Test {
 protected:
  SceneFixture() { Time::Reset(); }

  void Frame(float dt = 1.0f / 60) {
    Time::Advance(dt);
    scene.RunUpdates();
    scene.RunTimers();
    scene.ProcessDestroyQueue();
    scene.RunLayout();
  }
  void Frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }
  // A root of size w x h at the origin (lower-left corner at 0, 0).
  GameObject* Root(const char* name = "Root", float w = 1000, float h = 1000) {
    GameObject* go = GameObject::Create(name);
    RectTransform* t = go->transform();
    t->SetAnchors({0, 0}, {0, 0});
    t->SetPivot({0, 0});
    t->SetSizeDelta({w, h});
    return go;
  }

  Scene scene;
};
