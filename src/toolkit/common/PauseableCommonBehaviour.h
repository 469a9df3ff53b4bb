// PauseableCommonBehaviour: a behaviour with a pause flag that timed effects and windows obey. Setting
// the flag on one object sets it on every pauseable behaviour on and below that object, inactive ones
// included, so that they stay paused when they are later activated.
#pragma once

#include "toolkit/common/CommonBehaviour.h"

class PauseableCommonBehaviour : public CommonBehaviour {
 public:
  virtual bool IsPlaying() const { return isPlaying; }
  virtual void SetIsPlaying(bool value) {
    isPlaying = value;
    SetIsPlayingForAllChildren(value);
  }

  // Writes the field directly on each one (not through the property, so there is no recursion).
  void SetIsPlayingForAllChildren(bool value);

 protected:
  bool isPlaying = true;
};
