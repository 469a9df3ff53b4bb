// DebugTokenController: the marker's text and tint.
#include "screen/DebugTokenController.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The `true` makes the search take in inactive children too, so a hidden label gets its text;
// without a label nothing happens.
void DebugTokenController::SetText(const std::string& text) {
  if (Text* label = gameObject()->GetComponentInChildren<Text>(true)) label->SetText(text);
}

void DebugTokenController::SetColor(::Color value) {
  if (Image* image = GetComponent<Image>()) image->SetColor(value);
}
