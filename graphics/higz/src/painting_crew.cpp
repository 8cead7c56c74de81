/*
 * Gathers drawn items and hands each batch of kBatch items to a shared, ordered list of batches.
 * Every member thread paints every batch in order and keeps its own count in painted_. Threads
 * start on the first hand-over, and finish waits until every count equals the number of batches.
 * Because batches stay in the list, paint_again only resets the counts, and forget recycles the
 * emptied batches into spare_.
 */
#include "painting_crew.hpp"

#include <algorithm>

namespace higz {
namespace {

// Items handed over at once: few enough that painting starts early,
// enough that handing over costs little beside them.
constexpr std::size_t kBatch = 256;

}  // namespace

PaintingCrew::PaintingCrew(int members, std::function<void(int, const FlatList&)> paint)
    : paint_(std::move(paint)), painted_(static_cast<std::size_t>(std::max(members, 1)), 0) {}

PaintingCrew::~PaintingCrew() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  work_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void PaintingCrew::add(std::span<const Point> points, FlatList::What what) {
  adding_.add(points, std::move(what));
  if (adding_.size() >= kBatch) hand_over();
}

void PaintingCrew::hand_over() {
  if (adding_.empty()) return;
  if (threads_.empty()) {
    for (int m = 0; m < members(); ++m) threads_.emplace_back([this, m] { run(m); });
  }
  {
    std::lock_guard lock(mutex_);
    std::shared_ptr<FlatList> batch;
    if (spare_.empty()) {
      batch = std::make_shared<FlatList>();
    } else {
      batch = std::move(spare_.back());
      spare_.pop_back();
    }
    batch->swap(adding_);
    batches_.push_back(std::move(batch));
  }
  work_.notify_all();
}

void PaintingCrew::finish() {
  hand_over();
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] {
    return std::all_of(painted_.begin(), painted_.end(), [this](std::size_t n) { return n == batches_.size(); });
  });
}

void PaintingCrew::paint_again() {
  finish();
  {
    std::lock_guard lock(mutex_);
    std::fill(painted_.begin(), painted_.end(), 0);
  }
  work_.notify_all();
}

void PaintingCrew::forget() {
  finish();
  std::lock_guard lock(mutex_);
  for (std::shared_ptr<FlatList>& batch : batches_) {
    batch->clear();
    spare_.push_back(std::move(batch));
  }
  batches_.clear();
  std::fill(painted_.begin(), painted_.end(), 0);
}

void PaintingCrew::run(int member) {
  std::size_t& painted = painted_[static_cast<std::size_t>(member)];
  std::unique_lock lock(mutex_);
  for (;;) {
    // If stopped with batches left, the member keeps painting; it returns only when it is caught
    // up, so destruction paints everything already handed over.
    work_.wait(lock, [&] { return stop_ || painted < batches_.size(); });
    if (painted == batches_.size()) return;
    {
      const std::shared_ptr<const FlatList> batch = batches_[painted];
      // The lock is released while painting so other work can proceed; the shared_ptr copy keeps
      // the batch alive even if batches_ grows meanwhile.
      lock.unlock();
      paint_(member, *batch);
    }
    lock.lock();
    if (++painted == batches_.size()) done_.notify_all();
  }
}

}  // namespace higz
