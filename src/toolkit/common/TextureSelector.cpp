// TextureSelector: choosing the texture.
#include "toolkit/common/TextureSelector.h"

// Skips the change while disabled, since OnEnable applies the current index later.
void TextureSelector::RefreshGraphic() {
  if (!rawImage || !isActiveAndEnabled()) return;
  const bool inRange = index >= 0 && index < static_cast<int32_t>(TextureList.size());
  rawImage->SetTexture(inRange ? TextureList[index] : nullptr);
}
