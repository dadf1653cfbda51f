#pragma once
// A desktop window that shows finished frames, scaled to fit and letterboxed, and reports input
// in frame-buffer coordinates.

#include "platform/render/FrameBuffer.h"
#include "platform/render/InputEvent.h"
#include "platform/render/Letterbox.h"
#include "platform/render/PixelRect.h"

#include <string>
#include <utility>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace platform::render {

class Window {
public:
  Window() = default;
  ~Window();
  Window(const Window &) = delete;
  Window &operator=(const Window &) = delete;

  // Returns false with a message when there is no display (none can be opened, or SDL would fall
  // back to its offscreen or dummy driver), the size is not positive, or the window is already open.
  bool Open(const std::string &title, int w, int h, std::string *error);
  bool IsOpen() const { return window_ != nullptr; }
  void Close();

  // Shows the frame; does nothing while closed.
  void Present(const FrameBuffer &frame);
  // Shows what changed since the frame last shown: only those pixels where the window can, nothing
  // for no change, and the whole frame when the window was uncovered or resized or the frame is new.
  void Present(const FrameBuffer &frame, const PixelRects &changed);
  // Whether frames are copied into SDL's window surface (where the only OpenGL is a software one, or
  // there is none) rather than drawn by an SDL renderer.
  bool PresentsThroughSurface() const { return surface_mode_; }
  // Appends what happened since the last call; nothing while closed.
  void PollEvents(std::vector<InputEvent> &out);
  // The window's size in screen pixels (larger than its logical size on high-DPI screens);
  // (0, 0) while closed.
  std::pair<int, int> DrawableSize() const;
  // For what this class does not wrap (icon, fullscreen); null while closed.
  SDL_Window *native() const { return window_; }

private:
  Letterbox CurrentLetterbox() const;
  std::pair<float, float> ToFrame(int window_x, int window_y) const;
  void Translate(const SDL_Event &event, std::vector<InputEvent> &out) const;
  void PresentToSurface(const FrameBuffer &frame, const PixelRects *changed);
  void PresentWithRenderer(const FrameBuffer &frame, const PixelRects *changed);

  bool video_started_ = false;
  SDL_Window *window_ = nullptr;
  SDL_Renderer *renderer_ = nullptr;
  SDL_Texture *texture_ = nullptr;
  int texture_w_ = 0;
  int texture_h_ = 0;
  // Size of the frame last shown, which pointer positions are mapped into.
  int frame_w_ = 0;
  int frame_h_ = 0;
  bool surface_mode_ = false;
  // The window shows nothing of the frame to keep (new, uncovered or resized).
  bool needs_full_ = true;
};

} // namespace platform::render
