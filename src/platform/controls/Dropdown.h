// Dropdown: shows the chosen option in its caption; a click opens a list of every option over
// everything else (a copy of the inactive template, one copy of its item per option, with the current
// one checked). Choosing an entry sets the value and closes the list; a tap outside it or the back
// key closes it too. onValueChanged is raised once per change of the value.
//
// Template structure: templateRect (inactive) holds, somewhere below it, one item object with a Toggle;
// itemText is a text label inside that item. The items are stacked downward from the item's place in
// its parent, which grows to fit them.
#pragma once

#include <string>
#include <vector>

#include "platform/controls/Selectable.h"
#include "platform/scene/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    Sprite* image = nullptr;
  };
  using DropdownEvent = Event<int>;

  Ref<RectTransform> templateRect;
  Ref<Text> captionText;
  Ref<Image> captionImage;
  Ref<Text> itemText;
  Ref<Image> itemImage;
  std::vector<OptionData> options;
  DropdownEvent onValueChanged;

  int value() const { return current; }
  void SetValue(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  // Brings the caption up to date with the value and the options.
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list); }
  // The open list's entry showing text, nullptr when the list is closed or has none.
  GameObject* FindShownItem(const std::string& text) const;

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit() override { Show(); }
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void VisitReferences(ReferenceVisitor& v) override {
    Selectable::VisitReferences(v);
    v(templateRect);
    v(captionText);
    v(captionImage);
    v(itemText);
    v(itemImage);
    v(onValueChanged);
  }

 private:
  void Set(int v, bool sendCallback);
  void OnSelectItem(int index);
  GameObject* TopCanvasObject() const;
  GameObject* CreateBlocker(GameObject* canvasObject);
  void FillItems(GameObject* listObject);
  static void KeepInside(RectTransform* listRect, RectTransform* canvasRect, RectTransform* dropdownRect);

  int current = 0;
  Ref<GameObject> list;
  Ref<GameObject> blocker;
  std::vector<Ref<GameObject>> items;
};
