// IsDebug: graphics that follow the debug flag.
#include "shell/IsDebug.h"

#include <stdexcept>

#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "shell/ProgramGlobal.h"

void IsDebug::Awake() {
  if (!ProgramGlobal::The) throw std::runtime_error("ERROR-9954");
  listenerId = ProgramGlobal::The->OnIsDebugChanged.AddListener(this, &IsDebug::OnIsDebugChanged);
}

void IsDebug::OnDestroy() {
  if (ProgramGlobal::The && listenerId) ProgramGlobal::The->OnIsDebugChanged.RemoveListener(listenerId);
}

void IsDebug::OnIsDebugChanged() {
  // A disabled component catches up when it is enabled again.
  if (isActiveAndEnabled()) Refresh();
}

void IsDebug::Refresh() {
  if (!ProgramGlobal::The) return;
  const bool on = ProgramGlobal::The->IsDebug();
  gameObject()->GetComponentsInChildren<Graphic>(tempList, true);
  for (Graphic* g : tempList) g->SetEnabled(on);
}
