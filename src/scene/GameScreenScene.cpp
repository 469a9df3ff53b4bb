// GameScreenScene: the scene builder of the game screen and the application root.
#include "scene/GameScreenScene.h"

#include <cmath>
#include <memory>

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "platform/anim/Animation.h"
#include "platform/app/Screen.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/controls/ScrollRect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "scene/GameScreenLayout.h"
#include "scene/art/AvatarArt.h"
#include "scene/art/SkinPalette.h"
#include "scene/hud/GameScreenHud.h"
#include "scene/hud/HudSceneKit.h"
#include "scene/menus/MainMenuScene.h"
#include "scene/menus/MenuArt.h"
#include "scene/menus/SettingsScene.h"
#include "scene/popups/PopupScenes.h"
#include "screen/Autoscroller.h"
#include "screen/Autozoomer.h"
#include "screen/AvatarDebugTokenController.h"
#include "screen/DebugTokenController.h"
#include "screen/GameController.h"
#include "screen/TableRail.h"
#include "screen/TableSkin.h"
#include "screen/TokenController.h"
#include "shell/MainMenuController.h"
#include "shell/ProgramGlobal.h"
#include "shell/SettingsMenuController.h"
#include "toolkit/controls/ScrollRectEx.h"
#include "toolkit/effects/SizeEffect.h"
#include "toolkit/fps/FPSController.h"
#include "toolkit/graphics/Outline8.h"
#include "toolkit/tooltip/ToolTipFader.h"
#include "windows/IsDebug.h"

using namespace HudSceneKit;

namespace GameScreenScene {
namespace {

// Board pictures are drawn for the largest zoom step, so the board stays sharp at every step.
constexpr float BOARD_RASTER = 1.5f;
// The token's pulse when it becomes the last one: three beats, then it rests at its size.
constexpr float PULSE_LENGTH = 2.4f;
constexpr int PULSE_BEATS = 3;
constexpr float PULSE_GROWTH = 0.12f;
// A placed token drops in: from a third of its size past it, then back, in 150 ms.
constexpr float PLACING_SEC = 0.15f;
constexpr float PLACING_PEAK_SEC = 0.1f;
constexpr float PLACING_START_SCALE = 0.35f;
constexpr float PLACING_PEAK_SCALE = 1.12f;

Color ToColor(const ArtColor& c) { return {c.R, c.G, c.B, c.A}; }

Texture* RepeatingTexture(const std::string& path, Vector2 designSize) {
  Texture* t = Resources::LoadSvgTexture(path, designSize);
  if (t) t->SetWrapMode(TextureWrapMode::Repeat);
  return t;
}

// A token picture rasterised for the largest zoom but sized as one cell.
Sprite* BoardSprite(const std::string& path, Vector2 size) {
  Texture* t = Resources::LoadSvgTexture(path, size * BOARD_RASTER);
  if (!t) return nullptr;
  return Resources::AddSprite(std::make_unique<Sprite>(t, size, SpriteBorder{}, Rect{0, 0, 1, 1}, path));
}

void BuildSkins(GameObject* folder) {
  for (const SkinPalette& p : SkinPalette::All()) {
    GameObject* go = GameObject::Create(p.Name, folder);
    auto* skin = go->AddComponent<TableSkin>();
    const NineSliceBorder b = p.RailSlicedBorder;
    skin->RailSlicedSprite = Resources::LoadSprite(p.PicturePath(SkinPictures::RAIL_SLICED),
                                                   {static_cast<float>(b.Left), static_cast<float>(b.Bottom),
                                                    static_cast<float>(b.Right), static_cast<float>(b.Top)});
    skin->RailSlicedColor = ToColor(p.RailSlicedColor);
    skin->RailTiledTexture = RepeatingTexture(p.PicturePath(SkinPictures::RAIL_TILED), {128, 128});
    skin->RailTiledColor = ToColor(p.RailTiledColor);
    skin->BackgroundTexture = RepeatingTexture(p.PicturePath(SkinPictures::BACKGROUND),
                                               {p.BackgroundTileSize, p.BackgroundTileSize});
    skin->BackgroundTileSize = p.BackgroundTileSize;
    skin->BackgroundColor = ToColor(p.BackgroundColor);
    skin->GridTexture = RepeatingTexture(p.PicturePath(SkinPictures::GRID),
                                         Vector2{HexGeometry::CELL_WIDTH, 2 * HexGeometry::CELL_HEIGHT} * BOARD_RASTER);
    skin->GridColor = ToColor(p.GridColor);
    skin->Token1Sprite = BoardSprite(p.PicturePath(SkinPictures::TOKEN1), HexGeometry::TokenSize());
    skin->Token1Color = ToColor(p.Token1Color);
    skin->Token1HighlightColor = ToColor(p.Token1HighlightColor);
    skin->Token2Sprite = BoardSprite(p.PicturePath(SkinPictures::TOKEN2), HexGeometry::TokenSize());
    skin->Token2Color = ToColor(p.Token2Color);
    skin->Token2HighlightColor = ToColor(p.Token2HighlightColor);
  }
}

// The template of every playable token: the highlight backing with its outline and pulse, the token
// picture as its first child. Inactive; copies are activated.
TokenController* BuildTokenTemplate(GameObject* parent, FPSController* fps) {
  // Centred anchors: a copy sits in the middle of a HUD place; below the board's zero-size folders any
  // anchor is the folder's origin.
  GameObject* t = Make("TokenTemplate", parent, Centered({0, 0}, HexGeometry::TokenSize()));
  t->SetActive(false);
  Image* backing = t->AddComponent<Image>();
  backing->SetRaycastTarget(false);
  auto* outline = t->AddComponent<Outline8>();
  outline->SetEffectDistance({5, 5});
  auto* pulse = t->AddComponent<Animation>();
  pulse->SetClip(std::make_shared<AnimationClip>("pulse", PULSE_LENGTH, [](GameObject* go, float time) {
    const float phase = time / PULSE_LENGTH * static_cast<float>(PULSE_BEATS);
    const float beat = 0.5f - 0.5f * std::cos(phase * 2 * 3.14159265f);
    const float s = 1 + PULSE_GROWTH * beat;
    go->transform()->SetLocalScale({s, s, 1});
  }));
  pulse->SetEnabled(false);
  Image* picture = Make("Image", t, Fill())->AddComponent<Image>();
  picture->SetRaycastTarget(false);
  // The placing drop: the picture grows past its size and settles, under the highlight's own pulse.
  auto* drop = picture->gameObject()->AddComponent<SizeEffect>();
  drop->Function = {{0, PLACING_START_SCALE}, {PLACING_PEAK_SEC, PLACING_PEAK_SCALE}, {PLACING_SEC, 1}};
  drop->SetEnabled(false);
  auto* token = t->AddComponent<TokenController>();
  token->FPSController = fps;
  return token;
}

void BuildDebugTemplates(GameController& gc, GameObject* parent) {
  GameObject* d = Make("DebugTokenTemplate", parent, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, HexGeometry::TokenSize()});
  d->SetActive(false);
  Image* backing = d->AddComponent<Image>();
  backing->SetColor({1, 1, 1, 0.45f});
  backing->SetRaycastTarget(false);
  AddLabel(Make("Text", d, Fill()), "", 34, TEXT_LIGHT);
  gc.DebugTokenTemplate = d->AddComponent<DebugTokenController>();

  GameObject* a =
      Make("AvatarDebugTokenTemplate", parent, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, HexGeometry::TokenSize()});
  a->SetActive(false);
  auto* avatar = a->AddComponent<AvatarDebugTokenController>();
  for (int level = 0; level < AvatarDebugTokenController::LEVEL_COUNT; ++level) {
    Image* img = Make("Level" + std::to_string(level), a, Fill(16, 16, 16, 16))->AddComponent<Image>();
    img->SetSprite(
        Resources::SpriteFromSvgText("avatar/debug/" + std::to_string(level), AvatarSvg(level * 6), {96, 96}));
    img->SetRaycastTarget(false);
    avatar->Images.push_back(img);
  }
  gc.AvatarDebugTokenTemplate = avatar;
}

// The safe-move hint above the selection frame, so it follows the frame; it fades out by itself.
void BuildSafeMoveHint(GameController& gc, GameObject* selection) {
  const float above = HexGeometry::SelectionFrameSize().y / 2 + 56;
  GameObject* hint = Make("Hint", selection, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, above}, {440, 84}});
  Image* back = AddImage(hint, "ui/panel.svg", {1, 1, 1, 0.8f});
  back->SetPixelsPerUnitMultiplier(2.5f);
  Text* text = AddLabel(Make("Text", hint, Fill(20, 6, 20, 6)), GameController::SAFE_MOVE_HINT, 38, TEXT_LIGHT);
  text->SetLook(TextLook::Outlined);
  text->SetEffectColor(TEXT_SHADOW);
  auto* fader = hint->AddComponent<ToolTipFader>();
  fader->Background = back;
  fader->Text = text;
  fader->BackgroundAlpha = 0.8f;
  fader->SetFadeInSec(0.2f);
  fader->SetSustainSec(2.5f);
  fader->SetFadeOutSec(0.8f);
  hint->SetActive(false);
  gc.SafeMoveHint = fader;
}

// The board: a scroll view between the HUDs whose content is the board rectangle with its layers.
void BuildBoard(GameController& gc, GameObject* screen, FPSController* fps, GameScreenLayout& layout) {
  const float hud = GameScreenHud::HUD_BAND;
  GameObject* area = Make("GameArea", screen, Fill(BOARD_MARGIN, hud, BOARD_MARGIN, hud));
  gc.GameArea = area->transform();

  GameObject* view = Make("Table", screen, Fill(0, hud, 0, hud));
  layout.AddLikeBoardView(view);
  view->AddComponent<RectMask2D>();
  auto* scroll = view->AddComponent<ScrollRectEx>();
  scroll->FPSController = fps;
  scroll->movementType = ScrollRect::MovementType::Elastic;
  scroll->scrollSensitivity = 0;  // the wheel zooms the board instead
  gc.TableScrollRect = scroll;

  // The scroll bounds leave the buttons' column free on both sides: the board's edge can be pulled
  // past the buttons, so every cell can be panned clear of them. Drawing and hits keep the whole view.
  GameObject* bounds = Make("ScrollBounds", view, Fill(SCROLL_SIDE_MARGIN, 0, SCROLL_SIDE_MARGIN, 0));
  // Where the buttons stand beside the board nothing covers its sides: the bounds span the view's width.
  // In landscape the view runs the screen's full height, so the bounds keep the portrait board's band
  // (clear of where the HUD strips would be): the board travels as far as in portrait, which lets the
  // winning line glide clear of the banners at the top and bottom.
  layout.Add(bounds, Fill(), Fill(0, hud, 0, hud));
  // The viewport proper fills the bounds; the end of a game narrows it (GameController).
  GameObject* reach = Make("Reach", bounds, Fill());
  scroll->viewport = reach->transform();
  gc.TableScrollReach = reach->transform();

  GameObject* table = Make("TableUI", view, Centered({0, 0}, {100, 100}));
  scroll->content = table->transform();
  gc.TableUI = table->transform();

  RawImage* background = Make("Background", table, Fill())->AddComponent<RawImage>();
  background->SetRaycastTarget(true);
  gc.TableBackground = background;

  RawImage* grid =
      Make("Grid", table, Fill(BOARD_MARGIN, BOARD_MARGIN, BOARD_MARGIN, BOARD_MARGIN))->AddComponent<RawImage>();
  grid->SetRaycastTarget(false);
  gc.Grid = grid;

  auto* railTiled = Make("RailTiled", table, Fill())->AddComponent<TableRail>();
  railTiled->SetOffsets({RAIL_RING, RAIL_RING}, {RAIL_RING, RAIL_RING});
  railTiled->SetUVRect({0, 0, 128, 128});
  railTiled->SetRaycastTarget(false);
  gc.TableRailTiled = railTiled;

  Image* railSliced = Make("RailSliced", table, Fill())->AddComponent<Image>();
  railSliced->SetRaycastTarget(false);
  gc.TableRailSliced = railSliced;

  // Everything placed at cell centres hangs below an origin at the token area's lower-left corner.
  GameObject* cells = Make("Cells", table, {{0, 0}, {0, 0}, {0, 0}, {BOARD_MARGIN, BOARD_MARGIN}, {0, 0}});
  // Only a hit whose topmost element is the background is a tap on the board: nothing placed on the
  // cells (tokens, markers, centre sign, selection frame) may catch it, whatever its graphics say.
  cells->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  const Place atCorner{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
  Image* centre = Make("CentreSign", cells, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, HexGeometry::SelectionFrameSize()})
                      ->AddComponent<Image>();
  centre->SetSprite(BoardSprite("board/centre_sign.svg", HexGeometry::SelectionFrameSize()));
  centre->SetRaycastTarget(false);
  gc.CenterSign = centre;
  gc.TableTokensFolder = Make("Tokens", cells, atCorner);
  gc.DebugTokensFolder = Make("DebugTokens", cells, atCorner);
  GameObject* selection =
      Make("Selection", cells, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, HexGeometry::SelectionFrameSize()});
  Image* frame = selection->AddComponent<Image>();
  frame->SetSprite(BoardSprite("board/selection_frame.svg", HexGeometry::SelectionFrameSize()));
  frame->SetRaycastTarget(false);
  BuildSafeMoveHint(gc, selection);
  selection->SetActive(false);
  gc.SelectedCellRectangle = selection->transform();

  auto* scroller = view->AddComponent<Autoscroller>();
  scroller->Content = table->transform();
  scroller->ViewPort = reach->transform();
  scroller->ScrollRect = scroll;
  scroller->FPSController = fps;
  gc.TableAutoScroller = scroller;
  auto* zoomer = view->AddComponent<Autozoomer>();
  zoomer->Content = table->transform();
  zoomer->FPSController = fps;
  gc.TableAutoZoomer = zoomer;
}

// Main menu and settings at the upper left of the board, the zoom buttons at its lower left; the debug
// column keeps the right side. In a landscape window the column stands between player 1's HUD and the
// board, as tall as the screen.
void BuildButtons(GameController& gc, GameObject* screen, GameScreenLayout& layout) {
  const float hud = GameScreenHud::HUD_BAND;
  GameObject* column = Make("Buttons", screen, Fill(0, hud, 0, hud));
  layout.Add(column, std::nullopt,
             Place{{0, 0}, {0, 1}, {0, 0.5f}, {GameScreenHud::HUD_COLUMN_WIDTH, 0}, {SCROLL_SIDE_MARGIN, 0}});
  const float x = 24 + SIDE_BUTTON / 2, step = SIDE_BUTTON + 24;
  const Vector2 size{SIDE_BUTTON, SIDE_BUTTON};
  auto top = [&](int i) { return Place{{0, 1}, {0, 1}, {0.5f, 0.5f}, {x, -(24 + SIDE_BUTTON / 2 + i * step)}, size}; };
  auto bottom = [&](int i) { return Place{{0, 0}, {0, 0}, {0.5f, 0.5f}, {x, 24 + SIDE_BUTTON / 2 + i * step}, size}; };
  RoundIconButton("ButtonMainMenu", column, top(0), "ui/button_round_blue.svg", "icons/home.svg")
      ->onClick.AddListener(&gc, &GameController::ButtonMainMenu_Clicked);
  RoundIconButton("ButtonSettings", column, top(1), "ui/button_round_blue.svg", "icons/settings.svg")
      ->onClick.AddListener(&gc, &GameController::ButtonSettingsMenu_Clicked);
  RoundIconButton("ButtonZoomIn", column, bottom(1), "ui/button_round_blue.svg", "icons/zoom_in.svg")
      ->onClick.AddListener(&gc, &GameController::ButtonZoomIn_Clicked);
  RoundIconButton("ButtonZoomOut", column, bottom(0), "ui/button_round_blue.svg", "icons/zoom_out.svg")
      ->onClick.AddListener(&gc, &GameController::ButtonZoomOut_Clicked);
}

// The drawing rate in the upper right corner, over everything, drawn only in debug mode.
void BuildFpsReadout(FPSController* fps, GameObject* canvas) {
  GameObject* panel = Make("FPSReadout", canvas, {{1, 1}, {1, 1}, {1, 1}, {-12, -12}, {150, 56}});
  panel->AddComponent<IsDebug>();
  Image* plate = panel->AddComponent<Image>();
  plate->SetColor({0, 0, 0, 0.55f});
  plate->SetRaycastTarget(false);
  fps->BackgroundImage = plate;
  fps->TextFPS = AddLabel(Make("Text", panel, Fill()), "", 30, TEXT_LIGHT);
}

// The developers' tools below the debug column's undo, redo and OK: two small buttons a row.
void BuildDebugTools(GameController& gc) {
  GameObject* column = gc.DebugButtonsOnTheSide;
  if (!column) return;
  constexpr float SIZE = 62, GAP = 12;
  GameObject* tools = Make("Tools", column, Centered({0, 0}, {2 * SIZE + GAP, 3 * SIZE + 2 * GAP}));
  struct Tool {
    const char* name;
    const char* label;
    void (*press)(GameController&);
  };
  const Tool list[] = {
      {"ButtonStateValue", "Val", [](GameController& g) { g.ButtonDEBUGGetStateValue_Clicked(); }},
      {"ButtonPossibleMoves", "Mov", [](GameController& g) { g.ButtonDEBUGGetPossibleMoves_Clicked(); }},
      {"ButtonLevelMoves", "Lvl", [](GameController& g) { g.ButtonDEBUGKiHovaRakna_Clicked(); }},
      {"ButtonComputerPlays", "AI",
       [](GameController& g) { g.ButtonDEBUGReplaceHumanByComputerInThisTurn_Clicked(3); }},
      {"ButtonPlayer1Wins", "1W", [](GameController& g) { g.ButtonDEBUGPlayerXWins_Clicked(1); }},
      {"ButtonPlayer2Wins", "2W", [](GameController& g) { g.ButtonDEBUGPlayerXWins_Clicked(2); }},
  };
  for (int i = 0; i < 6; ++i) {
    const float x = (i % 2 == 0 ? -1 : 1) * (SIZE + GAP) / 2, y = (1 - i / 2) * (SIZE + GAP);
    Button* b =
        TextButton(list[i].name, tools, Centered({x, y}, {SIZE, SIZE}), "ui/button_round_blue.svg", list[i].label, 26);
    GameController* target = &gc;
    auto press = list[i].press;
    b->onClick.AddListener([target, press] { press(*target); });
  }
}

}  // namespace

Built Build(const Clips& clips) {
  Built b;
  // The sound pool and the governor are roots of their own, awake before the canvas starts up (the
  // start-up already plays the game's opening sound and casts votes).
  GameObject* sound = GameObject::Create("Sound");
  sound->SetActive(false);
  b.sounds = sound->AddComponent<SoundManager>();
  GameObject* sourceTemplate = GameObject::Create("SourceTemplate", sound);
  b.sounds->AudioSourceTemplate = sourceTemplate->AddComponent<AudioSource>();
  sound->AddComponent<AudioListener>();
  sound->SetActive(true);
  // The music player finds its own source when it wakes.
  GameObject* music = GameObject::Create("Music");
  music->SetActive(false);
  music->AddComponent<AudioSource>();
  b.music = music->AddComponent<MusicManager>();
  b.music->MusicAudioList = clips.MenuMusic;
  music->SetActive(true);

  // The governor wakes once its readout (drawn in debug mode only) exists on the canvas.
  GameObject* fpsObject = GameObject::Create("FPS");
  fpsObject->SetActive(false);
  b.fps = fpsObject->AddComponent<FPSController>();
  b.fps->Mode = FPSController::ControlFPSMode::AutoVSyncFromVotes;

  GameObject* canvas = GameObject::Create("Vorn");
  canvas->SetActive(false);
  canvas->AddComponent<Canvas>();
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetMatchWidthOrHeight(1);
  b.canvas = canvas;

  // Beside and behind the board the screen shows the frame's clear colour (SCREEN_COLOR): no layer of
  // its own, so that nothing is blended over the whole screen for nothing.
  GameObject* screen = Make("GameScreen", canvas, Fill());
  // First on the screen's object, so that the builders below find it and register their parts.
  auto* layout = screen->AddComponent<GameScreenLayout>();

  auto* gc = screen->AddComponent<GameController>();
  b.game = gc;
  gc->FPSController = b.fps;
  gc->GameStartedAudio = clips.GameStarted;
  gc->TokenPlacedAudio = clips.TokenPlaced;
  gc->TokenErrorAudio = clips.TokenError;

  BuildBoard(*gc, screen, b.fps, *layout);
  GameObject* templates = Make("Templates", screen, Fill());
  gc->TokenTemplate = BuildTokenTemplate(templates, b.fps);
  BuildDebugTemplates(*gc, templates);
  GameObject* skins = Make("Skins", screen, Fill());
  BuildSkins(skins);
  gc->TableSkinFolder = skins;
  BuildButtons(*gc, screen, *layout);
  GameScreenHud::BuildAll(*gc, screen, {clips.GameWon, clips.GameLost, clips.GameTie});
  BuildDebugTools(*gc);

  const MenuArt art = MenuArt::Load();
  b.mainMenu = MainMenuScene::Build(canvas, art);
  b.settings = SettingsScene::Build(canvas, art, skins, gc->TokenTemplate);

  BuildFpsReadout(b.fps, canvas);
  b.program = canvas->AddComponent<ProgramGlobal>();
  b.program->ButtonAudio = clips.Button;
  b.program->GameController = gc;
  b.program->MainMenu = b.mainMenu;
  b.program->SettingsMenu = b.settings;
  PopupScenes::Build(canvas, *b.program, b.fps);
  return b;
}

void Start(const Built& built) {
  if (built.fps) built.fps->gameObject()->SetActive(true);
  if (built.canvas) built.canvas->SetActive(true);
}

void PrepareFirstPictures(const Built& built) {
  if (!built.canvas || !built.mainMenu) return;
  // The factor for the match weight the application root's start-up will choose.
  const auto* scaler = built.canvas->GetComponent<CanvasScaler>();
  const float weight = ProgramGlobal::MatchWeightFor(Screen::width(), Screen::height());
  Resources::SetRasterScale(scaler->ComputeScaleFactor(Screen::width(), Screen::height(), weight));
  for (Graphic* g : built.mainMenu->gameObject()->GetComponentsInChildren<Graphic>(true))
    if (Texture* t = g->mainTexture()) t->surface();
}

}  // namespace GameScreenScene
