#include "platform/render/FrameHistory.h"

#include <algorithm>

#include "platform/scene/Object.h"
#include "platform/ui/Graphic.h"

namespace platform::render {

void FrameHistory::Clear() {
  last_.Clear();
  alive_.clear();
  stable_.clear();
  index_.clear();
}

std::vector<bool> FrameHistory::MovedInOrder(const std::vector<int> &previous) const {
  std::vector<bool> moved(previous.size(), false);
  // Graphics that kept their order among the ones drawn both times need no repaint for it; the
  // longest run of last-frame indices that still ascends is the most that can stay. The others have
  // changed places with something, and a change of places can change any pixel they share.
  std::vector<std::size_t> items; // matched items in draw order
  for (std::size_t i = 0; i < previous.size(); ++i)
    if (previous[i] >= 0)
      items.push_back(i);
  if (std::is_sorted(items.begin(), items.end(),
                     [&](std::size_t a, std::size_t b) { return previous[a] < previous[b]; }))
    return moved;
  std::vector<std::size_t> tails;                       // positions in `items` ending the best runs
  std::vector<std::ptrdiff_t> before(items.size(), -1); // the run's previous element
  for (std::size_t k = 0; k < items.size(); ++k) {
    const int value = previous[items[k]];
    auto at = std::lower_bound(tails.begin(), tails.end(), value,
                               [&](std::size_t t, int v) { return previous[items[t]] < v; });
    if (at != tails.begin())
      before[k] = static_cast<std::ptrdiff_t>(*(at - 1));
    if (at == tails.end())
      tails.push_back(k);
    else
      *at = k;
  }
  std::vector<bool> kept(items.size(), false);
  for (auto k = tails.empty() ? std::ptrdiff_t(-1) : static_cast<std::ptrdiff_t>(tails.back()); k >= 0;
       k = before[static_cast<std::size_t>(k)])
    kept[static_cast<std::size_t>(k)] = true;
  for (std::size_t k = 0; k < items.size(); ++k)
    moved[items[k]] = !kept[k];
  return moved;
}

void FrameHistory::Compare(DisplayList &now, Comparison &out) const {
  auto &items = now.items();
  const auto &last = last_.items();
  out.damage.clear();
  out.previous.assign(items.size(), -1);
  out.unchanged.assign(items.size(), false);

  // Most frames draw the same graphics in the same order: try the next one first, and look up the
  // others only when that fails.
  std::vector<bool> taken(last.size(), false);
  bool indexed = false;
  std::size_t guess = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const DrawItem &item = items[i];
    int found = -1;
    if (guess < last.size() && last[guess].graphic == item.graphic && last[guess].life == item.life &&
        !taken[guess]) {
      found = static_cast<int>(guess);
    } else {
      if (!indexed) {
        index_.clear();
        for (std::size_t j = 0; j < last.size(); ++j)
          index_.emplace(last[j].graphic, static_cast<int>(j));
        indexed = true;
      }
      auto it = index_.find(item.graphic);
      if (it != index_.end() && last[static_cast<std::size_t>(it->second)].life == item.life &&
          !taken[static_cast<std::size_t>(it->second)])
        found = it->second;
    }
    if (found >= 0) {
      taken[static_cast<std::size_t>(found)] = true;
      out.previous[i] = found;
      guess = static_cast<std::size_t>(found) + 1;
    }
  }

  const std::vector<bool> moved = MovedInOrder(out.previous);
  for (std::size_t i = 0; i < items.size(); ++i) {
    DrawItem &item = items[i];
    const int j = out.previous[i];
    if (j < 0) {
      now.Bound(item);
      out.damage.push_back(item.bounds);
      continue;
    }
    const DrawItem &before = last[static_cast<std::size_t>(j)];
    if (!moved[i] && item.LooksLike(before) && now.SameClip(item.clip, last_, before.clip)) {
      item.bounds = before.bounds;
      item.bounded = true;
      out.unchanged[i] = true;
      continue;
    }
    now.Bound(item);
    out.damage.push_back(before.bounds);
    out.damage.push_back(item.bounds);
  }
  for (std::size_t j = 0; j < last.size(); ++j)
    if (!taken[j])
      out.damage.push_back(last[j].bounds);
  std::erase_if(out.damage, [](const PixelRect &r) { return r.empty(); });
}

void FrameHistory::Commit(DisplayList &now, const Comparison &compared) {
  auto &items = now.items();
  auto &last = last_.items();
  std::vector<std::shared_ptr<LifeToken>> alive(items.size());
  std::vector<int> stable(items.size(), 0);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int j = compared.previous[i];
    if (j >= 0) {
      const auto k = static_cast<std::size_t>(j);
      alive[i] = std::move(alive_[k]);
      if (compared.unchanged[i]) {
        items[i].content = std::move(last[k].content);
        stable[i] = std::min(stable_[k] + 1, 1 << 20);
        continue;
      }
    } else {
      alive[i] = items[i].graphic->life();
    }
    items[i].content = items[i].LiveContent();
  }
  std::swap(last_, now);
  now.Clear();
  alive_ = std::move(alive);
  stable_ = std::move(stable);
}

} // namespace platform::render
