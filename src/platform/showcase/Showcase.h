// Showcase: the engine's own demonstration scene (vorn --showcase): nested rectangles with anchors
// and pivots, a rotated panel, nine-slice images, repeated textures (also on a custom mesh), text with
// colour tags, a link and the outlined and glowing looks, an outlined image, group opacity, a mask
// with animated content, particles, and small reactions to taps, drags, keys, wheel and pinch.
// Objects are named for scripts: Showcase/Status/Taps, Showcase/NineSlice/Button, Showcase/Text/Link ...
#pragma once

#include "platform/app/EngineOptions.h"

class Scene;
class GameObject;

// Builds the showcase into the scene; returns its canvas object ("Showcase").
GameObject* BuildShowcase(Scene& scene);
// Adds a page of a layer above the engine to the showcase canvas (the controls page); returns the page.
using ShowcasePageBuilder = GameObject* (*)(GameObject* showcaseCanvas);
// Runs the showcase with the given options (window or headless, optional script), with the extra page
// when one is given; the exit status.
int RunShowcase(const EngineOptions& options, ShowcasePageBuilder extraPage = nullptr);
