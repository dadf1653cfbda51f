#pragma once
// Which OpenGL a window would get, asked before the window is made: a software OpenGL (Mesa's
// llvmpipe under Xvfb or on remote X) costs far more to present through than SDL's own window
// surface does.

#include <optional>
#include <string>
#include <string_view>

namespace platform::render {

// Whether an OpenGL renderer string names a software rasteriser (llvmpipe, softpipe, swrast, Mesa's
// "Software Rasterizer").
bool IsSoftwareOpenGl(std::string_view renderer);

// Whether the machine has no device an OpenGL could render on in hardware (no DRM, NVIDIA or WSL
// GPU node): any OpenGL there is then a software one, and there is nothing to ask.
bool NoGpuDevice();

// The renderer string of the OpenGL context SDL would make on the display; none when there is no
// OpenGL there. Loading an OpenGL driver costs tens of megabytes that stay mapped, so the question
// is asked in a short-lived child process while this process has not started SDL's video; once it
// has, the child could not share its display connection and the question is asked here.
std::optional<std::string> ProbeOpenGlRenderer();

} // namespace platform::render
