// The screen window on a real X server: run under xvfb-run.

#include <gtest/gtest.h>
// after gtest, whose names Xlib's macros would spoil
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "fieldio/terminal.hpp"

#include "higz/workstations.hpp"
#include "picture_support.hpp"

namespace higz {
namespace {

namespace fs = std::filesystem;

// Reads the big-endian 32-bit word at byte offset word * 4. The xwd header fields used below are
// such words.
std::uint32_t big_endian(const std::string& data, std::size_t word) {
  std::uint32_t v = 0;
  // The cast to unsigned char stops bytes above 0x7F from sign-extending into the higher bits.
  for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(data[word * 4 + i]);
  return v;
}

// The window as xwd captures it (TrueColor, 32 bits per pixel).
std::optional<testing::Picture> capture(unsigned long window, const fs::path& file) {
  // The path is quoted for the shell.
  const std::string command = "xwd -silent -id " + std::to_string(window) + " -out '" + file.string() + "'";
  // Any nonzero exit status of the command gives no picture.
  if (std::system(command.c_str()) != 0) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  const std::string data((std::istreambuf_iterator<char>(in)), {});
  // The reader assumes 4 bytes per pixel. A dump under 100 bytes, or one whose word 11 is not 32,
  // is therefore rejected.
  if (data.size() < 100 || big_endian(data, 11) != 32) return std::nullopt;
  // lsb_first is 1 when word 7 is zero, and the pixel bytes are then read in reverse below.
  const std::uint32_t header = big_endian(data, 0), width = big_endian(data, 4),
                      height = big_endian(data, 5), lsb_first = big_endian(data, 7) == 0,
                      line = big_endian(data, 12), colours = big_endian(data, 19);
  // The pixel data follows the header and 12 bytes per colour entry. For example, a 100-byte
  // header with 256 colours puts the first pixel at byte 100 + 3072 = 3172.
  const std::size_t start = header + colours * 12;
  testing::Picture p{static_cast<int>(width), static_cast<int>(height), {}};
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      // Rows are `line` bytes apart rather than width * 4, so any padding at the end of a row is
      // skipped.
      const std::size_t at = start + y * line + x * 4;
      // A truncated file gives no picture instead of a read past the data.
      if (at + 4 > data.size()) return std::nullopt;
      std::uint32_t v = 0;
      for (int i = 0; i < 4; ++i) {
        // Builds the value most significant byte first, taking the bytes back to front when
        // lsb_first is set.
        const auto byte = static_cast<unsigned char>(data[at + (lsb_first ? 3 - i : i)]);
        v = v << 8 | byte;
      }
      // Bits 16..23, 8..15 and 0..7 become the three colour components, each scaled to 0..1. The
      // top byte is dropped.
      p.pixels.push_back({((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0});
    }
  }
  return p;
}

// Copies the in-memory image row by row so that it can be compared pixel by pixel with a capture.
testing::Picture image_of(const ImageDevice& image) {
  testing::Picture p{image.width(), image.height(), {}};
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) p.pixels.push_back(image.pixel(x, y));
  }
  return p;
}

// Each test runs in a fresh temporary directory. It holds a one-line window file asking for 600 x
// 600 at the origin, and screen window 1 is opened there. The destructor ends the workstations,
// restores the directory and removes it.
struct OnScreen : ::testing::Test {
  OnScreen() {
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "higz_windows.dat") << " 0000 0000 0600 0600\n";
    previous = fs::current_path();
    fs::current_path(dir);
    workstations.open_screen(1);
  }
  ~OnScreen() override {
    workstations.igend();
    fs::current_path(previous);
    fs::remove_all(dir);
  }
  // Serves the window's events for a while, as the dialogue does while it waits.
  void serve_for(int milliseconds) {
    // Calls serve about every 20 ms, so serve_for(200) makes 10 calls. The integer division drops
    // any remainder below 20 ms.
    for (int i = 0; i < milliseconds / 20; ++i) {
      workstations.screen()->serve();
      ::usleep(20000);
    }
  }
  // Draws an 18 x 24 page filled in colour {1, 1, 0}, a hatched bar outline and a line of
  // lettering, then calls igterm.
  void draw_picture() {
    workstations.set_picture_size(18, 24);
    workstations.clear();
    const Point page[] = {{0, 0}, {18, 0}, {18, 24}, {0, 24}};
    workstations.polygon(page, FillStyle{{1, 1, 0}, Interior::solid, 0});
    const Point bars[] = {{2, 2}, {2, 10}, {6, 10}, {6, 14}, {10, 14}, {10, 2}};
    workstations.polygon(bars, FillStyle{{0, 0, 0}, Interior::hatch, 354});
    workstations.text({2, 20}, "[b x^,! (mrad)", TextStyle{{0, 0, 0}, 0.5, 0, HAlign::left, VAlign::baseline});
    workstations.igterm();
  }

  // Another client covers the window and goes away again.
  static void cover_and_uncover() {
    // A second connection makes the cover window belong to another client. Removing it leaves the
    // screen window exposed.
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    const Window cover = XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 600, 600, 0,
                                             BlackPixel(other, 0), BlackPixel(other, 0));
    XMapRaised(other, cover);
    // The sync makes sure the cover is mapped on the server before the 100 ms pause starts.
    XSync(other, False);
    ::usleep(100000);
    XDestroyWindow(other, cover);
    XSync(other, False);
    XCloseDisplay(other);
  }

  // One directory per process. Unlike ConfigFiles, the name does not include the test, so the
  // constructor removes any leftover first.
  fs::path dir = fs::temp_directory_path() / ("higz_window_" + std::to_string(::getpid()));
  fs::path previous;
  std::ostringstream terminal;
  Workstations workstations{terminal};
};

TEST_F(OnScreen, OpensAtTheConfiguredSizeAndTakesTheRescaledSize) {
  ASSERT_NE(workstations.screen(), nullptr) << terminal.str();
  EXPECT_EQ(terminal.str(), "");
  const int id = workstations.ixgetwi(1);
  int x, y, w, h;
  workstations.ixgetge(id, x, y, w, h);
  // The file asks for 600 x 600, but the geometry read back is one pixel less each way.
  EXPECT_EQ(w, 599);
  EXPECT_EQ(h, 599);
  // Scales the size to the 18 x 24 picture over 19.5. The cast truncates: 599 * 18 / 19.5 = 552.9
  // gives 552, and 599 * 24 / 19.5 = 737.2 gives 737.
  const int rescaled_w = static_cast<int>(static_cast<float>(w) * 18.0f / 19.5f);
  const int rescaled_h = static_cast<int>(static_cast<float>(h) * 24.0f / 19.5f);
  EXPECT_EQ(rescaled_w, 552);
  EXPECT_EQ(rescaled_h, 737);
  workstations.ixrscwi(id, rescaled_w, rescaled_h);
  serve_for(200);
  workstations.ixgetge(id, x, y, w, h);
  // The result is again one less than asked (551 and 736), read after serve_for has let the window
  // take the new size.
  EXPECT_EQ(w, 551);
  EXPECT_EQ(h, 736);
  int dw, dh;
  // Id -1 asks for the display itself. Its width is checked against screen 0 of a fresh
  // connection.
  workstations.ixgetge(-1, x, y, dw, dh);
  EXPECT_EQ(dw, DisplayWidth(XOpenDisplay(nullptr), 0));
}

TEST_F(OnScreen, PictureComesBackWholeAfterAnExpose) {
  ASSERT_NE(workstations.screen(), nullptr) << terminal.str();
  // With 2BUF set to 11 the drawing shows at igterm. The last test uses 10 to have it show at
  // once.
  workstations.igset("2BUF", 11);
  draw_picture();
  // The in-memory image is the reference that both captures must match pixel for pixel.
  const testing::Picture drawn = image_of(workstations.screen()->image());
  // Requiring ink() above 1000 keeps two blank pictures from matching.
  ASSERT_GT(drawn.ink(), 1000);
  const auto before = capture(workstations.screen()->window_id(), dir / "before.xwd");
  ASSERT_TRUE(before);
  EXPECT_EQ(before->differences(drawn), 0);

  cover_and_uncover();
  // Allows 300 ms of serving for the window to answer the expose.
  serve_for(300);
  const auto after = capture(workstations.screen()->window_id(), dir / "after.xwd");
  ASSERT_TRUE(after);
  EXPECT_EQ(after->differences(drawn), 0);
}

TEST_F(OnScreen, ExposeIsServedWhileTheDialogueWaitsForALine) {
  ASSERT_NE(workstations.screen(), nullptr) << terminal.str();
  workstations.igset("2BUF", 11);
  draw_picture();
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  std::ostringstream prompts;
  // The dialogue reads its line from the pipe's read end, and prompts collects what it writes.
  fieldio::Terminal dialogue(pipe_ends[0], prompts);
  // With the screen as waiter, the window's events can be served while ask is blocked on the pipe.
  dialogue.set_waiter(workstations.screen());
  // The thread covers and uncovers the window, then waits 300 ms before writing "5\n". The expose
  // therefore arrives while ask is still waiting.
  std::thread user([&] {
    cover_and_uncover();
    ::usleep(300000);
    EXPECT_EQ(::write(pipe_ends[1], "5\n", 2), 2);
  });
  // ask returns the line without its newline.
  EXPECT_EQ(dialogue.ask(" Enter Histogram_number : "), "5");
  user.join();
  ::close(pipe_ends[0]);
  ::close(pipe_ends[1]);
  const auto shown = capture(workstations.screen()->window_id(), dir / "waited.xwd");
  ASSERT_TRUE(shown);
  // The capture is compared with the image as it stands after the wait.
  EXPECT_EQ(shown->differences(image_of(workstations.screen()->image())), 0);
}

TEST_F(OnScreen, ResizedByTheUserTheWindowShowsThePictureAgain) {
  ASSERT_NE(workstations.screen(), nullptr) << terminal.str();
  workstations.igset("2BUF", 11);
  draw_picture();
  // The ink before the resize, kept to compare against the smaller picture.
  const int ink_before = image_of(workstations.screen()->image()).ink();
  Display* other = XOpenDisplay(nullptr);
  // The resize is sent from another connection. The window must follow it through serve alone.
  XResizeWindow(other, workstations.screen()->window_id(), 300, 400);
  XSync(other, False);
  XCloseDisplay(other);
  serve_for(300);
  const testing::Picture drawn = image_of(workstations.screen()->image());
  // The image takes on the new window size.
  EXPECT_EQ(drawn.width, 300);
  EXPECT_EQ(drawn.height, 400);
  // The area shrinks to about a third (300 x 400 against roughly 600 x 600). Needing more than an
  // eighth of the earlier ink shows the picture was redrawn, not left blank.
  EXPECT_GT(drawn.ink(), ink_before / 8);
  const auto shown = capture(workstations.screen()->window_id(), dir / "resized.xwd");
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->differences(drawn), 0);
}

// Sends the WM_DELETE_WINDOW client message that a close button produces. The window must stay
// open and still take drawing.
TEST_F(OnScreen, CloseButtonLeavesTheWindowOpen) {
  ASSERT_NE(workstations.screen(), nullptr) << terminal.str();
  Display* other = XOpenDisplay(nullptr);
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = workstations.screen()->window_id();
  e.xclient.message_type = XInternAtom(other, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(other, "WM_DELETE_WINDOW", False));
  // With an empty event mask, X delivers the event to the client that created the window.
  XSendEvent(other, workstations.screen()->window_id(), False, NoEventMask, &e);
  XSync(other, False);
  XCloseDisplay(other);
  serve_for(200);
  draw_picture();
  // A successful capture shows that the window id still names an existing window.
  EXPECT_TRUE(capture(workstations.screen()->window_id(), dir / "still.xwd"));
}

TEST_F(OnScreen, WithoutDoubleBufferingDrawingShowsAtOnce) {
  ASSERT_NE(workstations.screen(), nullptr) << terminal.str();
  // With 2BUF at 10, no igterm is called, yet the square must show at once.
  workstations.igset("2BUF", 10);
  workstations.clear();
  const Point square[] = {{5, 5}, {15, 5}, {15, 15}, {5, 15}};
  workstations.polygon(square, FillStyle{{1, 0, 0}, Interior::solid, 0});
  const auto shown = capture(workstations.screen()->window_id(), dir / "direct.xwd");
  ASSERT_TRUE(shown);
  // Without igterm, the pixel at the window centre must already be the fill colour {1, 0, 0}.
  EXPECT_EQ(shown->at(300, 300), (Colour{1, 0, 0}));
}

}  // namespace
}  // namespace higz
