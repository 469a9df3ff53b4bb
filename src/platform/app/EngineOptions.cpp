// EngineOptions: command-line parsing.
#include "platform/app/EngineOptions.h"

#include <cstdlib>
#include <stdexcept>

EngineOptions EngineOptions::Headless(int width, int height) {
  EngineOptions o;
  o.headless = true;
  o.fixedDt = 1.0f / 60;
  o.width = width;
  o.height = height;
  return o;
}

EngineOptions EngineOptions::Parse(int argc, char** argv) {
  EngineOptions o;
  auto value = [&](int& i, const std::string& name) -> std::string {
    if (i + 1 >= argc) throw std::runtime_error(name + " needs a value");
    return argv[++i];
  };
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fixed-dt") {
      std::string v = value(i, a);
      char* end = nullptr;
      o.fixedDt = std::strtof(v.c_str(), &end);
      if (!end || *end || o.fixedDt <= 0 || o.fixedDt > 1) throw std::runtime_error("--fixed-dt needs seconds between 0 and 1");
    } else if (a == "--seed") {
      std::string v = value(i, a);
      char* end = nullptr;
      unsigned long s = std::strtoul(v.c_str(), &end, 10);
      if (!end || *end) throw std::runtime_error("--seed needs a whole number");
      o.seed = static_cast<unsigned>(s);
      o.hasSeed = true;
    } else if (a == "--data-dir") {
      o.dataDir = value(i, a);
    } else if (a == "--size") {
      std::string v = value(i, a);
      int w = 0, h = 0;
      char x = 0;
      if (std::sscanf(v.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w < 16 || h < 16 || w > 8192 ||
          h > 8192)
        throw std::runtime_error("--size needs WIDTHxHEIGHT, for example 1080x1920");
      o.width = w;
      o.height = h;
    } else if (a == "--script") {
      o.scriptPath = value(i, a);
    }
  }
  if (o.headless && o.fixedDt == 0) o.fixedDt = 1.0f / 60;
  return o;
}
