// Drawing handed to a crew of painting threads in batches: everything
// arrives, in the order it was drawn, by the time finish() returns.

#include "painting_crew.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace higz {
namespace {

// One member, as the metafile is written, forgetting each round's batches.
TEST(PaintingCrew, EverythingArrivesInOrderByTheTimeFinishReturns) {
  std::vector<double> seen;  // the first point's x of every item, as painted
  PaintingCrew thread(1, [&](int, const FlatList& batch) {
    batch.each([&](std::span<const Point> points, const FlatList::What& what) {
      seen.push_back(points.empty() ? -1 : points.front().x);
      EXPECT_EQ(points.size(), std::holds_alternative<Clear>(what) ? 0u : 2u);
    });
  });
  for (int round = 0; round < 3; ++round) {
    seen.clear();
    std::vector<double> drawn;
    for (int k = 0; k < 1000 + round; ++k) {
      const Point line[] = {{static_cast<double>(k), 0}, {1, 1}};
      thread.add(line, LineStyle{});
      drawn.push_back(k);
      if (k % 300 == 0) {
        thread.add(Clear{});
        drawn.push_back(-1);
      }
    }
    thread.finish();
    EXPECT_EQ(seen, drawn) << "round " << round;
    thread.forget();
  }
}

TEST(PaintingCrew, EveryMemberPaintsEverythingInOrderAgainOnRequest) {
  constexpr int members = 3;
  std::vector<std::vector<double>> seen(members);  // per member, as painted
  PaintingCrew crew(members, [&](int member, const FlatList& batch) {
    batch.each([&](std::span<const Point> points, const FlatList::What&) {
      seen[static_cast<std::size_t>(member)].push_back(points.front().x);
    });
  });
  std::vector<double> drawn;
  for (int k = 0; k < 700; ++k) {
    const Point dot[] = {{static_cast<double>(k), 0}};
    crew.add(dot, MarkerStyle{});
    drawn.push_back(k);
  }
  crew.finish();
  for (const auto& member : seen) EXPECT_EQ(member, drawn);
  // Painting again goes over the whole record once more; a forgotten
  // record is gone.
  crew.paint_again();
  crew.finish();
  std::vector<double> twice = drawn;
  twice.insert(twice.end(), drawn.begin(), drawn.end());
  for (const auto& member : seen) EXPECT_EQ(member, twice);
  crew.forget();
  for (auto& member : seen) member.clear();
  const Point last[] = {{-5, 0}};
  crew.add(last, MarkerStyle{});
  crew.paint_again();
  crew.finish();
  for (const auto& member : seen) EXPECT_EQ(member, (std::vector<double>{-5, -5}));
}

TEST(FlatList, ItemsKeepTheirOwnPoints) {
  FlatList first;
  const Point a[] = {{1, 1}, {2, 2}}, b[] = {{3, 3}}, c[] = {{4, 4}, {5, 5}, {6, 6}};
  first.add(a, LineStyle{});
  first.add(b, MarkerStyle{});
  first.add(Clip{});
  first.add(c, FillStyle{});
  std::vector<std::vector<Point>> points;
  std::vector<std::size_t> kinds;
  first.each([&](std::span<const Point> p, const FlatList::What& what) {
    points.emplace_back(p.begin(), p.end());
    kinds.push_back(what.index());
  });
  EXPECT_EQ(points, (std::vector<std::vector<Point>>{{a[0], a[1]}, {b[0]}, {}, {c[0], c[1], c[2]}}));
  EXPECT_EQ(kinds, (std::vector<std::size_t>{0, 2, 5, 1}));
}

}  // namespace
}  // namespace higz
