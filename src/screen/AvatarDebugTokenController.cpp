// AvatarDebugTokenController: one picture per computer level.
#include "screen/AvatarDebugTokenController.h"

#include "log/Mydebug.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

// Checks the pictures on waking and shows the one whose index equals the level; a wrong count is
// merely logged.
void AvatarDebugTokenController::Awake() {
  for (const Ref<Image>& image : Images) EnsureNotNull(image);
  if (static_cast<int>(Images.size()) != LEVEL_COUNT)
    Mydebug::LogErrorFormat("AvatarDebugTokenController.Image[] does not contain {0} images", LEVEL_COUNT);
}

void AvatarDebugTokenController::SelectImageFor(int levelAI) {
  // A level outside the list hides all the pictures, and empty entries are skipped.
  for (size_t i = 0; i < Images.size(); ++i)
    if (Image* image = Images[i]) image->gameObject()->SetActive(static_cast<int>(i) == levelAI);
}
