// FrameDriver: something that drives the program from outside, frame by frame (scripted runs). The
// frame loop asks it for the frame's events first and tells it when the frame is done.
#pragma once

#include <vector>

#include "platform/backends/InputEvent.h"

class Engine;

class FrameDriver {
 public:
  virtual ~FrameDriver() = default;
  // Appends this frame's events; false ends the run.
  virtual bool BeginFrame(Engine& engine, std::vector<InputEvent>& events) = 0;
  // After drawing and presenting.
  virtual void EndFrame(Engine& engine) = 0;
  // Process exit status when the driver ended the run.
  virtual int exitCode() const = 0;
};
