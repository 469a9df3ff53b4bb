// AboutScene: the about screen: the logo, the version, the about text in a gliding scroll view, and the
// back and more buttons below it.
#include "platform/controls/ContentSizeFitter.h"
#include "platform/controls/DefaultControls.h"
#include "platform/controls/VerticalLayoutGroup.h"
#include "scene/popups/AboutText.h"
#include "scene/popups/PopupSceneKit.h"
#include "shell/AboutMenuController.h"
#include "toolkit/controls/LinkOpener.h"
#include "toolkit/controls/ScrollRectEx.h"

using namespace HudSceneKit;

namespace PopupSceneKit {
namespace {

// Builds the about screen and leaves it inactive, so whoever opens it has to activate the returned
// window. Logo and version label hang from the top edge, the two buttons from the bottom edge, and
// the scroll area stretches between them, so a taller canvas gives the text more room.
constexpr float PANEL_WIDTH = 960;
constexpr int TEXT_MARGIN = 48;

// The area's height is the screen's less 720, shifted down by 40, so it begins 400 below the top
// and ends 320 above the bottom. The version label ends at 365 and the buttons reach up to 265,
// which leaves gaps of 35 and 55.
ScrollRectEx* AboutScrollArea(GameObject* root, FPSController* fps) {
  // Between the version label and the buttons.
  GameObject* go = Make("ScrollArea", root, {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, -40}, {PANEL_WIDTH, -720}});
  go->SetActive(false);
  auto* scroll = go->AddComponent<ScrollRectEx>();
  DefaultControls::BuildScrollView(scroll, {});
  Image* back = go->GetComponent<Image>();
  back->SetSprite(Picture("ui/panel.svg"));
  back->SetType(Image::Type::Sliced);
  back->SetColor(PANEL_TINT);
  // Inside the panel's rim.
  RectTransform* viewport = scroll->viewport;
  viewport->SetOffsetMin({24, 24});
  viewport->SetOffsetMax({-24, -24});
  scroll->horizontal = false;
  scroll->movementType = ScrollRect::MovementType::Clamped;
  scroll->scrollSensitivity = 80;
  scroll->FPSController = fps;

  // The text below the content, inside a margin; the content grows to the text's height.
  GameObject* content = scroll->content->gameObject();
  auto* column = content->AddComponent<VerticalLayoutGroup>();
  column->padding = {TEXT_MARGIN, TEXT_MARGIN, TEXT_MARGIN / 2, TEXT_MARGIN};
  column->childForceExpandHeight = false;
  // The content takes its height from the column's preferred height, and so from the wrapped text;
  // a longer text scrolls further without any number changed here.
  content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  Text* text = AddLabel(GameObject::Create("Text", content), AboutText::Text(), 40, TEXT_LIGHT, false,
                        TextAnchor::UpperLeft);
  text->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
  // The text carries colour and link tags, which would otherwise appear as plain characters.
  text->SetSupportRichText(true);
  text->SetLineSpacing(1.1f);
  text->gameObject()->AddComponent<LinkOpener>();
  go->SetActive(true);
  return scroll;
}

}  // namespace

EscHandlerWindow* BuildAbout(GameObject* canvas, FPSController* fps) {
  GameObject* root = Make("About", canvas, Fill());
  auto* about = root->AddComponent<AboutMenuController>();
  AddImage(root, nullptr, WINDOW_BACKGROUND, true);
  AddImage(Make("Logo", root, At({0.5f, 1}, {0, -190}, {600, 200})), "menu/logo.svg");
  about->TextVersion = AddLabel(Make("TextVersion", root, At({0.5f, 1}, {0, -330}, {800, 70})), "Version {0}", 44,
                                NOTE_COLOR, false);
  about->ScrollArea = AboutScrollArea(root, fps);
  // The cast gives the pointer the same class as the method bound to it.
  TextButton("ButtonBack", root, At({0.5f, 0}, {-230, 190}, {420, 150}), "ui/button_plate_blue.svg", "Back")
      ->onClick.AddListener(static_cast<EscHandlerWindow*>(about), &EscHandlerWindow::Close);
  TextButton("ButtonMore", root, At({0.5f, 0}, {230, 190}, {420, 150}), "ui/button_plate_gold.svg", "More")
      ->onClick.AddListener(about, &AboutMenuController::ButtonMore_Clicked);
  root->SetActive(false);
  return about;
}

}  // namespace PopupSceneKit
