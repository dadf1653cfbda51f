#include "platform/render/Window.h"

#include <SDL.h>

#include <cstring>
#include <optional>
#include <tuple>

#include "platform/render/OpenGlProbe.h"

namespace platform::render {

namespace {

void SetError(std::string *error, const std::string &message) {
  if (error)
    *error = message;
}

// Without a display SDL falls back to drivers that show nothing, and a window there would run unseen
// until killed: those are no display. Empty when the driver shows windows.
std::string DriverShowsNothing() {
  const char *driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr)
    return "no video driver is running";
  if (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)
    return std::string("no display was found (SDL's video driver is \"") + driver +
           "\", which shows nothing)";
  return {};
}

// Whether the display's OpenGL is a software one or missing, once a window has opened on it.
std::optional<bool> &SoftwareOpenGlFound() {
  static std::optional<bool> found;
  return found;
}

// A renderer named in SDL_RENDER_DRIVER is used as named.
bool RendererNamed() {
  const char *named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return named && *named;
}

bool SoftwareOrNoOpenGl() {
  if (SoftwareOpenGlFound())
    return *SoftwareOpenGlFound();
  if (NoGpuDevice())
    return true;
  const auto renderer = ProbeOpenGlRenderer();
  return !renderer || IsSoftwareOpenGl(*renderer);
}

// Cairo's ARGB32 is a native-endian 32-bit word, which SDL calls ARGB8888; its window surfaces are
// usually that or the same without alpha.
bool SameLayoutAsFrame(Uint32 format) {
  return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
}

} // namespace

Window::~Window() {
  Close();
  if (video_started_)
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Open(const std::string &title, int w, int h, std::string *error) {
  if (window_) {
    SetError(error, "window is already open");
    return false;
  }
  if (w <= 0 || h <= 0) {
    SetError(error, "window size " + std::to_string(w) + "x" + std::to_string(h) + " is not positive");
    return false;
  }
  // Asked before video starts here, so that the question can go to a child process of its own.
  const bool named = RendererNamed();
  const bool through_surface = !named && SoftwareOrNoOpenGl();

  if (!video_started_) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      SetError(error, std::string("cannot start video (no display?): ") + SDL_GetError());
      return false;
    }
    video_started_ = true;
  }
  if (const std::string nothing = DriverShowsNothing(); !nothing.empty()) {
    SetError(error, nothing);
    return false;
  }
  // Smooths the frame when the window is scaled away from its size.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    SetError(error, std::string("cannot create window: ") + SDL_GetError());
    return false;
  }
  // Where the only OpenGL is a software one (Xvfb, remote X, no GPU driver), or there is none, the
  // frame is copied into SDL's window surface: a fraction of the time and memory that drawing it with
  // a software OpenGL costs. A GPU keeps SDL's accelerated renderer. No vsync: the loop paces itself.
  if (!named)
    SoftwareOpenGlFound() = through_surface;
  if (through_surface) {
    // Else SDL would build the window surface on an OpenGL texture where it finds OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    surface_mode_ = SDL_GetWindowSurface(window_) != nullptr;
  }
  if (!surface_mode_)
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!surface_mode_ && !renderer_) {
    SetError(error, std::string("cannot create renderer: ") + SDL_GetError());
    Close();
    return false;
  }
  frame_w_ = w;
  frame_h_ = h;
  return true;
}

void Window::Close() {
  if (texture_)
    SDL_DestroyTexture(texture_);
  if (renderer_)
    SDL_DestroyRenderer(renderer_);
  if (window_)
    SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  texture_w_ = texture_h_ = 0;
  frame_w_ = frame_h_ = 0;
  surface_mode_ = false;
  needs_full_ = true;
}

void Window::Present(const FrameBuffer &frame) {
  if (surface_mode_)
    PresentToSurface(frame, nullptr);
  else if (renderer_)
    PresentWithRenderer(frame, nullptr);
}

void Window::Present(const FrameBuffer &frame, const PixelRects &changed) {
  if (surface_mode_)
    PresentToSurface(frame, &changed);
  else if (renderer_)
    PresentWithRenderer(frame, &changed);
}

void Window::PresentToSurface(const FrameBuffer &frame, const PixelRects *changed) {
  SDL_Surface *surface = SDL_GetWindowSurface(window_); // made anew by SDL after a resize
  if (!surface)
    return;
  const int w = frame.width(), h = frame.height();
  const bool whole = !changed || needs_full_ || frame_w_ != w || frame_h_ != h;
  if (!whole && changed->empty())
    return;
  frame_w_ = w;
  frame_h_ = h;
  const Uint32 format = surface->format->format;
  const Uint32 layout = SameLayoutAsFrame(format) ? format : Uint32(SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface *source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char *>(frame.data()), w, h,
                                                           32, frame.stride(), layout);
  if (!source)
    return;
  // The frame covers its whole rectangle, so its alpha must not blend with what the window shows.
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  if (surface->w == w && surface->h == h) {
    std::vector<SDL_Rect> rects;
    if (whole)
      rects.push_back({0, 0, w, h});
    else
      for (const PixelRect &r : *changed)
        if (const PixelRect in = r.Intersection({0, 0, w, h}); !in.empty())
          rects.push_back({in.x0, in.y0, in.width(), in.height()});
    for (SDL_Rect &r : rects) {
      SDL_Rect to = r;
      SDL_BlitSurface(source, &r, surface, &to);
    }
    if (!rects.empty())
      SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  } else {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    const Letterbox box = Letterbox::Fit(w, h, surface->w, surface->h);
    if (!box.empty()) {
      SDL_Rect target{box.x, box.y, box.w, box.h};
      // Smoothed like the renderer's scaling where the layouts allow, else the nearest pixel.
      if (!SameLayoutAsFrame(format) || SDL_SoftStretchLinear(source, nullptr, surface, &target) != 0)
        SDL_BlitScaled(source, nullptr, surface, &target);
    }
    SDL_UpdateWindowSurface(window_);
  }
  SDL_FreeSurface(source);
  needs_full_ = false;
}

void Window::PresentWithRenderer(const FrameBuffer &frame, const PixelRects *changed) {
  bool whole = !changed || needs_full_ || frame_w_ != frame.width() || frame_h_ != frame.height();
  if (!texture_ || texture_w_ != frame.width() || texture_h_ != frame.height()) {
    whole = true;
    if (texture_)
      SDL_DestroyTexture(texture_);
    // Cairo's ARGB32 is a native-endian 32-bit word, which is what SDL calls ARGB8888.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 frame.width(), frame.height());
    if (!texture_) {
      texture_w_ = texture_h_ = 0;
      return;
    }
    // The frame covers its whole rectangle, so its alpha must not blend with the bars.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    texture_w_ = frame.width();
    texture_h_ = frame.height();
  }
  if (!whole && changed->empty())
    return;
  if (whole) {
    if (SDL_UpdateTexture(texture_, nullptr, frame.data(), frame.stride()) != 0)
      return;
  } else {
    for (const PixelRect &r : *changed) {
      const PixelRect in = r.Intersection({0, 0, frame.width(), frame.height()});
      if (in.empty())
        continue;
      const SDL_Rect rect{in.x0, in.y0, in.width(), in.height()};
      const unsigned char *from = frame.data() + static_cast<std::size_t>(in.y0) * frame.stride() + in.x0 * 4;
      if (SDL_UpdateTexture(texture_, &rect, from, frame.stride()) != 0)
        return;
    }
  }
  frame_w_ = frame.width();
  frame_h_ = frame.height();
  needs_full_ = false;

  const Letterbox box = CurrentLetterbox();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (!box.empty()) {
    const SDL_Rect target{box.x, box.y, box.w, box.h};
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  }
  SDL_RenderPresent(renderer_);
}

std::pair<int, int> Window::DrawableSize() const {
  int w = 0;
  int h = 0;
  if (surface_mode_)
    SDL_GetWindowSizeInPixels(window_, &w, &h);
  else if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0)
    return {0, 0};
  return {w, h};
}

Letterbox Window::CurrentLetterbox() const {
  auto [w, h] = DrawableSize();
  return Letterbox::Fit(frame_w_, frame_h_, w, h);
}

std::pair<float, float> Window::ToFrame(int window_x, int window_y) const {
  // SDL reports the pointer in window points, which differ from drawable pixels on high-DPI screens.
  int points_w = 0;
  int points_h = 0;
  SDL_GetWindowSize(window_, &points_w, &points_h);
  auto [pixels_w, pixels_h] = DrawableSize();
  const float sx = points_w > 0 ? static_cast<float>(pixels_w) / points_w : 1.0f;
  const float sy = points_h > 0 ? static_cast<float>(pixels_h) / points_h : 1.0f;
  return CurrentLetterbox().ToFrame(window_x * sx, window_y * sy);
}

void Window::PollEvents(std::vector<InputEvent> &out) {
  if (!window_)
    return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // What the window showed may be gone.
    if (event.type == SDL_WINDOWEVENT &&
        (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
         event.window.event == SDL_WINDOWEVENT_RESTORED ||
         event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
      needs_full_ = true;
    Translate(event, out);
  }
}

void Window::Translate(const SDL_Event &event, std::vector<InputEvent> &out) const {
  InputEvent in;
  switch (event.type) {
  case SDL_QUIT:
    in.kind = InputEvent::Quit;
    break;
  case SDL_WINDOWEVENT:
    if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
      in.kind = InputEvent::Quit;
    } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      in.kind = InputEvent::Resized;
      auto [w, h] = DrawableSize();
      in.x = static_cast<float>(w);
      in.y = static_cast<float>(h);
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
      in.kind = InputEvent::FocusGained;
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
      in.kind = InputEvent::FocusLost;
    } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
      in.kind = InputEvent::Minimized;
    } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
      // Also after a maximised window is restored; the event system resumes only what was paused.
      in.kind = InputEvent::Restored;
    } else {
      return;
    }
    break;
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP:
    in.kind = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::PointerDown : InputEvent::PointerUp;
    in.button = event.button.button;
    std::tie(in.x, in.y) = ToFrame(event.button.x, event.button.y);
    break;
  case SDL_MOUSEMOTION:
    in.kind = InputEvent::PointerMove;
    std::tie(in.x, in.y) = ToFrame(event.motion.x, event.motion.y);
    break;
  case SDL_MOUSEWHEEL: {
    in.kind = InputEvent::Wheel;
    const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    in.dx = event.wheel.preciseX * flip;
    in.dy = event.wheel.preciseY * flip;
    std::tie(in.x, in.y) = ToFrame(event.wheel.mouseX, event.wheel.mouseY);
    break;
  }
  case SDL_KEYDOWN:
  case SDL_KEYUP:
    in.kind = event.type == SDL_KEYDOWN ? InputEvent::KeyDown : InputEvent::KeyUp;
    in.key = event.key.keysym.sym;
    if (event.key.keysym.mod & KMOD_SHIFT)
      in.modifiers |= InputEvent::ModShift;
    if (event.key.keysym.mod & KMOD_CTRL)
      in.modifiers |= InputEvent::ModCtrl;
    if (event.key.keysym.mod & KMOD_ALT)
      in.modifiers |= InputEvent::ModAlt;
    if (event.key.keysym.mod & KMOD_GUI)
      in.modifiers |= InputEvent::ModGui;
    break;
  case SDL_TEXTINPUT:
    in.kind = InputEvent::TextInput;
    in.text = event.text.text;
    break;
  default:
    return;
  }
  out.push_back(std::move(in));
}

} // namespace platform::render
