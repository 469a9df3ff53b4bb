// IsDebug: graphics that follow the debug flag.
#include "windows/IsDebug.h"

#include <stdexcept>

#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "windows/AppServices.h"

void IsDebug::Awake() {
  if (!AppServices::The) throw std::runtime_error("ERROR-9954");
  listenerId = AppServices::The->OnIsDebugChanged.AddListener(this, &IsDebug::OnIsDebugChanged);
}

void IsDebug::OnDestroy() {
  if (AppServices::The && listenerId) AppServices::The->OnIsDebugChanged.RemoveListener(listenerId);
}

void IsDebug::OnIsDebugChanged() {
  // A disabled component catches up when it is enabled again.
  if (isActiveAndEnabled()) Refresh();
}

void IsDebug::Refresh() {
  if (!AppServices::The) return;
  const bool on = AppServices::The->IsDebug();
  gameObject()->GetComponentsInChildren<Graphic>(tempList, true);
  for (Graphic* g : tempList) g->SetEnabled(on);
}
