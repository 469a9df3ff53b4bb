// ControlsShowcase: the controls and effects page of the showcase (vorn --showcase). A "Controls" tab
// at the top right of the showcase canvas (Showcase/ControlsTab) opens it over everything; its "Back"
// button closes it. It shows buttons (one not interactable), a slider, a distinct slider, a dropdown, a
// checkbox, a toggle switch, a clamped gliding list with a sideways strip inside (parallax, cross drags
// routed to the list), the frame-rate governor's display, a tooltip, the timed effects under a pause
// switch, the attention animations, a path mover and particles fitted to their box. Every control
// reports what it did in a status line beside it, which scripts check. Objects are named for scripts:
// Controls/Buttons/Press and Controls/Buttons/Clicks, Controls/Slider/Slider and Controls/Slider/Value,
// Controls/Distinct/Slider and Controls/Distinct/Size, Controls/Dropdown/Dropdown with
// Controls/Dropdown/Chosen and Controls/Dropdown/Changes, Controls/Toggles/Sound, Controls/Toggles/SafeMove,
// Controls/List/View with Controls/List/State and Controls/List/Position, Controls/List/CentreRow,
// Controls/List/Fling, Controls/Tooltip/Hint, Controls/Effects/Play, Controls/Effects/Pause,
// Controls/FrameRate/Display/Text, Controls/FrameRate/FullRate, Controls/Attention/BlinkAgain, Controls/Back.
#pragma once

class GameObject;

// Adds the page and its tab to the showcase canvas; returns the page (inactive until the tab is tapped).
GameObject* BuildControlsShowcase(GameObject* showcaseCanvas);
