// Canvas and CanvasScaler: the canvas's placement on the screen.
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/app/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasScaler.h"

// Computes the scale factor from the screen size and fits the canvas's rect transform to the
// screen with it. SetLayout takes the factor from an active scaler first, because the size and
// scale set afterwards both depend on it.
float CanvasScaler::ComputeScaleFactor(int w, int h, float m) const {
  if (mode == ScaleMode::ConstantPixelSize || reference.x <= 0 || reference.y <= 0 || w <= 0 || h <= 0)
    return constantFactor;
  // Blending logarithms weighs ratios evenly: width ratio 2 and height ratio 0.5 at m = 0.5 give
  // 1.
  float logW = std::log2(w / reference.x), logH = std::log2(h / reference.y);
  return std::exp2((1 - m) * logW + m * logH);
}

void Canvas::SetLayout() {
  if (auto scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
    SetScaleFactor(scaler->ComputeScaleFactor(Screen::width(), Screen::height()));
  RectTransform* t = transform();
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  t->SetAnchors({0, 0}, {0, 0});
  t->SetPivot({0.5f, 0.5f});
  t->SetSizeDelta({w / factor, h / factor});
  t->SetLocalRotation(0);
  t->SetLocalScale({factor, factor, 1});
  // Only a root canvas is centred on the screen; a nested one keeps its anchored position.
  if (gameObject()->parent() == nullptr)
    t->SetAnchoredPosition({w / 2, h / 2});
}

Canvas* Canvas::On(const GameObject* go) { return static_cast<Canvas*>(go->FirstOfKind(KIND_CANVAS)); }

void Canvas::ForceUpdateCanvases() {
  if (Scene* s = Scene::Current()) s->RunLayout();
}
