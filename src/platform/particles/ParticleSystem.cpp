// ParticleSystem: emission, motion and the quad mesh.
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Application.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "platform/ui/Resources.h"

namespace {
// Runs particles from emission to mesh. Update scales the frame time and calls Simulate, which
// emits what is due, moves and ages the particles and erases the expired ones; OnPopulateMesh then
// builds a quad for each one left. Emission goes through Spawn, which enforces maxParticles. The
// flags emitting and playing are separate, so after Stop the simulation runs on until the last
// particle is gone.
const char* DOT_SVG =
    "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'><defs><radialGradient id='g'>"
    "<stop offset='0' stop-color='#fff' stop-opacity='1'/><stop offset='0.45' stop-color='#fff' stop-opacity='0.8'/>"
    "<stop offset='1' stop-color='#fff' stop-opacity='0'/></radialGradient></defs>"
    "<circle cx='16' cy='16' r='16' fill='url(#g)'/></svg>";
unsigned seedCounter = 0;
}  // namespace

ParticleSystem::ParticleSystem() {
  SetRaycastTarget(false);
  // The counter gives each system its own sequence, repeatable as long as systems are created in
  // the same order.
  unsigned seed = Application::hasRandomSeed() ? Application::randomSeed() * 7919u + (++seedCounter)
                                                : std::random_device{}();
  rng.seed(seed);
}

ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Graphic(o), mainModule(o.mainModule), emissionModule(o.emissionModule), shapeModule(o.shapeModule),
      colorModule(o.colorModule), sizeModule(o.sizeModule), tex(o.tex), rng(o.rng) {
  // Moves the copied generator on, so the copy does not repeat the original's particles. Live
  // particles and the playing state are not copied.
  rng.discard(++seedCounter);
}

Texture* ParticleSystem::mainTexture() const {
  if (tex) return tex;
  if (!defaultTexture) defaultTexture = Resources::TextureFromSvgText("particle-dot", DOT_SVG, {32, 32});
  return defaultTexture;
}

void ParticleSystem::Awake() { particles.reserve(static_cast<size_t>(std::max(1, mainModule.maxParticles))); }

void ParticleSystem::OnEnable() {
  if (mainModule.playOnAwake) Play();
}

void ParticleSystem::Play() {
  // maxParticles may have been raised since Awake; reserving here avoids growth during a frame.
  if (particles.capacity() < static_cast<size_t>(mainModule.maxParticles)) particles.reserve(mainModule.maxParticles);
  playing = true;
  emitting = true;
  t = 0;
  emitDebt = 0;
  // Bursts at time 0 must fire here, because Simulate only catches times after the start.
  for (auto& b : emissionModule.bursts)
    if (b.time <= 0) Emit(b.count);
}

void ParticleSystem::Stop(bool) { emitting = false; }

void ParticleSystem::Clear() { particles.clear(); }

float ParticleSystem::Range(float a, float b) {
  if (a == b) return a;
  // The distribution needs ordered bounds, so a swapped range still works.
  std::uniform_real_distribution<float> d(std::min(a, b), std::max(a, b));
  return d(rng);
}

void ParticleSystem::Spawn() {
  if (static_cast<int>(particles.size()) >= mainModule.maxParticles) return;
  Particle p;
  Vector2 c{shapeModule.position.x, shapeModule.position.y};
  switch (shapeModule.shapeType) {
    case ParticleShapeType::Rectangle:
      p.position = c + Vector2(Range(-0.5f, 0.5f) * shapeModule.scale.x, Range(-0.5f, 0.5f) * shapeModule.scale.y);
      break;
    case ParticleShapeType::Circle: {
      // The square root spreads particles evenly over the area; without it they would crowd the
      // centre. A draw of 0.25 lands at half the radius.
      float a = Range(0, 2 * Mathf::PI), r = std::sqrt(Range(0, 1)) * shapeModule.scale.x / 2;
      p.position = c + Vector2(std::cos(a) * r, std::sin(a) * r);
      break;
    }
    case ParticleShapeType::Point:
      p.position = c;
      break;
  }
  // Direction 90 with an angle of 60 gives 60 to 120 degrees.
  float half = shapeModule.randomDirectionAngle / 2;
  float dir = (shapeModule.direction + Range(-half, half)) * Mathf::Deg2Rad;
  float speed = Range(mainModule.startSpeedMin, mainModule.startSpeedMax);
  p.velocity = {std::cos(dir) * speed, std::sin(dir) * speed};
  p.age = 0;
  // The minimum keeps OnPopulateMesh from dividing by zero.
  p.lifetime = std::max(0.001f, Range(mainModule.startLifetimeMin, mainModule.startLifetimeMax));
  p.size = Range(mainModule.startSizeMin, mainModule.startSizeMax);
  p.color = mainModule.startColor;
  particles.push_back(p);
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  float before = t;
  t += dt;
  if (emitting) {
    if (emissionModule.enabled) {
      // The fraction is carried over: rate 10 at dt 0.016 adds 0.16 a step, so the seventh step
      // emits one and keeps 0.12.
      emitDebt += emissionModule.rateOverTime * dt;
      int n = static_cast<int>(emitDebt + 1e-4f);  // 20 x 0.05 must give 1, not 0.99999
      emitDebt -= static_cast<float>(n);
      Emit(n);
      float d = mainModule.duration > 0 ? mainModule.duration : 1;
      for (auto& b : emissionModule.bursts) {
        // When looping, a burst at 1 with duration 5 fires at 1, 6, 11; a step from 5.9 to 6.1
        // takes the floor from 0 to 1. A long step still fires it once.
        bool crossed = mainModule.loop ? std::floor((before - b.time) / d) < std::floor((t - b.time) / d) && b.time > 0
                                       : b.time > before && b.time <= t;
        if (crossed) Emit(b.count);
      }
    }
    // Comes after the bursts, so one timed exactly at the end still fires.
    if (!mainModule.loop && t >= mainModule.duration) emitting = false;
  }
  for (auto& p : particles) {
    p.age += dt;
    p.velocity += mainModule.gravity * dt;
    p.position += p.velocity * dt;
  }
  particles.erase(std::remove_if(particles.begin(), particles.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                  particles.end());
  if (!emitting && particles.empty()) playing = false;
}

void ParticleSystem::Update() {
  if (playing) Simulate(Time::deltaTime() * mainModule.simulationSpeed);
}

void ParticleSystem::OnPopulateMesh(VertexHelper& vh) {
  // Lets RebuildsEveryFrame ask for one more build after the last particle dies, which removes its
  // quad.
  builtCount = static_cast<int>(particles.size());
  Color tint = color();
  for (const Particle& p : particles) {
    float life = p.age / p.lifetime;
    Color c = p.color;
    if (colorModule.enabled) c = c * Color::Lerp(colorModule.start, colorModule.end, life);
    // Half the side: size 16 at factor 0.5 gives 4.
    float s = p.size * (sizeModule.enabled ? sizeModule.start + (sizeModule.end - sizeModule.start) * life : 1) / 2;
    Color32 c32(c * tint);
    UIVertex q[4] = {{{p.position.x - s, p.position.y - s, 0}, c32, {0, 0}},
                     {{p.position.x - s, p.position.y + s, 0}, c32, {0, 1}},
                     {{p.position.x + s, p.position.y + s, 0}, c32, {1, 1}},
                     {{p.position.x + s, p.position.y - s, 0}, c32, {1, 0}}};
    vh.AddUIVertexQuad(q);
  }
}
