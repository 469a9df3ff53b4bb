// PauseableCommonBehaviour: the walk over the pauseable behaviours below an object.
#include "toolkit/common/PauseableCommonBehaviour.h"

#include "toolkit/common/ListPool.h"

void PauseableCommonBehaviour::SetIsPlayingForAllChildren(bool value) {
  if (!gameObject()) return;
  ListPool<PauseableCommonBehaviour*>::ScopedList list;
  gameObject()->GetComponentsInChildren(*list, true);
  for (PauseableCommonBehaviour* p : *list) p->isPlaying = value;
}
