#pragma once
// A thread that runs the jobs posted to it one after the other, in order, so
// that the program goes on describing the picture meanwhile. settle() waits
// until every job posted so far has run.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace higz {

class PaintingThread {
 public:
  PaintingThread();
  ~PaintingThread();
  PaintingThread(const PaintingThread&) = delete;
  PaintingThread& operator=(const PaintingThread&) = delete;

  void post(std::function<void()> job);
  void settle();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable work_, done_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace higz
