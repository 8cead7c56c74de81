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
  if (adding_.size() % kBatch == 0) offer();
}

void PaintingThread::finish() {
  if (adding_.empty() && !thread_.joinable()) return;
  std::unique_lock lock(mutex_);
  if (!adding_.empty()) {
    start();
    done_.wait(lock, [this] { return handed_.empty(); });
    handed_.swap(adding_);
    work_.notify_one();
  }
  done_.wait(lock, [this] { return handed_.empty() && !painting_; });
}

// Hands what has gathered over if the thread has taken the last batch;
// otherwise it gathers on into a larger one.
void PaintingThread::offer() {
  std::unique_lock lock(mutex_);
  if (!handed_.empty()) return;
  start();
  handed_.swap(adding_);
  lock.unlock();
  work_.notify_one();
}

void PaintingThread::start() {
  if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
}

void PaintingThread::run() {
  FlatList batch;
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return stop_ || !handed_.empty(); });
    if (handed_.empty()) return;
    batch.swap(handed_);
    painting_ = true;
    done_.notify_all();  // room for the next batch
    lock.unlock();
    paint_(batch);
    batch.clear();
    lock.lock();
    painting_ = false;
    done_.notify_all();
  }
}

}  // namespace higz
