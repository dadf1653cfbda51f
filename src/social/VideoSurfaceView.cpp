/*
 * Connects a picture to one user's video surface and copies newer frames into it on each Update.
 * SetForUser picks the surface, SetEnable gates the copying, and onVideoSize reports changes of
 * shape.
 */
#include "social/VideoSurfaceView.h"

void VideoSurfaceView::SetForUser(IVideoSurfaceSource *source, std::uint32_t uid, bool local) {
  // Must run while surface_ is still the former one, so that one is switched off before being
  // replaced.
  SetEnable(false);
  uid_ = uid;
  local_ = local;
  seen_ = 0;
  // Zero sizes make the new user's first accepted frame report its size, even if it equals the
  // former user's.
  width_ = height_ = 0;
  surface_ = source != nullptr ? source->OpenSurface(uid, local) : nullptr;
  if (picture != nullptr) {
    picture->ClearPixels();
    picture->flipHorizontal = local;
  }
}

void VideoSurfaceView::SetEnable(bool on) {
  if (surface_ != nullptr && surface_->IsEnabled() != on)
    surface_->SetEnable(on);
  // A stopped picture does not linger as a frozen frame.
  if (!on && picture != nullptr)
    picture->ClearPixels();
}

void VideoSurfaceView::Update() {
  if (surface_ == nullptr || picture == nullptr || !surface_->IsEnabled())
    return;
  if (const VideoFrame *frame = surface_->FrameAfter(seen_)) {
    // Marked as seen even if the picture refuses the pixels, so the same frame is not tried again.
    seen_ = frame->number;
    if (picture->SetPixels(frame->width, frame->height, frame->rgba) &&
        (frame->width != width_ || frame->height != height_)) {
      width_ = frame->width;
      height_ = frame->height;
      if (onVideoSize)
        onVideoSize(width_, height_);
    }
  }
}
