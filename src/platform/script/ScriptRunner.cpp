// ScriptRunner: parsing and the step machine.
#include "platform/script/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/app/Screen.h"
#include "platform/app/ScreenCapture.h"
#include "platform/controls/Dropdown.h"
#include "platform/controls/Slider.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/input/KeyNames.h"
#include "platform/render/CanvasWalk.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace {

// Splits one script line into words and leaves a mark on each that tells the parser how it was
// written: a quoted text keeps a leading quote, an object path keeps its '@'. For example,
// expect-text @"Menu/My Label" "Hi" gives three tokens: expect-text, then @Menu/My Label, then "Hi
// with only its opening quote. An empty quoted text is still a token, the mark alone, so no token
// is ever empty.
std::vector<std::string> Tokenize(const std::string& line, bool& ok) {
  std::vector<std::string> out;
  ok = true;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    // '#' starts a comment only where a token would begin. Inside a word or a quoted text it is an
    // ordinary character.
    if (i >= line.size() || line[i] == '#') break;
    std::string tok;
    bool quotedPath = line[i] == '@' && i + 1 < line.size() && line[i + 1] == '"';
    if (line[i] == '"' || quotedPath) {
      if (quotedPath) tok.push_back('@'), ++i;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        // A backslash takes the next character literally, except that \n becomes a line break.
        // This is how a quote gets into a quoted text.
        if (c == '\\' && i < line.size()) {
          char n = line[i++];
          tok.push_back(n == 'n' ? '\n' : n);
        } else if (c == '"') {
          closed = true;
          break;
        } else {
          tok.push_back(c);
        }
      }
      if (!closed) ok = false;
      if (!quotedPath) tok.insert(tok.begin(), '"');  // marks a quoted text
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) tok.push_back(line[i++]);
    }
    out.push_back(tok);
  }
  return out;
}

// The whole token must be a number: strtof has to stop at the terminating zero, so "1.5x" is
// refused. An empty token, "nan", "inf" and a value too large for a float such as "1e50" are
// refused too.
bool ParseNumber(const std::string& s, float& out) {
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return end && *end == 0 && !s.empty() && std::isfinite(out);
}

// A count of frames: decimal digits only, at most `max` (a count that does not fit is refused, not
// rounded or converted).
bool ParseCount(const std::string& s, int min, int max, int& out) {
  // Signs, points and spaces fail the digit test. The limit of ten characters keeps stoll within
  // the range of long long, so it cannot throw, and the range check then guards the cast to int.
  if (s.empty() || s.size() > 10 || s.find_first_not_of("0123456789") != std::string::npos) return false;
  const long long value = std::stoll(s);
  if (value < min || value > max) return false;
  out = static_cast<int>(value);
  return true;
}

// Drops the mark Tokenize puts before a quoted text, for arguments that may be written with or
// without quotes.
std::string Unquoted(const std::string& tok) { return !tok.empty() && tok[0] == '"' ? tok.substr(1) : tok; }

// Takes the smallest and largest x and y of the four world corners, so a rotated or mirrored
// object still gives an upright rectangle. The y axis points up here, as in world space.
Rect ScreenRectOf(GameObject* go) {
  Vector3 c[4];
  go->transform()->GetWorldCorners(c);
  return canvaswalk::WorldBounds(Matrix2D::identity(), Rect::MinMaxRect(std::min({c[0].x, c[1].x, c[2].x, c[3].x}),
                                                                        std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
                                                                        std::max({c[0].x, c[1].x, c[2].x, c[3].x}),
                                                                        std::max({c[0].y, c[1].y, c[2].y, c[3].y})));
}

// The object's own Text comes before one among its children, so a step may name a button and mean
// its label. Gives nullptr when neither exists.
Text* TextOf(GameObject* go) {
  if (Text* t = go->GetComponent<Text>()) return t;
  return go->GetComponentInChildren<Text>();
}

// Casts each component to the interface, since different control classes share nothing else the
// script needs. The first match in component order is used.
IInteractable* ControlOf(GameObject* go) {
  for (int i = 0; i < go->componentCount(); ++i)
    if (auto c = dynamic_cast<IInteractable*>(go->GetComponentAt(i))) return c;
  return nullptr;
}

// The object must be active and its canvas groups must allow interaction before the control itself
// is asked. An object without any control counts as interactable once those two hold.
bool IsInteractable(GameObject* go) {
  if (!go->activeInHierarchy() || !CanvasGroup::AllowsInteraction(go)) return false;
  IInteractable* c = ControlOf(go);
  return !c || c->IsInteractable();
}

std::string Escape(const std::string& s) {
  std::string o;
  for (char c : s) {
    if (c == '\n')
      o += "\\n";
    else if (c == '"')
      o += "\\\"";
    else
      o.push_back(c);
  }
  return o;
}

// An inactive object ends the walk of its branch, so its descendants are left out too. Parents are
// written before their children, one line each; a line break inside a text is escaped to keep it
// that way.
void DumpTree(GameObject* go, std::ostream& out) {
  if (!go->activeInHierarchy()) return;
  Rect r = ScreenRectOf(go);
  float h = static_cast<float>(Screen::height());
  char buf[96];
  // The rectangle is written as x, y, width, height with y counted from the top of the screen,
  // like the coordinates in a script. On a screen 600 high, a rectangle from y 100 to 150 has its
  // top at 600 - 150 = 450.
  std::snprintf(buf, sizeof buf, "  rect=(%d,%d,%d,%d)", static_cast<int>(std::lround(r.xMin())),
                static_cast<int>(std::lround(h - r.yMax())), static_cast<int>(std::lround(r.width)),
                static_cast<int>(std::lround(r.height)));
  out << go->GetPath() << buf;
  if (Text* t = go->GetComponent<Text>()) out << "  text=\"" << Escape(t->text()) << "\"";
  if (ControlOf(go)) out << "  interactable=" << (IsInteractable(go) ? "yes" : "no");
  out << "\n";
  for (int i = 0; i < go->childCount(); ++i) DumpTree(go->GetChild(i), out);
}

}  // namespace

ScriptRunner ScriptRunner::FromFile(const std::string& path) {
  std::error_code error;
  // Checked first because some platforms let a folder be opened as a stream and fail only on
  // reading. The error_code form does not throw; a path that does not exist falls through to the
  // open below.
  if (std::filesystem::is_directory(path, error)) throw std::runtime_error(path + ": a folder, not a script");
  // Binary mode delivers the bytes as they are. The carriage return of a Windows line end reaches
  // Tokenize, which skips it as white space.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot read the script");
  // Read with a limit: a device or a pipe may deliver bytes without end.
  std::string text(MAX_SCRIPT_BYTES + 1, '\0');
  // Reaching the end of the file early sets the fail and eof bits but not bad, so a short read is
  // the normal case and gcount gives the real length. The buffer is one byte over the limit, which
  // tells a script of exactly the limit from a larger one.
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) throw std::runtime_error(path + ": cannot read the script");
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > MAX_SCRIPT_BYTES) throw std::runtime_error(path + ": the script is larger than 1 MiB");
  return FromText(text, path);
}

// Turns each line into at most one Step and checks all syntax before anything runs. The first
// error throws with name and line number. Whether the named objects exist is not checked here but
// when the step runs.
ScriptRunner ScriptRunner::FromText(const std::string& text, const std::string& name) {
  ScriptRunner r;
  r.name = name;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    // Counted before blank and comment lines are skipped, so that messages give the line as an
    // editor shows it.
    ++lineNo;
    bool ok = true;
    // Throws, so the code after a call to it may rely on the condition it guards.
    auto fail = [&](const std::string& why) {
      throw std::runtime_error(name + ":" + std::to_string(lineNo) + ": " + why);
    };
    if (line.size() > MAX_LINE_LENGTH)
      fail("the line is longer than " + std::to_string(MAX_LINE_LENGTH) + " characters");
    auto tok = Tokenize(line, ok);
    if (!ok) fail("unclosed quote");
    if (tok.empty()) continue;
    Step s;
    s.line = lineNo;
    const std::string& cmd = tok[0];
    // Index of the next unread token. Every helper below moves it past what it consumed, and the
    // check at the end of the loop relies on that to find surplus arguments.
    size_t at = 1;
    auto number = [&](float& out, const char* what) {
      if (at >= tok.size() || !ParseNumber(tok[at], out)) fail(cmd + " needs " + what);
      ++at;
    };
    // Reads either one @PATH token or two numbers. The numbers stay as written, with y from the
    // top; Resolve flips them at run time, when the screen height is known.
    auto point = [&](Point& p) {
      if (at < tok.size() && !tok[at].empty() && tok[at][0] == '@') {
        p.isPath = true;
        p.path = tok[at].substr(1);
        if (p.path.empty()) fail(cmd + ": empty object path");
        ++at;
        return;
      }
      number(p.pixel.x, "X Y or @PATH");
      number(p.pixel.y, "X Y or @PATH");
    };
    // Checks for '@' first and then leaves the reading to point, which would otherwise accept a
    // pair of numbers.
    auto path = [&](Point& p) {
      if (at >= tok.size() || tok[at].empty() || tok[at][0] != '@') fail(cmd + " needs @PATH");
      point(p);
    };
    // The count may be left out, and then the default stands. The minimum of 1 guarantees at least
    // one movement between pressing and releasing.
    auto optionalFrames = [&](int def) {
      s.frames = def;
      if (at < tok.size() && !ParseCount(tok[at++], 1, MAX_FRAME_COUNT, s.frames))
        fail(cmd + ": frames must be a whole number from 1 to " + std::to_string(MAX_FRAME_COUNT));
    };
    if (cmd == "frames") {
      s.kind = Kind::Frames;
      int count = 0;
      if (at >= tok.size() || !ParseCount(tok[at++], 0, MAX_FRAME_COUNT, count))
        fail("frames needs a whole number from 0 to " + std::to_string(MAX_FRAME_COUNT));
      // The count travels in the number field; BeginFrame converts it back. Zero is allowed and
      // lets the step pass without using a frame.
      s.number = static_cast<float>(count);
    } else if (cmd == "seconds") {
      s.kind = Kind::Seconds;
      number(s.number, "seconds");
      if (s.number < 0) fail("seconds must not be negative");
    } else if (cmd == "tap" || cmd == "press" || cmd == "release") {
      s.kind = cmd == "tap" ? Kind::Tap : cmd == "press" ? Kind::Press : Kind::Release;
      point(s.a);
    } else if (cmd == "drag") {
      s.kind = Kind::Drag;
      point(s.a);
      point(s.b);
      optionalFrames(10);
    } else if (cmd == "slide") {
      s.kind = Kind::Slide;
      path(s.a);
      number(s.number, "a VALUE");
      optionalFrames(10);
    } else if (cmd == "choose") {
      s.kind = Kind::Choose;
      path(s.a);
      // The leading quote left by Tokenize is what proves that the argument was quoted. An empty
      // text "" passes, since its token is the mark alone.
      if (at >= tok.size() || tok[at].empty() || tok[at][0] != '"') fail("choose needs the entry's text in quotes");
      s.text = tok[at++].substr(1);
    } else if (cmd == "pinch") {
      s.kind = Kind::Pinch;
      point(s.a);
      number(s.number, "FROM_DISTANCE");
      number(s.number2, "TO_DISTANCE");
      // Both distances must be above zero, so the two fingers never start or end on the same
      // point.
      if (s.number <= 0 || s.number2 <= 0) fail("pinch distances must be positive");
      optionalFrames(10);
    } else if (cmd == "wheel") {
      s.kind = Kind::Wheel;
      number(s.number, "DY");
    } else if (cmd == "key") {
      s.kind = Kind::Key;
      if (at >= tok.size()) fail("key needs a key name (" + KeyNames::Known() + ")");
      // For a key step the frames field holds the key code, not a count.
      s.frames = KeyNames::FromName(tok[at]);
      if (s.frames == KeyCode::None) fail("key does not know \"" + tok[at] + "\" (" + KeyNames::Known() + ")");
      ++at;
    } else if (cmd == "screenshot") {
      s.kind = Kind::Screenshot;
      if (at >= tok.size()) fail("screenshot needs a file");
      s.text = Unquoted(tok[at++]);
    } else if (cmd == "dump") {
      s.kind = Kind::Dump;
      if (at < tok.size()) s.text = Unquoted(tok[at++]);
    } else if (cmd == "expect-active" || cmd == "expect-inactive" || cmd == "expect-interactable" ||
               cmd == "expect-not-interactable") {
      s.kind = cmd == "expect-active"         ? Kind::ExpectActive
               : cmd == "expect-inactive"     ? Kind::ExpectInactive
               : cmd == "expect-interactable" ? Kind::ExpectInteractable
                                              : Kind::ExpectNotInteractable;
      path(s.a);
    } else if (cmd == "expect-text") {
      s.kind = Kind::ExpectText;
      path(s.a);
      if (at >= tok.size() || tok[at].empty() || tok[at][0] != '"') fail("expect-text needs a quoted text");
      s.text = tok[at++].substr(1);
    } else if (cmd == "quit") {
      s.kind = Kind::Quit;
    } else if (cmd == "expect-opened") {
      s.kind = Kind::ExpectOpened;
      if (at >= tok.size() || tok[at].empty() || tok[at][0] != '"') fail("expect-opened needs a quoted address");
      // Steps registered with AddObjectStep are looked up while parsing, so registration has to
      // come before the script is parsed. Built-in names are tested first and win over a
      // registered step of the same name.
      s.text = tok[at++].substr(1);
    } else if (objectSteps().count(cmd)) {
      s.kind = Kind::ObjectStep;
      s.text = cmd;
      path(s.a);
    } else {
      fail("unknown step \"" + cmd + "\"");
    }
    // Refuses surplus arguments, so a forgotten pair of quotes around a text with spaces fails
    // here instead of being cut short.
    if (at != tok.size()) fail("unexpected \"" + Unquoted(tok[at]) + "\"");
    r.stepList.push_back(s);
  }
  return r;
}

namespace {

// The pieces are views into path, which must outlive them. There is always at least one piece,
// even for an empty path, so the caller may read the first without a check.
std::vector<std::string_view> Segments(std::string_view path) {
  std::vector<std::string_view> out;
  while (true) {
    const size_t slash = path.find('/');
    out.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) return out;
    path = path.substr(slash + 1);
  }
}

// Every object below `at` that the segments from `i` on lead to; "**" takes no level or one more.
void CollectMatches(GameObject* at, const std::vector<std::string_view>& segs, size_t i, std::vector<GameObject*>& out) {
  if (i == segs.size()) {
    // "**" can reach the same object by more than one route, for instance when it occurs twice.
    // Without this test one object could be reported as an ambiguity with itself.
    if (std::find(out.begin(), out.end(), at) == out.end()) out.push_back(at);
    return;
  }
  const bool anyDepth = segs[i] == "**";
  if (anyDepth) CollectMatches(at, segs, i + 1, out);
  for (int c = 0; c < at->childCount(); ++c) {
    GameObject* child = at->GetChild(c);
    if (anyDepth)
      CollectMatches(child, segs, i, out);
    else if (child->GetName() == segs[i])
      CollectMatches(child, segs, i + 1, out);
  }
}

}  // namespace

GameObject* ScriptRunner::FindObject(Scene& scene, const std::string& path) {
  std::string ambiguity;
  return FindObject(scene, path, ambiguity);
}

// Without "**" the path is tried from the root names first, then below each root in turn; the
// first hit wins, active or not. With "**" a single active match is returned, and two active ones
// give nullptr and fill ambiguity. An empty ambiguity beside nullptr means that nothing matched.
GameObject* ScriptRunner::FindObject(Scene& scene, const std::string& path, std::string& ambiguity) {
  ambiguity.clear();
  if (path.find("**") == std::string::npos) {
    if (GameObject* g = scene.Find(path)) return g;
    for (int i = 0; i < scene.rootCount(); ++i)
      if (GameObject* g = scene.GetRoot(i)->Find(path)) return g;
    return nullptr;
  }
  const std::vector<std::string_view> segs = Segments(path);
  std::vector<GameObject*> matches;
  for (int i = 0; i < scene.rootCount(); ++i) {
    GameObject* root = scene.GetRoot(i);
    // The path may begin with the root's own name, or leave it out and start below the root. Both
    // readings are collected from every root.
    if (segs[0] == root->GetName()) CollectMatches(root, segs, 1, matches);
    CollectMatches(root, segs, 0, matches);
  }
  GameObject* active = nullptr;
  for (GameObject* g : matches) {
    if (!g->activeInHierarchy()) continue;
    if (active) {
      ambiguity = "@" + path + " matches more than one active object: " + active->GetPath() + " and " + g->GetPath();
      return nullptr;
    }
    active = g;
  }
  if (active) return active;
  // With no active match the first inactive one is returned, so that expect-inactive can find a
  // hidden object and other steps can report it as inactive rather than missing.
  return matches.empty() ? nullptr : matches.front();
}

// Records the failure itself, so a caller that gets nullptr only has to end the run by returning
// false.
GameObject* ScriptRunner::Locate(Scene& scene, const Step& s, const std::string& path) {
  std::string ambiguity;
  GameObject* go = FindObject(scene, path, ambiguity);
  if (!go) Fail(s, ambiguity.empty() ? "no object at @" + path : ambiguity);
  return go;
}

void ScriptRunner::Dump(Scene& scene, std::ostream& out) {
  for (int i = 0; i < scene.rootCount(); ++i) DumpTree(scene.GetRoot(i), out);
}

// Keeps the reason, prints it and sets the exit status to 1. The result is always false, which
// lets a check be written as condition || Fail(...) and end the run directly.
bool ScriptRunner::Fail(const Step& s, const std::string& reason) {
  failureText = name + ":" + std::to_string(s.line) + ": " + reason;
  std::cerr << failureText << std::endl;
  status = 1;
  return false;
}

// Gives a point in screen space with y upwards. A pixel is flipped: on a screen 600 high, y 20
// becomes 580. A path gives the centre of the object's bounds and fails when the object is
// inactive, since input could not reach it.
bool ScriptRunner::Resolve(Engine& engine, const Step& s, const Point& p, Vector2& out) {
  float h = static_cast<float>(Screen::height());
  if (!p.isPath) {
    out = {p.pixel.x, h - p.pixel.y};
    return true;
  }
  GameObject* go = Locate(engine.scene(), s, p.path);
  if (!go) return false;
  if (!go->activeInHierarchy()) return Fail(s, "@" + p.path + " is inactive");
  out = ScreenRectOf(go).center();
  return true;
}

// Fills the members from and to, which BeginFrame then uses for every frame of the movement. The
// Slider must be on the named object itself; its children are not searched.
bool ScriptRunner::ResolveSlide(Engine& engine, const Step& s) {
  GameObject* go = Locate(engine.scene(), s, s.a.path);
  if (!go) return false;
  if (!go->activeInHierarchy()) return Fail(s, "@" + s.a.path + " is inactive");
  Slider* slider = go->GetComponent<Slider>();
  if (!slider) return Fail(s, "@" + s.a.path + " is not a slider");
  // Taken by the handle, so the value follows the pointer without a jump at the press.
  from = slider->handleRect && slider->handleRect->gameObject()->activeInHierarchy()
             ? ScreenRectOf(slider->handleRect->gameObject()).center()
             : slider->ScreenPointForValue(slider->value());
  to = slider->ScreenPointForValue(s.number);
  return true;
}

// Needs the dropdown's list to be open already, so BeginFrame calls it only in the phase after the
// opening tap, or after finding the list open.
bool ScriptRunner::ResolveEntry(Engine& engine, const Step& s, Vector2& out) {
  GameObject* go = Locate(engine.scene(), s, s.a.path);
  if (!go) return false;
  Dropdown* dropdown = go->GetComponent<Dropdown>();
  if (!dropdown) return Fail(s, "@" + s.a.path + " is not a dropdown");
  if (!dropdown->IsExpanded()) return Fail(s, "@" + s.a.path + " did not open its list");
  GameObject* item = dropdown->FindShownItem(s.text);
  if (!item) {
    std::string entries;
    for (const Dropdown::OptionData& o : dropdown->options)
      entries += (entries.empty() ? "\"" : ", \"") + o.text + "\"";
    return Fail(s, "@" + s.a.path + " has no entry \"" + Escape(s.text) + "\" (entries: " + entries + ")");
  }
  out = ScreenRectOf(item).center();
  // A tap goes to whatever is topmost there: the entry must be in view, not scrolled away or covered.
  std::vector<RaycastResult> hits;
  // Without a current event system the hits stay empty, and the step fails below as not in view.
  if (EventSystem* events = EventSystem::current()) events->RaycastAll(out, hits);
  bool onEntry = false;
  // Walks from the topmost hit up through its parents, because the hit may be a part of the entry,
  // such as its label. Only the first hit counts: anything lying over the entry would take the
  // tap.
  for (GameObject* g = hits.empty() ? nullptr : hits.front().gameObject; g && !onEntry; g = g->parent())
    onEntry = g == item;
  if (!onEntry) return Fail(s, "the entry \"" + Escape(s.text) + "\" of @" + s.a.path + " is not in view");
  return true;
}

// Steps that take no frame; false ends the run (a failure or quit).
bool ScriptRunner::RunInstant(Engine& engine, const Step& s) {
  Scene& scene = engine.scene();
  // Finds the step's object for the checks below. Failure is already recorded by Locate when this
  // returns false.
  auto object = [&](GameObject*& go) {
    go = Locate(scene, s, s.a.path);
    return go != nullptr;
  };
  GameObject* go = nullptr;
  switch (s.kind) {
    case Kind::Screenshot:
      // Registered once, by the first screenshot step. The listener holds this, so the runner must
      // stay at the same address from here until its destructor removes it.
      if (captureListener < 0)
        captureListener = ScreenCapture::OnCaptured().AddListener([this](const std::string& path, bool ok) {
          for (size_t i = 0; i < shots.size(); ++i)
            if (shots[i].first == path) {
              // Only the first failed screenshot is kept, with the line of its step. The next
              // BeginFrame turns it into a failure of the run.
              if (!ok && failedShot.empty()) failedShot = path, failedShotLine = shots[i].second;
              // One report settles one entry, so two screenshots to the same path need two
              // reports. Erasing shifts the later entries, hence the return straight after it.
              shots.erase(shots.begin() + static_cast<std::ptrdiff_t>(i));
              return;
            }
        });
      // Noted before the capture is requested, so the listener can find the entry whenever the
      // report comes.
      shots.push_back({s.text, s.line});
      ScreenCapture::CaptureScreenshot(s.text);
      return true;
    case Kind::Dump:
      if (s.text.empty()) {
        Dump(scene, std::cout);
        DumpOpened(std::cout);
        std::cout.flush();
      } else {
        // Its folder is made as a screenshot's is.
        std::error_code ec;
        const std::filesystem::path parent = std::filesystem::path(s.text).parent_path();
        // An error here is not looked at: if the folder could not be made, opening the file fails
        // and that is reported.
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        std::ofstream f(s.text);
        if (!f) return Fail(s, "cannot write " + s.text);
        Dump(scene, f);
        DumpOpened(f);
      }
      return true;
    case Kind::ExpectOpened:
      return RunExpectOpened(s);
    case Kind::ObjectStep:
      return RunObjectStep(engine, s);
    case Kind::ExpectActive:
      if (!object(go)) return false;
      return go->activeInHierarchy() || Fail(s, "expected @" + s.a.path + " to be active, it is inactive");
    case Kind::ExpectInactive:
      if (!object(go)) return false;
      return !go->activeInHierarchy() || Fail(s, "expected @" + s.a.path + " to be inactive, it is active");
    case Kind::ExpectText: {
      if (!object(go)) return false;
      Text* t = TextOf(go);
      if (!t) return Fail(s, "@" + s.a.path + " shows no text");
      return t->text() == s.text ||
             Fail(s, "expected @" + s.a.path + " to show \"" + Escape(s.text) + "\", it shows \"" + Escape(t->text()) + "\"");
    }
    case Kind::ExpectInteractable:
      if (!object(go)) return false;
      return IsInteractable(go) || Fail(s, "expected @" + s.a.path + " to be interactable, it is not");
    case Kind::ExpectNotInteractable:
      if (!object(go)) return false;
      return !IsInteractable(go) || Fail(s, "expected @" + s.a.path + " not to be interactable, it is");
    default:
      return true;
  }
}

// The map is a local static, created on first use, so steps can be registered from static
// initialisers in other source files whatever order those run in.
std::map<std::string, ScriptRunner::ObjectStepFunction>& ScriptRunner::objectSteps() {
  static std::map<std::string, ObjectStepFunction> steps;
  return steps;
}

// A second registration under the same name replaces the first.
void ScriptRunner::AddObjectStep(const std::string& stepName, ObjectStepFunction run) {
  objectSteps()[stepName] = std::move(run);
}

void ScriptRunner::RemoveObjectStep(const std::string& stepName) { objectSteps().erase(stepName); }

void ScriptRunner::DumpOpened(std::ostream& out) {
  for (const std::string& url : Application::openedURLs()) out << "opened: " << url << "\n";
}

bool ScriptRunner::WasOpened(const std::string& pattern) {
  // "*" stands for any run of characters (none included); everything else must match as it stands.
  auto matches = [&pattern](const std::string& url) {
    // star is the position of the last '*' met and resume the place in the url where the text
    // after it is being tried. Both ends are anchored: without a '*' the whole url must equal the
    // pattern.
    size_t p = 0, u = 0, star = std::string::npos, resume = 0;
    while (u < url.size()) {
      if (p < pattern.size() && pattern[p] == '*') {
        star = p++;
        resume = u;
      } else if (p < pattern.size() && pattern[p] == url[u]) {
        ++p, ++u;
      } else if (star != std::string::npos) {
        // On a mismatch the last '*' swallows one character more and the rest is tried again. With
        // "a*c" and "abcbc", the first c matches too early; the star then grows from "b" to "bcb"
        // and the final c ends the match. Earlier stars need no second try.
        p = star + 1;
        u = ++resume;
      } else {
        return false;
      }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Reached once the url is used up; stars left at the end match nothing, but any other
    // remaining character means no match.
    return p == pattern.size();
  };
  for (const std::string& url : Application::openedURLs())
    if (matches(url)) return true;
  return false;
}

bool ScriptRunner::RunExpectOpened(const Step& s) {
  if (WasOpened(s.text)) return true;
  std::string opened;
  for (const std::string& url : Application::openedURLs())
    opened += (opened.empty() ? "\"" : ", \"") + Escape(url) + "\"";
  return Fail(s, "expected \"" + Escape(s.text) + "\" to have been opened (opened: " +
                     (opened.empty() ? std::string("none") : opened) + ")");
}

// The registered function returns an empty string for success and otherwise the reason, which goes
// into the failure text. The object may be inactive; judging that is left to the function.
bool ScriptRunner::RunObjectStep(Engine& engine, const Step& s) {
  GameObject* go = FindObject(engine.scene(), s.a.path);
  if (!go) return Fail(s, "no object at @" + s.a.path);
  auto step = objectSteps().find(s.text);
  // The name was known when the script was parsed, but RemoveObjectStep may have taken it out
  // since.
  if (step == objectSteps().end()) return Fail(s, "the step \"" + s.text + "\" is no longer there");
  const std::string why = step->second(*go);
  return why.empty() || Fail(s, s.text + " @" + s.a.path + ": " + why);
}

// The listener points at this runner, so it must not outlive it.
ScriptRunner::~ScriptRunner() {
  if (captureListener >= 0) ScreenCapture::OnCaptured().RemoveListener(captureListener);
}

// Called once per frame: appends the frame's input events and returns true while the run goes on.
// False ends it, through a failure, quit or the end of the script. Between calls, next names the
// current step and phase counts the frames already spent on it.
bool ScriptRunner::BeginFrame(Engine& engine, std::vector<InputEvent>& ev) {
  if (!failedShot.empty()) {
    // Fail reads only the line from a step, so an otherwise empty one is enough to report a
    // screenshot whose step is long past.
    Step at{};
    at.line = failedShotLine;
    Fail(at, "cannot write the screenshot " + failedShot);
    failedShot.clear();
    return false;
  }
  if (finishing) return false;
  auto mouse = [&](InputEventType t, Vector2 p) {
    InputEvent e;
    e.type = t;
    e.position = p;
    ev.push_back(e);
  };
  auto touch = [&](InputEventType t, int finger, Vector2 p) {
    InputEvent e;
    e.type = t;
    e.fingerId = finger;
    e.position = p;
    ev.push_back(e);
  };
  while (next < stepList.size()) {
    const Step& s = stepList[next];
    bool done = false;
    switch (s.kind) {
      case Kind::Frames:
        // With a count of 3 the phases 0, 1 and 2 each use a frame; at phase 3 the step is done
        // and the next one starts within that same frame.
        done = phase >= static_cast<int>(s.number);
        break;
      case Kind::Seconds:
        if (phase == 0) startTime = Time::unscaledTime();
        // Uses unscaled time, so a changed time scale does not stretch the wait. At least one
        // frame passes even for 0 seconds. The small tolerance stops float rounding from costing
        // an extra frame.
        done = phase > 0 && Time::unscaledTime() - startTime >= s.number - 1e-5f;
        break;
      case Kind::Tap:
        if (phase == 0) {
          if (!Resolve(engine, s, s.a, from)) return false;
          mouse(InputEventType::MouseMove, from);
          mouse(InputEventType::MouseDown, from);
        } else if (phase == 1) {
          mouse(InputEventType::MouseUp, from);
        }
        done = phase >= 2;
        break;
      case Kind::Press:
      case Kind::Release:
        // Takes one frame. A press leaves the button down, so steps placed between it and the
        // matching release see it held.
        if (phase == 0) {
          if (!Resolve(engine, s, s.a, from)) return false;
          mouse(InputEventType::MouseMove, from);
          mouse(s.kind == Kind::Press ? InputEventType::MouseDown : InputEventType::MouseUp, from);
        }
        done = phase >= 1;
        break;
      case Kind::Drag:
      case Kind::Slide:
        if (phase == 0) {
          // Both ends are fixed in the first phase, so the path stays the same even if the objects
          // move while being dragged.
          if (s.kind == Kind::Drag ? !Resolve(engine, s, s.a, from) || !Resolve(engine, s, s.b, to)
                                   : !ResolveSlide(engine, s))
            return false;
          mouse(InputEventType::MouseMove, from);
          mouse(InputEventType::MouseDown, from);
        } else if (phase <= s.frames) {
          // With 10 frames, phase 1 is a tenth of the way and phase 10 is exactly the target. The
          // button goes up at the target in phase 11, so the whole step uses 12 frames.
          mouse(InputEventType::MouseMove, Vector2::Lerp(from, to, static_cast<float>(phase) / s.frames));
        } else if (phase == s.frames + 1) {
          mouse(InputEventType::MouseUp, to);
        }
        done = phase > s.frames + 1;
        break;
      case Kind::Choose:
        // Opens the list with a tap (unless it is open), then taps the entry.
        if (phase == 0) {
          GameObject* go = Locate(engine.scene(), s, s.a.path);
          if (!go) return false;
          Dropdown* dropdown = go->GetComponent<Dropdown>();
          if (!dropdown) return Fail(s, "@" + s.a.path + " is not a dropdown");
          if (!Resolve(engine, s, s.a, from)) return false;
          if (!dropdown->IsExpanded()) {
            mouse(InputEventType::MouseMove, from);
            mouse(InputEventType::MouseDown, from);
          } else {
            // Returns without the increment below, so the next frame enters phase 2 as it would
            // after an opening tap.
            phase = 2;  // already open: one quiet frame, then the entry
            return true;
          }
        } else if (phase == 1) {
          mouse(InputEventType::MouseUp, from);
        } else if (phase == 2) {
          // Looked up only now, a frame after the button went up, because the entries can be found
          // only while the list is shown.
          if (!ResolveEntry(engine, s, to)) return false;
          mouse(InputEventType::MouseMove, to);
          mouse(InputEventType::MouseDown, to);
        } else if (phase == 3) {
          mouse(InputEventType::MouseUp, to);
        }
        done = phase >= 4;
        break;
      case Kind::Pinch: {
        if (phase == 0 && !Resolve(engine, s, s.a, from)) return false;
        // The fingers sit level with each other, half the distance to either side of the centre: a
        // distance of 100 puts them at -50 and +50.
        auto at = [&](float d, int finger) { return from + Vector2(finger == 0 ? -d / 2 : d / 2, 0); };
        if (phase == 0) {
          touch(InputEventType::TouchBegin, 0, at(s.number, 0));
          touch(InputEventType::TouchBegin, 1, at(s.number, 1));
        } else if (phase <= s.frames) {
          // The distance changes evenly: from 100 to 200 in 10 frames, phase 5 gives 150 and phase
          // 10 gives 200.
          float d = s.number + (s.number2 - s.number) * static_cast<float>(phase) / s.frames;
          touch(InputEventType::TouchMove, 0, at(d, 0));
          touch(InputEventType::TouchMove, 1, at(d, 1));
        } else if (phase == s.frames + 1) {
          touch(InputEventType::TouchEnd, 0, at(s.number2, 0));
          touch(InputEventType::TouchEnd, 1, at(s.number2, 1));
        }
        done = phase > s.frames + 1;
        break;
      }
      case Kind::Wheel:
        if (phase == 0) {
          InputEvent e;
          e.type = InputEventType::Wheel;
          // The wheel turns wherever the pointer was left, so an earlier step has to bring it over
          // the object to be scrolled.
          e.position = Input::mousePosition();
          e.delta = {0, s.number};
          ev.push_back(e);
        }
        done = phase >= 1;
        break;
      case Kind::Key:
        // The key goes down in one frame and up in the next, so the two are never delivered
        // together.
        if (phase <= 1) {
          InputEvent e;
          e.type = phase == 0 ? InputEventType::KeyDown : InputEventType::KeyUp;
          e.keyCode = s.frames;
          ev.push_back(e);
        }
        done = phase >= 2;
        break;
      case Kind::Quit:
        status = 0;
        return Finish();
      default:
        if (!RunInstant(engine, s)) return false;
        done = true;
        break;
    }
    // A finished step uses no frame of its own here: the loop goes straight on, so any number of
    // checks can run in one frame, followed by the first phase of the next input step.
    if (done) {
      ++next;
      phase = 0;
      continue;
    }
    ++phase;
    return true;
  }
  return Finish();  // the end of the script
}

// Grants one more frame when screenshots are still pending, so they can be taken before the run
// ends. Moving next to the end keeps steps after a quit from running. The following BeginFrame
// looks at failedShot before finishing, so a screenshot that fails in that last frame still fails
// the run.
bool ScriptRunner::Finish() {
  if (finishing || !ScreenCapture::HasPending()) return false;
  finishing = true;
  next = stepList.size();
  return true;
}
