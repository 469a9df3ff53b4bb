// ParticleSystem: a small 2D particle system drawn inside the canvas as one textured quad per
// particle (in the object's local space, canvas units). Modules in the engine's manner:
//   main:       duration, loop, start lifetime / speed / size ranges, start colour, gravity (canvas
//               units per second squared), maxParticles, playOnAwake, simulationSpeed
//   emission:   rate over time and bursts
//   shape:      Rectangle (scale.x x scale.y), Circle (radius scale.x / 2) or Point, centred at
//               position; particles leave in a direction within randomDirectionAngle around direction
//   colorOverLifetime / sizeOverLifetime: linear from start to end over each particle's life
// particleCount is the number of live particles. The particle store is reserved up front: a running
// system allocates nothing per frame. Seeded from the run's --seed when there is one.
#pragma once

#include <random>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Graphic.h"

enum class ParticleShapeType { Rectangle, Circle, Point };

class ParticleSystem : public Graphic {
 public:
  struct MainModule {
    float duration = 5;
    bool loop = true;
    float startLifetimeMin = 1, startLifetimeMax = 1;
    float startSpeedMin = 100, startSpeedMax = 100;
    float startSizeMin = 16, startSizeMax = 16;
    Color startColor = Color::white();
    Vector2 gravity{0, 0};
    int maxParticles = 300;
    bool playOnAwake = true;
    float simulationSpeed = 1;
  };
  struct Burst {
    float time = 0;
    int count = 10;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;
    std::vector<Burst> bursts;
  };
  struct ShapeModule {
    ParticleShapeType shapeType = ParticleShapeType::Rectangle;
    Vector3 position{0, 0, 0};
    Vector3 scale{1, 1, 1};
    float direction = 90;               // degrees, 90 = up
    float randomDirectionAngle = 360;   // spread around direction, degrees
  };
  struct ColorOverLifetimeModule {
    bool enabled = false;
    Color start = Color::white();
    Color end{1, 1, 1, 0};
  };
  struct SizeOverLifetimeModule {
    bool enabled = false;
    float start = 1, end = 0;
  };
  struct Particle {
    Vector2 position, velocity;
    float age, lifetime, size;
    Color color;
  };

  ParticleSystem();
  ParticleSystem(const ParticleSystem& other);

  MainModule& main() { return mainModule; }
  EmissionModule& emission() { return emissionModule; }
  ShapeModule& shape() { return shapeModule; }
  ColorOverLifetimeModule& colorOverLifetime() { return colorModule; }
  SizeOverLifetimeModule& sizeOverLifetime() { return sizeModule; }
  Texture* texture() const { return tex; }
  void SetTexture(Texture* t) { tex = t; }
  Texture* mainTexture() const override;

  void Play();
  // Stops emitting; live particles finish their lives (withChildren is accepted for the engine's form).
  void Stop(bool withChildren = true);
  void Clear();
  void Emit(int count);
  bool isPlaying() const { return playing; }
  bool isEmitting() const { return emitting; }
  int particleCount() const { return static_cast<int>(particles.size()); }
  float time() const { return t; }
  const std::vector<Particle>& Particles() const { return particles; }
  void SetRandomSeed(unsigned seed) { rng.seed(seed); }
  // Advances the simulation by dt seconds (Update does this with the frame's delta).
  void Simulate(float dt);

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;
  bool RebuildsEveryFrame() const override { return !particles.empty() || builtCount > 0; }

 private:
  float Range(float a, float b);
  void Spawn();

  MainModule mainModule;
  EmissionModule emissionModule;
  ShapeModule shapeModule;
  ColorOverLifetimeModule colorModule;
  SizeOverLifetimeModule sizeModule;
  Texture* tex = nullptr;
  mutable Texture* defaultTexture = nullptr;  // the soft dot, looked up once
  std::vector<Particle> particles;
  std::mt19937 rng;
  bool playing = false, emitting = false;
  float t = 0, emitDebt = 0;
  int builtCount = 0;
};
