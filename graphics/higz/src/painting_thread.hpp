#pragma once
// Paints primitives on a thread of its own, so that the program goes on
// describing the picture (and writing the metafile) meanwhile. Primitives
// are handed over in batches, in order; settle() waits until all of them
// are painted, after which the caller may touch what the paint call uses.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "higz/primitives.hpp"

namespace higz {

class PaintingThread {
 public:
  // `paint` runs on the thread, one batch at a time, and may empty it.
  explicit PaintingThread(std::function<void(DisplayList&)> paint);
  ~PaintingThread();
  PaintingThread(const PaintingThread&) = delete;
  PaintingThread& operator=(const PaintingThread&) = delete;

  // Moves the primitives of `batch` to the thread, leaving it empty.
  void hand_over(DisplayList& batch);
  void settle();

 private:
  void run();

  std::function<void(DisplayList&)> paint_;
  std::mutex mutex_;
  std::condition_variable work_, done_;
  DisplayList handed_;     // handed over, waiting for the thread
  bool busy_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace higz
