// ArtCatalog: the table of shared pictures. Sizes match the width and height written in each file.
#include "scene/art/ArtCatalog.h"

#include <cstring>

namespace {

// Holds a fixed, read-only table of picture records and offers two ways to reach it: a view over
// the whole table, and a search by path that yields one record. Both hand out the table's own
// records, not copies, so what a caller gets stays valid for the rest of the run and must not be
// freed. Nothing is loaded or drawn here; a record only describes a picture. NONE is the border of
// the pictures that give no nine-slice edges of their own.
constexpr NineSliceBorder NONE{};
// The height is the width times 2 / sqrt(3), the proportion of a regular hexagon standing on a
// corner: 128 * 1.1547 = 147.80. Change both together, or the two board pictures below lose that
// shape.
constexpr float HEX_W = 128.0f, HEX_H = 147.80166625976562f;

// The values are matched to the record's fields by position, so a new row must keep this order.
// Each path may stand only once, because the search stops at the first match and would never reach
// a second row. Equal borders must stay below half the side to leave a middle that can stretch: 48
// + 48 of 128 leaves 32, and 64 + 64 of 192 leaves 64.
const ArtPicture SHARED[] = {
    {"board/centre_sign.svg", HEX_W, HEX_H, NONE, false, "marks the middle cell, under the tokens"},
    {"board/selection_frame.svg", HEX_W, HEX_H, NONE, false, "safe-move selection frame (SelectedCellRectangle)"},
    {"hud/hud_background.svg", 128, 128, {48, 48, 48, 48}, true, "HUD background of a human player, tint (colour.rgb, 0.6)"},
    {"hud/hud_outline.svg", 128, 128, {48, 48, 48, 48}, true, "HUD outline of a human player, no centre, tint highlight colour"},
    {"hud/hud_background_computer.svg", 128, 128, {48, 48, 48, 48}, true, "HUD background of the computer"},
    {"hud/hud_outline_computer.svg", 128, 128, {48, 48, 48, 48}, true, "HUD outline of the computer, no centre"},
    {"hud/turn_triangle.svg", 64, 64, NONE, false, "turn marker, points up; turn 180 degrees for player 2"},
    {"hud/trophy.svg", 128, 128, NONE, false, "trophy beside the tournament win count"},
    {"hud/cog_wheel.svg", 128, 128, NONE, false, "turns about its centre while the computer thinks"},
    {"banner/banner.svg", 512, 256, {112, 120, 112, 128}, true,
     "end-of-game banner, tint result colour; title on the plate, subtitle on the dark band (bottom border)"},
    {"banner/star.svg", 128, 128, NONE, false, "decoration of a winner's banner"},
    {"banner/crown.svg", 128, 128, NONE, false, "decoration of a tournament winner's banner"},
    {"popups/slider_track.svg", 128, 48, {24, 20, 24, 16}, false, "volume slider track"},
    {"popups/slider_fill.svg", 128, 48, {24, 20, 24, 16}, false, "volume slider fill"},
    {"popups/slider_knob.svg", 96, 96, NONE, false, "volume slider knob"},
    {"popups/icon_web.svg", 128, 128, NONE, true, "web site button (globe)"},
    {"popups/icon_developer.svg", 128, 128, NONE, true, "developer page button"},
    {"popups/icon_music.svg", 128, 128, NONE, true, "music volume"},
    {"popups/share_card.svg", 1200, 630, NONE, false, "the picture shared with a recommendation"},
    {"ui/button_plate_blue.svg", 128, 128, {44, 44, 44, 44}, false, "push button"},
    {"ui/button_plate_gold.svg", 128, 128, {44, 44, 44, 44}, false, "main action button"},
    {"ui/button_plate_green.svg", 128, 128, {44, 44, 44, 44}, false, "start / confirm button"},
    {"ui/button_round_blue.svg", 128, 128, NONE, false, "round icon button"},
    {"ui/button_round_gold.svg", 128, 128, NONE, false, "round icon button, highlighted"},
    {"ui/button_round_red.svg", 128, 128, NONE, false, "round icon button, give up / quit"},
    {"ui/panel.svg", 192, 192, {64, 64, 64, 64}, false, "popup and dialog panel"},
    {"icons/menu.svg", 128, 128, NONE, true, "main menu button"},
    {"icons/home.svg", 128, 128, NONE, true, "main menu button (house)"},
    {"icons/settings.svg", 128, 128, NONE, true, "settings button"},
    {"icons/zoom_in.svg", 128, 128, NONE, true, "zoom in"},
    {"icons/zoom_out.svg", 128, 128, NONE, true, "zoom out"},
    {"icons/give_up.svg", 128, 128, NONE, true, "give up (white flag)"},
    {"icons/tie.svg", 128, 128, NONE, true, "tie offer (a level balance)"},
    {"icons/undo.svg", 128, 128, NONE, true, "undo"},
    {"icons/redo.svg", 128, 128, NONE, true, "redo"},
    {"icons/ok.svg", 128, 128, NONE, true, "OK"},
    {"icons/close.svg", 128, 128, NONE, true, "close"},
    {"icons/back.svg", 128, 128, NONE, true, "back"},
    {"icons/play.svg", 128, 128, NONE, true, "continue / start"},
    {"icons/sound.svg", 128, 128, NONE, true, "sound popup"},
    {"icons/info.svg", 128, 128, NONE, true, "about"},
    {"icons/more.svg", 128, 128, NONE, true, "more"},
    {"icons/share.svg", 128, 128, NONE, true, "share"},
    {"icons/rate.svg", 128, 128, NONE, true, "rate (star)"},
    {"icons/quit.svg", 128, 128, NONE, true, "quit"},
    {"icons/mail.svg", 128, 128, NONE, true, "support e-mail"},
    {"menu/menu_background.svg", 1024, 1024, NONE, false, "main menu background, repeats horizontally"},
    {"menu/logo.svg", 720, 240, NONE, false, "the game's name"},
    {"demo/hand_up.svg", 100, 140, NONE, true, "demo tool: pointing hand at rest"},
    {"demo/hand_down.svg", 100, 140, NONE, true, "demo tool: pointing hand pressing"},
};

}  // namespace

// The span takes its length from the array, so a row added above is included without a count to
// update.
std::span<const ArtPicture> ArtCatalog::Shared() { return SHARED; }

// The path must be a null-terminated string and not null, since strcmp reads it unchecked.
const ArtPicture* ArtCatalog::Find(const char* path) {
  // The whole path is compared, case included: "icons/ok.svg" finds its row, while "ok.svg" and
  // "Icons/ok.svg" do not. The loop variable must stay a reference, as the address of a copy would
  // dangle after the return.
  for (const ArtPicture& p : SHARED)
    if (std::strcmp(p.Path, path) == 0) return &p;
  // An unknown path is an ordinary result, so callers have to test for null before reading the
  // record.
  return nullptr;
}
