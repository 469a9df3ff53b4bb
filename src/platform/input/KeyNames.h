// KeyNames: key codes by the names scripts use ("back", "menu", "f2", "h", "space" ...).
#pragma once

#include <string>
#include <string_view>

namespace KeyNames {

// The key code for a name (lower case), or KeyCode::None when there is no such key.
int FromName(std::string_view name);
// The names FromName knows, for messages: "back, menu, escape, ...".
std::string Known();

}  // namespace KeyNames
