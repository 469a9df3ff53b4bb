// Helpers for canvas tests: a scene with a canvas at scale 1 on a 1080 x 1920 screen, and objects
// placed by their lower-left corner in canvas units.
#pragma once

#include "platform/app/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

struct CanvasFixture {
  Scene scene;
  GameObject* canvas;
  CanvasFixture(int w = 1080, int h = 1920) {
    Screen::SetSize(w, h);
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
  }
  // An object whose rectangle spans (x, y) .. (x + w, y + h) in its parent's lower-left based space.
  static GameObject* At(const char* name, GameObject* parent, float x, float y, float w, float h) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform* t = go->transform();
    t->SetAnchors({0, 0}, {0, 0});
    t->SetPivot({0, 0});
    t->SetAnchoredPosition({x, y});
    t->SetSizeDelta({w, h});
    return go;
  }
};
