// FireworksParticles: what the fireworks sounds read from a particle effect: how many particles live now,
// and where its emitter shape sits. A component on the effect's object offers it (see
// FireworksSoundManager); the engine's particle system is reached through it.
#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

class FireworksParticles : public Component {
 public:
  virtual int particleCount() const = 0;
  virtual void SetShapePosition(Vector3 position) = 0;
};
