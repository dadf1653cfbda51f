/*
 * Fades an image by multiplying its alpha by 0.99 at each Update until the deadline set in Start.
 */
#include "social/Chat_FadingImage.h"

#include "platform/core/Time.h"
#include "platform/ui/Image.h"

void Chat_FadingImage::Start() { until_ = platform::Time::time() + TimeToDisappear; }

void Chat_FadingImage::Update() {
  if (image != nullptr && platform::Time::time() < until_)
    image->color.a += (0.0f - image->color.a) * 0.01f;
}
