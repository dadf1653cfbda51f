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
    cairo_surface_destroy(surface);
    ok = status == CAIRO_STATUS_SUCCESS;
    if (!ok)
      *error = cairo_status_to_string(status);
  }
  XCloseDisplay(display);
  return ok;
}

} // namespace x_display
