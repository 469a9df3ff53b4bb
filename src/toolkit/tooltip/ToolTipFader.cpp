// ToolTipFader: the opacity curve and its phases.
#include "toolkit/tooltip/ToolTipFader.h"

#include <algorithm>

#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"

// Drives the hint's opacity from one elapsed time, t, read against a piecewise curve of delay,
// fade-in, stay and fade-out. Show restarts or continues t, and FadeOut moves it forward to the
// end of the stay. Update looks up the opacity, advances t and deactivates the object once t has
// passed the curve's last point. The time setters only mark the curve stale, so several changes in
// a frame cost one rebuild in the next Update.
void ToolTipFader::SetDelaySec(float v) {
  delaySec = std::max(v, 0.0f);
  refresh = true;
}
void ToolTipFader::SetFadeInSec(float v) {
  fadeInSec = std::max(v, MINTIME);
  refresh = true;
}
void ToolTipFader::SetSustainSec(float v) {
  sustainSec = std::max(v, MINTIME);
  refresh = true;
}
void ToolTipFader::SetFadeOutSec(float v) {
  fadeOutSec = std::max(v, MINTIME);
  refresh = true;
}
void ToolTipFader::SetSustainAutomatic(bool v) {
  sustainAutomatic = v;
  refresh = true;
}

Color ToolTipFader::BackgroundColor() const { return Background ? Background->color() : Color::white(); }
Color ToolTipFader::TextColor() const { return Text ? Text->color() : Color::white(); }

void ToolTipFader::SetBackgroundColor(Color c) {
  // The current alpha is kept, so recolouring during a fade does not disturb it.
  if (Background) Background->SetColor({c.r, c.g, c.b, Background->color().a});
}
void ToolTipFader::SetTextColor(Color c) {
  if (Text) Text->SetColor({c.r, c.g, c.b, Text->color().a});
}

void ToolTipFader::SetAlpha(Graphic* g, float alpha) {
  if (!g) return;
  Color c = g->color();
  c.a = alpha;
  g->SetColor(c);
}

float ToolTipFader::CalculateSeconds(const std::string* text) {
  // Characters, not bytes: UTF-8 continuation bytes do not count.
  int characters = 0;
  if (text)
    for (unsigned char ch : *text) characters += (ch & 0xC0) != 0x80;
  // 45 characters give 5 s; 18 or fewer give the 2 s floor, as does a null text.
  return std::max(characters / 9.0f, 2.0f);
}

void ToolTipFader::RefreshFunc() {
  if (sustainAutomatic) sustainSec = CalculateSeconds(Text ? &Text->text() : nullptr);
  const float d = delaySec, i = fadeInSec, s = sustainSec, o = fadeOutSec;
  // Pairs of time and opacity. With the default times 0, 0.3, 7 and 3 the corners lie at 0, 0.3,
  // 7.3 and 10.3 s. The point just before zero keeps the times increasing even without a delay.
  func.emplace(std::initializer_list<float>{-0.0001f, 0, d, 0, d + i, 1, d + i + s, 1, d + i + s + o, 0});
  refresh = false;
}

void ToolTipFader::OnValidate() {
  SetDelaySec(delaySec);
  SetFadeInSec(fadeInSec);
  SetSustainSec(sustainSec);
  SetFadeOutSec(fadeOutSec);
  refresh = true;
}

void ToolTipFader::Awake() {
  EnsureNotNull(Background, Text);
  refresh = true;
}

void ToolTipFader::OnEnable() { Show(std::nullopt, true); }

void ToolTipFader::Show(std::optional<std::string> toolTipTextIfChange, bool forceResetTime) {
  if (!func || forceResetTime || t >= func->LastX()) t = 0;
  gameObject()->SetActive(true);
  // Shown at once with the elapsed time as opacity (0 after a restart); the next step sets the curve's.
  const float alpha = std::clamp(t, 0.0f, 1.0f);
  SetAlpha(Background, alpha);
  SetAlpha(Text, alpha);
  if (toolTipTextIfChange && !toolTipTextIfChange->empty() && Text) Text->SetText(*toolTipTextIfChange);
  SetEnabled(true);
  Canvas::ForceUpdateCanvases();  // the panel fits the new text in this frame
}

void ToolTipFader::FadeOut() {
  if (gameObject()->activeInHierarchy()) t = SustainEnd();
}

void ToolTipFader::Hide() { gameObject()->SetActive(false); }

void ToolTipFader::Update() {
  if (refresh || !func) RefreshFunc();
  // Read before t advances, so a restarted hint draws the curve's value at 0 first.
  const float a = func->Get(t);
  SetAlpha(Background, a * BackgroundAlpha);
  SetAlpha(Text, a * TextAlpha);
  if (t > func->LastX()) gameObject()->SetActive(false);
  t += Time::deltaTime();
}
