// ToolTipFader: a short hint (a text on a panel) that fades in after an optional delay, stays, fades
// out by itself and then switches its object off. Its stay can follow the length of the text
// (nine characters a second, at least 2 s). Visible exactly while its object is active.
#pragma once

#include <optional>
#include <string>

#include "platform/math/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "toolkit/common/CommonBehaviour.h"
#include "toolkit/effects/FunctionFloat.h"

class ToolTipFader : public CommonBehaviour {
 public:
  static constexpr float MINTIME = 0.001f;

  Ref<Graphic> Background;
  Ref<::Text> Text;
  float BackgroundAlpha = 0.75f;
  float TextAlpha = 1;

  float DelaySec() const { return delaySec; }
  void SetDelaySec(float v);
  float FadeInSec() const { return fadeInSec; }
  void SetFadeInSec(float v);
  float SustainSec() const { return sustainSec; }
  void SetSustainSec(float v);
  float FadeOutSec() const { return fadeOutSec; }
  void SetFadeOutSec(float v);
  bool SustainAutomatic() const { return sustainAutomatic; }
  void SetSustainAutomatic(bool v);
  Color BackgroundColor() const;
  void SetBackgroundColor(Color c);
  Color TextColor() const;
  void SetTextColor(Color c);

  // Starts the hint, or lets a running one go on (unless forceResetTime); an empty text keeps the
  // current text.
  virtual void Show(std::optional<std::string> toolTipTextIfChange, bool forceResetTime);
  // Jumps to the start of the fade-out (only while shown).
  virtual void FadeOut();
  virtual void Hide();
  static float CalculateSeconds(const std::string* text);
  void RefreshFunc();
  // After values were changed from outside: the times pass through their setters again.
  void OnValidate();

  float ElapsedSec() const { return t; }
  const std::optional<FunctionFloat>& Curve() const { return func; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnRectTransformDimensionsChange() override {
    if (sustainAutomatic) refresh = true;
  }
  void VisitReferences(ReferenceVisitor& v) override {
    CommonBehaviour::VisitReferences(v);
    v(Background);
    v(Text);
  }

 private:
  static void SetAlpha(Graphic* g, float alpha);
  float SustainEnd() const { return delaySec + fadeInSec + sustainSec; }

  float delaySec = 0;
  float fadeInSec = 0.3f;
  float sustainSec = 7;
  float fadeOutSec = 3;
  bool sustainAutomatic = false;
  std::optional<FunctionFloat> func;
  bool refresh = true;
  float t = 0;
};
