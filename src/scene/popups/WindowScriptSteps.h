// WindowScriptSteps: two script steps that open a window directly, for scripted runs that reach a
// window before the way to it exists or without walking the way: "show @PATH" opens the window on the
// object at PATH as a full window, "show-popup @PATH" as a popup, each over the window now on top (the
// shown window that listens to the back key), which becomes its parent.
#pragma once

namespace WindowScriptSteps {

void Register();

}  // namespace WindowScriptSteps
