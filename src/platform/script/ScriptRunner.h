// ScriptRunner: runs a scripted session (docs/scripting.md) as the frame loop's driver. One step a
// line; "#" starts a comment. Points are screen pixels with the origin at the top left, or @PATH for
// the centre of a named object's rectangle on screen (a path of object names from the scene root or
// from a canvas; @"A B/C" when names hold blanks; a "**" segment stands for any depth below the object
// before it). Steps that act take frames (a tap presses in one
// frame and releases in the next); checks and dumps take none. A failed expectation or an unknown
// object prints the reason with the script's line and ends the run with status 1; the end of the
// script or "quit" ends it with status 0.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "platform/app/FrameDriver.h"
#include "platform/math/Vector2.h"

class GameObject;
class Scene;

class ScriptRunner : public FrameDriver {
 public:
  enum class Kind {
    Frames, Seconds, Tap, Press, Release, Drag, Slide, Choose, Pinch, Wheel, Key, Screenshot, Dump,
    ExpectActive, ExpectInactive, ExpectText, ExpectInteractable, ExpectNotInteractable, Quit,
    ExpectOpened, ObjectStep
  };
  struct Point {
    bool isPath = false;
    std::string path;
    Vector2 pixel;  // top-left origin
  };
  struct Step {
    Kind kind;
    int line = 0;
    Point a, b;
    float number = 0, number2 = 0;
    int frames = 0;
    std::string text;  // file, path or expected text
  };

  // Limits of a script file: far above any real script, low enough that a runaway input (a device, a
  // generated file) is refused at once instead of filling the memory.
  static constexpr size_t MAX_SCRIPT_BYTES = size_t{1} << 20;
  static constexpr size_t MAX_LINE_LENGTH = 4096;
  // The largest frame count of a step: every whole number up to it is exact in a float (2^24).
  static constexpr int MAX_FRAME_COUNT = 1 << 24;

  // Parses the script; throws std::runtime_error("FILE:LINE: reason") on a malformed line, and
  // "FILE: reason" for a folder, an unreadable file or one beyond MAX_SCRIPT_BYTES.
  static ScriptRunner FromFile(const std::string& path);
  static ScriptRunner FromText(const std::string& text, const std::string& name = "script");

  ScriptRunner() = default;
  ScriptRunner(ScriptRunner&&) = default;  // before it runs: the capture listener is added by the first screenshot
  ScriptRunner& operator=(ScriptRunner&&) = default;
  ~ScriptRunner() override;

  bool BeginFrame(Engine& engine, std::vector<InputEvent>& events) override;
  void EndFrame(Engine&) override {}
  int exitCode() const override { return status; }
  const std::vector<Step>& steps() const { return stepList; }
  // The message of the failure that ended the run (empty when none).
  const std::string& failure() const { return failureText; }

  // Writes the active tree: one line per active object with its path, rectangle on screen
  // (x, y from the top left, width, height, pixels), text and interactable state.
  static void Dump(Scene& scene, std::ostream& out);
  // The object at a path from the scene root or from any root (a canvas); nullptr when none. A "**"
  // segment matches any depth (none included) below the object before it; of several matches the one
  // active in the hierarchy is taken, or the first when none is active. When two or more active objects
  // match, the result is nullptr and `ambiguity` names two of them.
  static GameObject* FindObject(Scene& scene, const std::string& path);
  static GameObject* FindObject(Scene& scene, const std::string& path, std::string& ambiguity);

  // A step "NAME @PATH" that the program above the engine adds (showing one of its windows, say),
  // taking no frame: run gets the object and answers an empty text, or the reason it failed. Steps are
  // added before scripts are parsed; a name given twice replaces the first.
  using ObjectStepFunction = std::function<std::string(GameObject& target)>;
  static void AddObjectStep(const std::string& name, ObjectStepFunction run);
  static void RemoveObjectStep(const std::string& name);
  // "opened: ADDRESS", one line for every address opened so far in the run.
  static void DumpOpened(std::ostream& out);
  // Whether an address matching the pattern was opened; "*" in it stands for any run of characters.
  static bool WasOpened(const std::string& pattern);

 private:
  bool Fail(const Step& s, const std::string& reason);
  bool Finish();
  bool Resolve(Engine& engine, const Step& s, const Point& p, Vector2& out);
  // The object at a path, or nullptr after failing the step (no such object, or two active ones).
  GameObject* Locate(Scene& scene, const Step& s, const std::string& path);
  bool RunInstant(Engine& engine, const Step& s);
  // The slider's handle and the point of the wanted value (bottom-left origin).
  bool ResolveSlide(Engine& engine, const Step& s);
  // The centre of the open list's entry with the step's text, checked to be the topmost thing there.
  bool ResolveEntry(Engine& engine, const Step& s, Vector2& out);
  bool RunExpectOpened(const Step& s);
  bool RunObjectStep(Engine& engine, const Step& s);
  static std::map<std::string, ObjectStepFunction>& objectSteps();

  std::string name;
  std::vector<Step> stepList;
  size_t next = 0;
  int phase = 0;       // frames spent on the current step
  float startTime = 0;
  Vector2 from, to;    // resolved points of the current step (bottom-left origin)
  int status = 0;
  bool finishing = false;  // one more frame, so that captures asked for are written
  std::string failureText;
  // Screenshots asked for and not yet written (path, line); a capture that fails ends the run.
  std::vector<std::pair<std::string, int>> shots;
  int captureListener = -1;
  std::string failedShot;
  int failedShotLine = 0;
};
