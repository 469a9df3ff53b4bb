// SpriteSelector: choosing the picture.
#include "toolkit/common/SpriteSelector.h"

#include "platform/scene/GameObject.h"

// Clears the picture first, so an index outside the list shows none; while disabled it waits for
// OnEnable.
void SpriteSelector::RefreshGraphic() {
  if (!image || !isActiveAndEnabled()) return;
  image->SetSprite(nullptr);
  if (index >= 0 && index < static_cast<int32_t>(SpriteList.size())) image->SetSprite(SpriteList[index]);
}
