#pragma once
// Several threads painting one picture, each its own part of it: what is
// drawn is handed to all of them in batches, and the batches are kept, in
// order, as the record of the picture.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "flat_list.hpp"

namespace higz {

class PaintingCrew {
 public:
  // paint(member, batch) runs on the member's thread for every batch in order.
  PaintingCrew(int members, std::function<void(int, const FlatList&)> paint);
  ~PaintingCrew();
  PaintingCrew(const PaintingCrew&) = delete;
  PaintingCrew& operator=(const PaintingCrew&) = delete;

  int members() const { return static_cast<int>(painted_.size()); }
  void add(std::span<const Point> points, FlatList::What what);
  void add(FlatList::What what) { add({}, std::move(what)); }
  // Returns when every member has painted everything added.
  void finish();
  // Every member paints the whole record again, from its start.
  void paint_again();
  // Returns when every member has painted everything added, then drops
  // the record (its storage is kept for the batches to come).
  void forget();

 private:
  void hand_over();
  void run(int member);

  std::function<void(int, const FlatList&)> paint_;
  FlatList adding_;  // the caller's, not yet handed over
  std::mutex mutex_;
  std::condition_variable work_, done_;
  std::vector<std::shared_ptr<FlatList>> batches_;
  // Emptied batches whose storage the next ones reuse: a new picture
  // allocates nothing once one as large has been drawn.
  std::vector<std::shared_ptr<FlatList>> spare_;
  std::vector<std::size_t> painted_;  // per member, the batches it has painted
  bool stop_ = false;
  std::vector<std::thread> threads_;  // started by the first batch
};

}  // namespace higz
