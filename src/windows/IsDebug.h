// IsDebug: placed on any object, it draws that object's graphics (and those below it, inactive ones
// included) only while the application's debug flag is on. The objects stay active; only drawing, and
// with it tapping, is switched. Needs the application root (AppServices) to exist before it is created.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Graphic;

class IsDebug : public Component {
 public:
  IsDebug() = default;
  // A copy gets its own subscription when it is created.
  IsDebug(const IsDebug& other) : Component(other) {}

  void Awake() override;
  void OnEnable() override { Refresh(); }
  void OnDestroy() override;

 private:
  void OnIsDebugChanged();
  void Refresh();

  std::vector<Graphic*> tempList;
  int listenerId = 0;
};
