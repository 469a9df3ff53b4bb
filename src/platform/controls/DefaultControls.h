// DefaultControls: builds the standard controls with their usual object trees, so that scenes,
// the showcase and tests make them the same way. Sizes are canvas units; pictures are optional (plain
// tinted rectangles without them). Every function returns the control's main component; its object
// is a child of parent, anchored at the parent's centre.
//
//   Button        Image + Button, child "Text"
//   Toggle        Image (clear, takes taps on the whole row) + Toggle, "Background" (Image) /
//                 "Checkmark" (Image), "Label"
//   Slider        Slider, "Background", "Fill Area"/"Fill", "Handle Slide Area"/"Handle"
//   Dropdown      Image + Dropdown, "Label", "Arrow", "Template" (inactive; ScrollRect) /
//                 "Viewport" (mask) / "Content" / "Item" (Toggle) / "Item Background", "Item Checkmark",
//                 "Item Label"
//   ScrollView    Image + ScrollRect, "Viewport" (Image, RectMask2D) / "Content"
#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

class Button;
class Dropdown;
class Font;
class GameObject;
class ScrollRect;
class Slider;
class Sprite;
class Toggle;

class DefaultControls {
 public:
  struct Resources {
    Sprite* standard = nullptr;    // panels and buttons (nine-slice)
    Sprite* background = nullptr;  // tracks and fields
    Sprite* knob = nullptr;        // slider handle
    Sprite* checkmark = nullptr;
    Sprite* arrow = nullptr;       // dropdown arrow
    Font* font = nullptr;          // the default font when empty
    int fontSize = 40;
    Color textColor{0.2f, 0.2f, 0.2f, 1};
  };

  static Button* CreateButton(GameObject* parent, const std::string& name, const std::string& label,
                              const Resources& res, Vector2 size = {360, 100});
  static Toggle* CreateToggle(GameObject* parent, const std::string& name, const std::string& label,
                              const Resources& res, Vector2 size = {360, 80});
  static Slider* CreateSlider(GameObject* parent, const std::string& name, const Resources& res,
                              Vector2 size = {480, 60});
  static Dropdown* CreateDropdown(GameObject* parent, const std::string& name,
                                  const std::vector<std::string>& options, const Resources& res,
                                  Vector2 size = {400, 90}, float listHeight = 400);
  static ScrollRect* CreateScrollView(GameObject* parent, const std::string& name, const Resources& res,
                                      Vector2 size = {600, 600});

  // The same trees for a control component of a derived kind, already added to its (inactive,
  // sized) object; the caller activates the object when it has set the rest.
  static void BuildSlider(Slider* slider, const Resources& res);
  static void BuildScrollView(ScrollRect* scroll, const Resources& res);
};
