// AboutText: the about screen's text: what the game is, how it is played, and the credits of the
// libraries and fonts it is built with, with links to their licences (rich text: a <link=ADDRESS>
// span opens its address when tapped).
#pragma once

#include <string>

namespace AboutText {

std::string Text();

}  // namespace AboutText
