// TextMaterial: the font material of a clock text: its look (plain, outlined, glowing) and the look's
// colour. GameController gives the clock of the player to move one material and the other clock
// another.
#pragma once

#include "platform/math/Color.h"
#include "platform/ui/Text.h"

struct TextMaterial {
  TextLook Look = TextLook::Plain;
  Color EffectColor = Color::black();

  void ApplyTo(Text& label) const {
    if (label.look() != Look) label.SetLook(Look);
    if (!(label.effectColor() == EffectColor)) label.SetEffectColor(EffectColor);
  }
};
