/*
 * Copies a window's pixels from the X server into a PNG through cairo, and reads single pixels
 * back from a PNG. Each call opens and releases its own display connection or image, so the calls
 * share no state.
 */
#include "app/XDisplayShot.h"

#include <cairo-xlib.h>
#include <cairo.h>
#include <X11/Xlib.h>

namespace x_display {

bool WriteWindowPng(unsigned long id, const std::string &path, std::string *error) {
  Display *display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    *error = "cannot open the display";
    return false;
  }
  XWindowAttributes attributes{};
  bool ok = XGetWindowAttributes(display, id, &attributes) != 0;
  if (!ok) {
    *error = "no such window";
  } else {
    cairo_surface_t *surface =
        cairo_xlib_surface_create(display, id, attributes.visual, attributes.width, attributes.height);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    // Must go before XCloseDisplay, because the surface still uses that connection.
    cairo_surface_destroy(surface);
    ok = status == CAIRO_STATUS_SUCCESS;
    if (!ok)
      *error = cairo_status_to_string(status);
  }
  XCloseDisplay(display);
  return ok;
}

std::uint32_t PixelOfPng(const std::string &path, int x, int y) {
  cairo_surface_t *image = cairo_image_surface_create_from_png(path.c_str());
  std::uint32_t pixel = 0;
  if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS && x >= 0 && y >= 0 &&
      x < cairo_image_surface_get_width(image) && y < cairo_image_surface_get_height(image)) {
    cairo_surface_flush(image);
    // The stride counts bytes, so the row is found before the cast to pixels: with a stride of
    // 5120, row 700 starts at byte 3584000.
    const unsigned char *row = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
    pixel = reinterpret_cast<const std::uint32_t *>(row)[x];
  }
  cairo_surface_destroy(image);
  return pixel;
}

} // namespace x_display
