// ControlsShowcase: the controls and effects page of the showcase (vorn --showcase). A "Controls" tab
// at the top right of the showcase canvas opens it over everything; its "Back" button closes it.
// It shows buttons, a slider, a distinct slider, a dropdown, a checkbox, a toggle switch, a clamped
// gliding list with a sideways strip inside (parallax, cross drags routed to the list), the frame-rate
// governor's display, the timed effects, the attention animations, a path mover, particles fitted to
// their box and a tooltip. Objects are named for scripts, e.g. Showcase/Controls/Slider/Slider,
// Showcase/Controls/Dropdown/Dropdown, Showcase/Controls/Buttons/Press.
#pragma once

class GameObject;

// Adds the page and its tab to the showcase canvas; returns the page (inactive until the tab is tapped).
GameObject* BuildControlsShowcase(GameObject* showcaseCanvas);
