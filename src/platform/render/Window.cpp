#include "platform/render/Window.h"

#include <SDL.h>

#include <cstring>
#include <tuple>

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
  // No vsync: the frame loop paces itself. SDL falls back to its software renderer on displays
  // without acceleration (Xvfb, remote X).
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) {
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
}

void Window::Present(const FrameBuffer &frame) {
  if (!renderer_)
    return;
  if (!texture_ || texture_w_ != frame.width() || texture_h_ != frame.height()) {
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
  if (SDL_UpdateTexture(texture_, nullptr, frame.data(), frame.stride()) != 0)
    return;
  frame_w_ = frame.width();
  frame_h_ = frame.height();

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
  if (!renderer_)
    return {0, 0};
  int w = 0;
  int h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0)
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
  while (SDL_PollEvent(&event))
    Translate(event, out);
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
