// KeyCode: key numbers as the program uses them (the engine's values: letters are their lower-case
// ASCII codes, Escape / the back button 27, the menu key 319, F1 282 ...).
#pragma once

namespace KeyCode {
constexpr int None = 0;
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;  // also the mobile back button
constexpr int Space = 32;
constexpr int Alpha0 = 48;
constexpr int A = 97;
constexpr int H = 104;
constexpr int R = 114;
constexpr int Z = 122;
constexpr int Delete = 127;
constexpr int UpArrow = 273;
constexpr int DownArrow = 274;
constexpr int RightArrow = 275;
constexpr int LeftArrow = 276;
constexpr int F1 = 282;
constexpr int F2 = 283;
constexpr int F3 = 284;
constexpr int F10 = 291;
constexpr int F12 = 293;
constexpr int LeftShift = 304;
constexpr int LeftControl = 306;
constexpr int Menu = 319;  // the Menu / Application key
constexpr int Count = 512;
}  // namespace KeyCode
