#pragma once
// What the last retained frame drew, kept to find what the next one changes: graphics that appeared,
// went, moved in the draw order, or draw other pixels (moved, resized, recoloured, faded, new text or
// sprite, clipped otherwise). Graphics are known by identity, so an object destroyed and another made
// at its address never pass for one another.

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/DisplayList.h"
#include "platform/render/PixelRect.h"

namespace platform::render {

class FrameHistory {
public:
  // How `now` differs from the last frame: the device pixels whose picture changed, and for each item
  // whether it is drawn as last frame, at the same place in the draw order. Bounds of unchanged items
  // are taken over, so only what changed is laid out.
  struct Comparison {
    PixelRects damage;
    std::vector<int> previous; // the item's index in the last frame, -1 when new
    std::vector<bool> unchanged;
  };
  void Compare(DisplayList &now, Comparison &out) const;

  // Takes `now` as the last frame; `compared` is what Compare said of it.
  void Commit(DisplayList &now, const Comparison &compared);
  void Clear();

  const DisplayList &last() const { return last_; }
  // Frames in a row the last frame's item was drawn unchanged.
  int StableFrames(std::size_t index) const { return stable_[index]; }

private:
  std::vector<bool> MovedInOrder(const std::vector<int> &previous) const;

  DisplayList last_;
  std::vector<std::shared_ptr<LifeToken>> alive_; // keeps each identity from being reused
  std::vector<int> stable_;
  mutable std::unordered_map<const void *, int> index_;
};

} // namespace platform::render
