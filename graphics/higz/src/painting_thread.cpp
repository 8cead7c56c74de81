#include "painting_thread.hpp"

#include <iterator>

namespace higz {

PaintingThread::PaintingThread(std::function<void(DisplayList&)> paint)
    : paint_(std::move(paint)), thread_([this] { run(); }) {}

PaintingThread::~PaintingThread() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  work_.notify_one();
  thread_.join();
}

void PaintingThread::hand_over(DisplayList& batch) {
  if (batch.empty()) return;
  {
    std::lock_guard lock(mutex_);
    if (handed_.empty()) {
      handed_.swap(batch);
    } else {
      handed_.insert(handed_.end(), std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()));
    }
  }
  batch.clear();
  work_.notify_one();
}

void PaintingThread::settle() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return handed_.empty() && !busy_; });
}

void PaintingThread::run() {
  DisplayList batch;
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return stop_ || !handed_.empty(); });
    if (handed_.empty()) return;
    batch.swap(handed_);
    busy_ = true;
    lock.unlock();
    paint_(batch);
    batch.clear();
    lock.lock();
    busy_ = false;
    if (handed_.empty()) done_.notify_all();
  }
}

}  // namespace higz
