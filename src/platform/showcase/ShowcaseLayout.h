// ShowcaseLayout: how the showcase's pages are laid out, shared by the engine's page and the pages of
// layers above it: objects placed by anchors or from the parent's top-left corner, the column 1080
// units wide centred on the canvas, plain labels and captioned sections.
#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Text.h"

class GameObject;

namespace showcase_layout {

// The page is a column 1080 units wide, centred on the canvas (which is wider on a landscape screen).
constexpr float COLUMN_WIDTH = 1080;
const Color CAPTION_COLOR{0.85f, 0.9f, 1, 1};

// An object under parent, placed by anchors, pivot, anchored position and size (canvas units).
GameObject* Place(const char* name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                  Vector2 position, Vector2 size);
// Placed from the parent's top-left corner, y downwards, as a layout reads.
void PutTopLeft(GameObject* go, float x, float y, float w, float h);
GameObject* TopLeft(const char* name, GameObject* parent, float x, float y, float w, float h);
// Placed from the column's top-left corner.
GameObject* InColumn(const char* name, GameObject* page, float x, float y, float w, float h);
// A text that lets taps through.
Text* Label(GameObject* go, const std::string& text, int size, Color color,
            TextAnchor anchor = TextAnchor::MiddleCenter);
// A section of the column with its caption captionGap units above its box (clear of it, descenders
// included).
GameObject* Section(const char* name, GameObject* page, float x, float y, float w, float h, const char* caption,
                    float captionGap);

}  // namespace showcase_layout
