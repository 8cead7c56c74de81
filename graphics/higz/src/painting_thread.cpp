#include "painting_thread.hpp"

namespace higz {
namespace {

// Items handed over at once: few enough that painting starts early,
// enough that handing over costs little beside them.
constexpr std::size_t kBatch = 256;

}  // namespace

PaintingThread::~PaintingThread() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  work_.notify_one();
  thread_.join();
}

void PaintingThread::add(std::span<const Point> points, FlatList::What what) {
  adding_.add(points, std::move(what));
  if (adding_.size() >= kBatch) hand_over();
}

void PaintingThread::finish() {
  if (adding_.empty() && !thread_.joinable()) return;
  hand_over();
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return handed_.empty() && !painting_; });
}

void PaintingThread::hand_over() {
  if (adding_.empty()) return;
  if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  {
    std::lock_guard lock(mutex_);
    if (handed_.empty()) {
      handed_.swap(adding_);
    } else {
      handed_.append(adding_);
    }
  }
  adding_.clear();
  work_.notify_one();
}

void PaintingThread::run() {
  FlatList batch;
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return stop_ || !handed_.empty(); });
    if (handed_.empty()) return;
    batch.swap(handed_);
    painting_ = true;
    lock.unlock();
    paint_(batch);
    batch.clear();
    lock.lock();
    painting_ = false;
    if (handed_.empty()) done_.notify_all();
  }
}

}  // namespace higz
