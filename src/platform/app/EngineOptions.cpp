// EngineOptions: the headless run of tests and benchmarks.
#include "platform/app/EngineOptions.h"

EngineOptions EngineOptions::Headless(int width, int height) {
  EngineOptions o;
  o.headless = true;
  o.fixedDt = 1.0f / 60;
  o.width = width;
  o.height = height;
  return o;
}
