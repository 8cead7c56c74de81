#pragma once
// Paints on a thread of its own while the caller goes on: what is drawn is
// handed over in batches and painted in the order it was added.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "flat_list.hpp"

namespace higz {

class PaintingThread {
 public:
  // `paint` runs on the thread, one batch at a time (emptied afterwards).
  explicit PaintingThread(std::function<void(const FlatList&)> paint) : paint_(std::move(paint)) {}
  ~PaintingThread();
  PaintingThread(const PaintingThread&) = delete;
  PaintingThread& operator=(const PaintingThread&) = delete;

  void add(std::span<const Point> points, FlatList::What what);
  void add(FlatList::What what) { add({}, std::move(what)); }
  // Returns when everything added has been painted.
  void finish();

 private:
  void offer();
  void start();
  void run();

  std::function<void(const FlatList&)> paint_;
  FlatList adding_;  // the caller's, not yet handed over
  std::mutex mutex_;
  std::condition_variable work_, done_;
  FlatList handed_;  // waiting for the thread
  bool painting_ = false;
  bool stop_ = false;
  std::thread thread_;  // started by the first batch; mutex_ held
};

}  // namespace higz
