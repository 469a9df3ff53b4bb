// SoundPopupScene: the sound popup: a panel with the sound and the music slider, each behind its icon,
// and the OK button.
#include "platform/controls/DefaultControls.h"
#include "scene/popups/PopupSceneKit.h"
#include "scene/popups/PopupScenes.h"
#include "shell/SoundPopup.h"

using namespace HudSceneKit;

namespace PopupSceneKit {
namespace {

// Builds a hidden popup whose two sliders move in fixed volume steps. VolumeSlider creates the
// icon and the slider, loads the steps and replaces the default pictures, then BuildSoundPopup
// stores the result in the popup and connects its change handler. The sliders share one size and
// one list of steps, so they behave alike.
constexpr Vector2 SLIDER_SIZE{560, 96};

DistinctSlider* VolumeSlider(const char* name, GameObject* frame, float y, const char* icon) {
  GameObject* iconObject = Make(std::string(name) + "Icon", frame, Centered({-330, y}, {110, 110}));
  AddImage(iconObject, icon, TEXT_LIGHT);
  GameObject* go = Make(name, frame, Centered({70, y}, SLIDER_SIZE));
  // The object stays inactive until its parts, steps and pictures are in place, so the slider
  // wakes fully set up.
  go->SetActive(false);
  auto* slider = go->AddComponent<DistinctSlider>();
  DefaultControls::BuildSlider(slider, {});
  slider->DistinctValueList.assign(std::begin(PopupScenes::VOLUME_STEPS), std::end(PopupScenes::VOLUME_STEPS));
  // The slider's range covers list indexes, not volumes: 11 steps give a maximum of 10, and
  // position 7 stands for the entry 70. The list must be filled first, because the maximum is read
  // from its size.
  slider->SetMaxValue(static_cast<float>(slider->DistinctValueList.size() - 1));
  slider->SetWholeNumbers(true);
  // The track fills the slider's height band; the knob is a little taller than the track.
  const struct {
    const char* path;
    const char* picture;
    // Sliced pictures keep their ends undistorted when stretched, which the long track and fill
    // need; the knob is drawn as a simple picture.
    bool sliced;
  } looks[] = {{"Background", "popups/slider_track.svg", true},
               {"Fill Area/Fill", "popups/slider_fill.svg", true},
               {"Handle Slide Area/Handle", "popups/slider_knob.svg", false}};
  for (const auto& look : looks) {
    // These paths must match the children that BuildSlider created, since the result of Find is
    // used directly.
    Image* image = go->Find(look.path)->GetComponent<Image>();
    image->SetSprite(Picture(look.picture));
    image->SetType(look.sliced ? Image::Type::Sliced : Image::Type::Simple);
    image->SetColor(Color::white());
  }
  go->SetActive(true);
  return slider;
}

}  // namespace

EscHandlerWindow* BuildSoundPopup(GameObject* canvas) {
  GameObject* root = Make("SoundPopup", canvas, Fill());
  auto* popup = root->AddComponent<SoundPopup>();
  Backdrop(root, 0.45f, popup);
  GameObject* frame = Panel(root, {900, 760}, "Sound");
  popup->SoundSlider = VolumeSlider("SoundSlider", frame, 90, "icons/sound.svg");
  // Connected after VolumeSlider has returned, so changes of range during set-up do not reach the
  // popup's handler.
  popup->SoundSlider->onValueChanged.AddListener(popup, &SoundPopup::SoundSlider_OnValueChanged);
  popup->MusicSlider = VolumeSlider("MusicSlider", frame, -90, "popups/icon_music.svg");
  popup->MusicSlider->onValueChanged.AddListener(popup, &SoundPopup::MusicSlider_OnValueChanged);
  // OK goes through the popup's own handler, whereas a tap on the backdrop calls Close.
  TextButton("ButtonOK", frame, At({0.5f, 0}, {0, 130}, {360, 130}), "ui/button_plate_gold.svg", "OK")
      ->onClick.AddListener(popup, &SoundPopup::ButtonOK_Clicked);
  root->SetActive(false);
  return popup;
}

}  // namespace PopupSceneKit
