/*
 * Owns a Cairo image surface and the context that draws on it, and reads the pixels back or saves
 * them as a PNG. Drawing goes through context(), and the readers flush the surface before they
 * touch its memory. WritePng streams into a temporary file through WriteToFd and renames it only
 * once the data is written, synced and closed.
 */
#include "platform/render/FrameBuffer.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "platform/store/AtomicFile.h"

namespace platform::render {

namespace {

void SetError(std::string *error, const std::string &message) {
  if (error)
    *error = message;
}

struct PngSink {
  int fd;
  int saved_errno = 0;
};

cairo_status_t WriteToFd(void *closure, const unsigned char *data, unsigned int length) {
  auto *sink = static_cast<PngSink *>(closure);
  while (length > 0) {
    // A write may take only part of the data, so the loop goes on from where it stopped; an
    // interrupted call is simply repeated.
    ssize_t n = ::write(sink->fd, data, length);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      // Kept here because Cairo reports only a general write error, and errno may change before
      // WritePng builds its message.
      sink->saved_errno = errno;
      return CAIRO_STATUS_WRITE_ERROR;
    }
    data += n;
    length -= static_cast<unsigned int>(n);
  }
  return CAIRO_STATUS_SUCCESS;
}

} // namespace

FrameBuffer::FrameBuffer(int width, int height) : width_(width), height_(height) {
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    throw std::invalid_argument("frame buffer size " + std::to_string(width) + "x" + std::to_string(height) +
                                " is outside 1.." + std::to_string(kMaxSide));
  }
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    std::string why = cairo_status_to_string(cairo_surface_status(surface_));
    // The destructor does not run when a constructor throws, so the surface is released by hand.
    cairo_surface_destroy(surface_);
    throw std::runtime_error("cannot create frame buffer: " + why);
  }
  cr_ = cairo_create(surface_);
}

FrameBuffer::~FrameBuffer() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

// A replacement context starts with default state and the old pointer is dead, so callers should
// fetch the context anew rather than keep it.
cairo_t *FrameBuffer::context() {
  if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
    cairo_destroy(cr_);
    cr_ = cairo_create(surface_);
  }
  return cr_;
}

const unsigned char *FrameBuffer::data() const {
  cairo_surface_flush(surface_);
  return cairo_image_surface_get_data(surface_);
}

int FrameBuffer::stride() const { return cairo_image_surface_get_stride(surface_); }

void FrameBuffer::Clear(uint32_t argb) {
  cairo_t *cr = context();
  // Painted by Cairo itself so cleared pixels match drawn ones to the bit.
  cairo_save(cr);
  cairo_reset_clip(cr);
  // SOURCE replaces pixels instead of blending over them, so a transparent colour really clears.
  // 0x80FF0000 is passed as red 1.0 at alpha 128/255 and stored premultiplied, as about
  // 0x80800000.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                        (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
  cairo_paint(cr);
  cairo_restore(cr);
}

bool FrameBuffer::WritePng(const std::string &path, std::string *error) const {
  if (path.empty()) {
    SetError(error, "cannot write PNG: no file name given");
    return false;
  }
  // The rename below would replace a link, a FIFO or a device node with the picture.
  if (auto refused = RefusedTarget(path); !refused.empty()) {
    SetError(error, "cannot write PNG '" + path + "': it " + refused);
    return false;
  }
  // Unique per process and call, so two writers of the same file never share a temporary.
  static std::atomic<unsigned> counter{0};
  const std::string temp =
      path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));

  // O_EXCL makes the open fail if the temporary name already exists, rather than write into that
  // file.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    SetError(error, "cannot write PNG '" + path + "': " + std::strerror(errno));
    return false;
  }

  // Closes the file if still open, removes the temporary and reports. `why` is built by the caller
  // first, before close or unlink can change errno.
  auto fail = [&](const std::string &why) {
    if (fd >= 0)
      ::close(fd);
    ::unlink(temp.c_str());
    SetError(error, "cannot write PNG '" + path + "': " + why);
    return false;
  };

  cairo_surface_flush(surface_);
  PngSink sink{fd};
  cairo_status_t status = cairo_surface_write_to_png_stream(surface_, WriteToFd, &sink);
  if (status != CAIRO_STATUS_SUCCESS) {
    return fail(sink.saved_errno ? std::strerror(sink.saved_errno) : cairo_status_to_string(status));
  }
  // Synced before the rename, so that after a crash the final name does not stand for data that
  // never reached the disk.
  if (::fsync(fd) != 0)
    return fail(std::strerror(errno));
  int closed = ::close(fd);
  // Even a failed close must not be repeated; -1 stops `fail` from doing so.
  fd = -1;
  if (closed != 0)
    return fail(std::strerror(errno));
  if (std::rename(temp.c_str(), path.c_str()) != 0)
    return fail(std::strerror(errno));
  return true;
}

uint32_t FrameBuffer::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    throw std::out_of_range("pixel (" + std::to_string(x) + "," + std::to_string(y) + ") is outside " +
                            std::to_string(width_) + "x" + std::to_string(height_));
  }
  // The stride is in bytes, so the row is found on the byte pointer, and only then does x count
  // 4-byte pixels. With a stride of 400, row 2 starts at byte 800.
  const unsigned char *row = data() + static_cast<size_t>(y) * stride();
  return reinterpret_cast<const uint32_t *>(row)[x];
}

} // namespace platform::render
