// MoveObjectAlongPolygon2D: path building and the per-frame step.
#include "toolkit/graphics/MoveObjectAlongPolygon2D.h"

#include <algorithm>
#include <cmath>

#include "platform/time/Time.h"
#include "toolkit/common/CommonMath.h"
#include "toolkit/common/ListPool.h"

// Walks a distance T along a path built from the markers' positions and places Subject there.
// Awake, OnEnable and OnValidate only mark the path stale; it is rebuilt at the next Update or
// SetPercent, before its length is used. Markers moved between rebuilds have no effect.
void MoveObjectAlongPolygon2D::VisitReferences(ReferenceVisitor& v) {
  CommonBehaviour::VisitReferences(v);
  v(Subject);
  v(PointsFolder);
}

void MoveObjectAlongPolygon2D::Awake() {
  EnsureNotNull(Subject);
  refreshNeeded = true;
}

void MoveObjectAlongPolygon2D::OnEnable() {
  T = 0;
  loopIndex = 0;
  refreshNeeded = true;
}

void MoveObjectAlongPolygon2D::OnValidate() {
  loopIndex = 0;
  refreshNeeded = true;
}

void MoveObjectAlongPolygon2D::Refresh() {
  RectTransform* folder = PointsFolder ? PointsFolder.Get() : transform();
  path.Points.clear();
  ListPool<RectTransform*>::ScopedList markers;
  folder->gameObject()->GetComponentsInChildren(*markers, false);
  for (RectTransform* m : *markers) {
    if (m == folder) continue;
    // Points are kept in this object's space but written as Subject's local position, so the two
    // match when Subject is its direct child.
    const Vector3 local = transform()->InverseTransformPoint(m->position());
    path.Points.push_back({local.x, local.y});
  }
  path.Refresh();
  PointsCount = static_cast<int32_t>(path.Points.size());
  refreshNeeded = false;
}

void MoveObjectAlongPolygon2D::PlaceSubject(Vector2 p) { Subject->SetLocalPosition({p.x, p.y, 0}); }

void MoveObjectAlongPolygon2D::Update() {
  if (refreshNeeded) Refresh();
  const auto L = static_cast<float>(path.Length());
  const auto n = static_cast<int32_t>(path.Points.size());
  const bool moves = Subject && n > 0 && MoveMode != MoveObjectMode::Manual && std::fabs(Speed) >= MIN_MAGNITUDE &&
                     std::fabs(L) >= MIN_MAGNITUDE && loopIndex < Loops;
  if (moves) Advance(L, n);
  if (loopIndex >= Loops && InactivateOnFinished) gameObject()->SetActive(false);
}

void MoveObjectAlongPolygon2D::Advance(float L, int32_t n) {
  T += Speed * Time::deltaTime();
  if (T > L) {
    // With L 10 and T 25 this leaves 5; however many laps one frame covers, loopIndex rises by
    // one.
    T -= L * std::trunc(T / L);
    loopIndex += 1;
  }
  if (T < 0) {
    if (T < -L) T -= L * std::trunc(T / L);
    T += L;
    loopIndex += 1;
  }
  // T may equal L, which would give n, hence the cap at n - 1. With n 4, L 10 and T 6, k is 2.
  const int32_t k = std::min(static_cast<int32_t>(std::trunc(T / L * n)), n - 1);
  switch (MoveMode) {
    case MoveObjectMode::Continous:
      PlaceSubject(path.GetInnerPoint(T));
      break;
    case MoveObjectMode::Discrete:
      PlaceSubject(path.Points[k]);
      break;
    case MoveObjectMode::RandomContinous:
      // Here k acts as a clock: a new random place is chosen only when T enters another of n equal
      // stretches.
      if (k != prevPointIndex) PlaceSubject(path.GetInnerPoint(CommonMath::GetRandomFloat(0, L)));
      break;
    case MoveObjectMode::RandomDiscrete:
      if (k != prevPointIndex) PlaceSubject(path.Points[CommonMath::GetRandomInt(0, n)]);
      break;
    case MoveObjectMode::Manual:
      break;
  }
  Vector3 p = Subject->localPosition();
  if (p.z != 0) Subject->SetLocalPosition({p.x, p.y, 0});
  prevPointIndex = k;
}

// Takes 0 to 1, not 0 to 100, and also works in Manual mode, where Update leaves T alone.
void MoveObjectAlongPolygon2D::SetPercent(float percent) {
  if (refreshNeeded) Refresh();
  T = std::clamp(percent, 0.0f, 1.0f) * static_cast<float>(path.Length());
  if (Subject) PlaceSubject(path.GetInnerPoint(T));
}
