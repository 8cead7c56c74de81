#pragma once
// Paints primitives on a thread of its own while the caller goes on: they
// are handed over in batches and painted in the order they were added.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "higz/primitives.hpp"

namespace higz {

class PaintingThread {
 public:
  // `paint` runs on the thread, one batch at a time; it may keep the batch's
  // primitives (the batch is emptied afterwards).
  explicit PaintingThread(std::function<void(DisplayList&)> paint) : paint_(std::move(paint)) {}
  ~PaintingThread();
  PaintingThread(const PaintingThread&) = delete;
  PaintingThread& operator=(const PaintingThread&) = delete;

  void add(Primitive primitive);
  // Returns when everything added has been painted.
  void finish();

 private:
  void hand_over();
  void run();

  std::function<void(DisplayList&)> paint_;
  DisplayList adding_;  // the caller's, not yet handed over
  std::mutex mutex_;
  std::condition_variable work_, done_;
  DisplayList handed_;  // waiting for the thread
  bool painting_ = false;
  bool stop_ = false;
  std::thread thread_;  // started by the first batch
};

}  // namespace higz
