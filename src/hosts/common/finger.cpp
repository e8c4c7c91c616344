#include "hosts/common/finger.h"

namespace vostrel {
namespace {

// Four taps. More than that were drummed on a frozen screen, and are not meant any more.
constexpr std::size_t kMostWaiting = 8;

}  // namespace

void Finger::press(int id, Position point) {
  if (holder_ || !view_.on_picture(point) || waiting_.size() >= kMostWaiting) return;
  holder_ = id;
  latest_ = view_.to_picture(point);
  waiting_.push_back({true, latest_});
}

void Finger::move(int id, Position point) {
  if (holder_ != id) return;
  latest_ = view_.to_picture(point);
  if (!view_.on_surface(point)) let_go();
}

void Finger::release(int id, Position point) {
  move(id, point);
  cancel(id);
}

void Finger::cancel(int id) {
  if (holder_ == id) let_go();
}

void Finger::let_go() {
  if (!holder_) return;
  holder_.reset();
  waiting_.push_back({false, latest_});
}

void Finger::next_frame() {
  if (waiting_.empty()) {
    seen_.position = latest_;
    return;
  }
  seen_ = waiting_.front();
  waiting_.pop_front();
}

}  // namespace vostrel
