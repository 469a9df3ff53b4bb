// AboutText: the text itself.
#include "scene/popups/AboutText.h"

namespace AboutText {
namespace {

// Assembles the about text as one string with colour and link tags, for a label that has rich text
// switched on. Text() appends the sections in reading order, and the two helpers wrap headings and
// links in their tags. The game's rules and levels are plain prose here, so a change to the game
// needs a matching edit by hand.
constexpr const char* LINK_COLOR = "#ffd166";
constexpr const char* HEADING_COLOR = "#9ec3ff";

// The line break is part of the heading, so the body text follows directly.
std::string Heading(const char* text) { return std::string("<color=") + HEADING_COLOR + ">" + text + "</color>\n"; }

// The address stands in the tag without quotes, so it must not contain a '>'.
std::string Link(const char* address, const char* label) {
  return std::string("<color=") + LINK_COLOR + "><link=" + address + ">" + label + "</link></color>";
}

}  // namespace

std::string Text() {
  std::string t;
  t += Heading("The game");
  // Adjacent literals are joined as they stand, so each piece needs its own space at the break.
  // The blank line at the end separates the sections.
  t += "Vorn is five in a row on a board of hexagons. Two players take turns placing a token on an empty cell; "
       "the first to own five tokens in an unbroken line wins the game. A hexagon board has three axes, so a "
       "line runs left to right or along either of the two diagonals. A full board, or one on which neither "
       "player can still make five, is a tie.\n\n";
  t += Heading("Tournaments");
  t += "Games are played in tournaments: the first player to win five games wins the tournament. Win a "
       "tournament against the computer and the next level is unlocked.\n\n";
  t += Heading("How to play");
  t += "Tap a cell to place your token. Drag to move the board, pinch or use the zoom buttons to zoom.\n"
       "With the clock on, each player has a time limit for the whole game; whoever runs out of time loses.\n"
       "With safe move on, the first tap only marks a cell and a second tap on it places the token, so a "
       "slip of the finger costs nothing.\n"
       "Player 2 is a friend at the same device, beside you or across the table, or the computer at one of "
       "five levels: Novice, Normal, Advanced, Hard and Pro.\n\n";
  t += Heading("Made with");
  t += "SDL2, the Simple DirectMedia Layer (" + Link("https://www.libsdl.org/license.php", "zlib licence") + ")\n";
  t += "SDL2_image (" + Link("https://github.com/libsdl-org/SDL_image/blob/SDL2/LICENSE.txt", "zlib licence") +
       ")\n";
  t += "SDL2_ttf (" + Link("https://github.com/libsdl-org/SDL_ttf/blob/SDL2/LICENSE.txt", "zlib licence") + ")\n";
  t += "DejaVu fonts (" + Link("https://dejavu-fonts.github.io/License.html", "DejaVu fonts licence") + ")\n";
  // The last entry of the list ends with two line breaks instead of one, to set off the closing
  // sentence.
  t += "JSON for Modern C++ by Niels Lohmann (" + Link("https://github.com/nlohmann/json/blob/develop/LICENSE.MIT",
                                                       "MIT licence") + ")\n\n";
  t += "Every picture and every sound of the game was made for it.";
  return t;
}

}  // namespace AboutText
