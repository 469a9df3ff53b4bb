// ParticleSystemShapeResizer: shape scale and centre from the rectangle.
#include "toolkit/graphics/ParticleSystemShapeResizer.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

// Takes the size from the diagonal of the rectangle's local corners and shifts the shape's centre
// by the pivot; without a particle system it does nothing.
void ParticleSystemShapeResizer::Resize() {
  auto* particles = GetComponent<ParticleSystem>();
  if (!particles) return;
  RectTransform* t = transform();
  t->GetLocalCorners(temp);
  const Vector3 size = temp[2] - temp[0];
  const Vector2 pivot = t->pivot();
  particles->shape().scale = {size.x, size.y, 1};
  // A 200 x 100 rectangle with pivot (0, 1) gets its centre at (100, -50).
  particles->shape().position = {(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0};
}
