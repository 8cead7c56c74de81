/*
 * Opens an X window and shows in it a cairo image that all drawing goes to. Each drawing method
 * forwards to the ImageDevice held in Impl, then copies the whole image to the window through a
 * cairo Xlib surface. With double buffering on, only update does that copy. serve drains pending X
 * events: it resizes the image, keeping its picture, when the window is reconfigured, and repaints
 * after exposures. descriptor hands out the connection's socket so a caller can wait on it.
 */
#include "higz/screen_window.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo-xlib.h>
#include <cairo.h>
#include <unistd.h>

#include <algorithm>

namespace higz {
namespace {

constexpr const char* window_title = "HIGZ_01";

std::string display_name(const std::string& host) {
  // A bare host gets display :0, so "far" becomes "far:0". An empty name stays empty so the
  // DISPLAY variable applies, and a name with a colon is used as given.
  if (host.empty() || host.find(':') != std::string::npos) return host;
  return host + ":0";
}

// A protocol error (a window gone under the program, say) is no reason to
// end the program, which is what Xlib's own handler would do.
int ignore_protocol_error(Display*, XErrorEvent*) { return 0; }

std::string title() {
  char host[256] = {};
  // One byte is held back and the buffer starts zeroed, so the name stays terminated even if
  // gethostname cuts it short.
  gethostname(host, sizeof host - 1);
  return std::string(window_title) + " @ " + host;
}

}  // namespace

struct ScreenWindow::Impl {
  Display* display = nullptr;
  Window window = 0;
  Atom delete_window = 0;
  cairo_surface_t* window_surface = nullptr;
  ImageDevice image;
  bool double_buffer = false;
  bool raise_pending = false;

  Impl(int width, int height) : image(width, height) {}
  ~Impl() {
    if (window_surface) cairo_surface_destroy(window_surface);
    if (display) {
      XDestroyWindow(display, window);
      XCloseDisplay(display);
    }
  }

  void show() {
    cairo_t* cr = cairo_create(window_surface);
    cairo_set_source_surface(cr, image.surface(), 0, 0);
    // The source operator replaces the window's pixels with the image's rather than blending over
    // them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    // The surface is flushed and then the display, so the copy reaches the server now.
    cairo_surface_flush(window_surface);
    XFlush(display);
  }

  void size_changed(int width, int height, bool keep_picture) {
    // Returns early on an unchanged size, leaving the image untouched.
    if (width == image.width() && height == image.height()) return;
    if (keep_picture) image.resize(width, height);
    else image.resize_blank(width, height);
    // Tells cairo the window's new size, since an Xlib surface for a window does not follow
    // resizes on its own.
    cairo_xlib_surface_set_size(window_surface, width, height);
  }
};

std::unique_ptr<ScreenWindow> ScreenWindow::open(const WindowGeometry& g, std::string& reason) {
  const std::string name = display_name(g.host);
  // A null name makes Xlib use the DISPLAY variable.
  Display* display = XOpenDisplay(name.empty() ? nullptr : name.c_str());
  if (!display) {
    const char* variable = name.empty() ? std::getenv("DISPLAY") : name.c_str();
    reason = "cannot open display " + std::string(variable ? variable : "(DISPLAY not set)");
    return nullptr;
  }
  // The error handler applies to the whole process, not just this display.
  XSetErrorHandler(ignore_protocol_error);
  auto impl = std::make_unique<Impl>(g.width, g.height);
  impl->display = display;
  const int screen = DefaultScreen(display);
  // The window has no border and a white background.
  impl->window = XCreateSimpleWindow(display, RootWindow(display, screen), g.x, g.y,
                                     static_cast<unsigned>(g.width), static_cast<unsigned>(g.height),
                                     0, BlackPixel(display, screen), WhitePixel(display, screen));
  XSizeHints hints{};
  // USPosition and USSize ask the window manager to treat the geometry as chosen by the user.
  hints.flags = USPosition | USSize;
  hints.x = g.x;
  hints.y = g.y;
  hints.width = g.width;
  hints.height = g.height;
  XSetWMNormalHints(display, impl->window, &hints);
  XStoreName(display, impl->window, title().c_str());
  // Registering WM_DELETE_WINDOW makes the window manager send a message on close instead of
  // ending the connection.
  impl->delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display, impl->window, &impl->delete_window, 1);
  XSelectInput(display, impl->window, ExposureMask | StructureNotifyMask);
  XMapWindow(display, impl->window);
  XEvent event;
  // Blocks until the window is mapped, since drawing on an unmapped window is lost.
  XIfEvent(display, &event, [](Display*, XEvent* e, XPointer) -> Bool { return e->type == MapNotify; },
           nullptr);
  impl->window_surface = cairo_xlib_surface_create(display, impl->window, DefaultVisual(display, screen),
                                                   g.width, g.height);
  // Shows the image's initial contents once.
  impl->show();
  return std::unique_ptr<ScreenWindow>(new ScreenWindow(std::move(impl)));
}

ScreenWindow::ScreenWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

ScreenWindow::~ScreenWindow() = default;

void ScreenWindow::drawn() {
  // Without double buffering, every drawing call shows the whole image at once.
  if (!impl_->double_buffer) impl_->show();
}

void ScreenWindow::set_picture_size(double width, double height) {
  impl_->image.set_picture_size(width, height);
}

void ScreenWindow::clear() {
  impl_->image.clear();
  // The window is raised at the next update after a clear.
  impl_->raise_pending = true;
  drawn();
}

void ScreenWindow::polyline(std::span<const Point> points, const LineStyle& style) {
  impl_->image.polyline(points, style);
  drawn();
}

void ScreenWindow::polygon(std::span<const Point> points, const FillStyle& style) {
  impl_->image.polygon(points, style);
  drawn();
}

void ScreenWindow::markers(std::span<const Point> points, const MarkerStyle& style) {
  impl_->image.markers(points, style);
  drawn();
}

void ScreenWindow::text(Point anchor, std::string_view text, const TextStyle& style) {
  impl_->image.text(anchor, text, style);
  drawn();
}

void ScreenWindow::gouraud_quad(const std::array<Point, 4>& corners,
                                const std::array<Colour, 4>& colours) {
  impl_->image.gouraud_quad(corners, colours);
  drawn();
}

// Clipping changes no pixels, so nothing is shown.
void ScreenWindow::clip(const Rect& rect) { impl_->image.clip(rect); }

void ScreenWindow::unclip() { impl_->image.unclip(); }

void ScreenWindow::update() {
  impl_->show();
  if (impl_->raise_pending) XRaiseWindow(impl_->display, impl_->window);
  // The raise is a one-time request and is dropped after use.
  impl_->raise_pending = false;
  XFlush(impl_->display);
}

void ScreenWindow::set_double_buffering(bool on) { impl_->double_buffer = on; }

unsigned long ScreenWindow::window_id() const { return impl_->window; }

void ScreenWindow::geometry(int& x, int& y, int& width, int& height) const {
  XWindowAttributes a;
  XGetWindowAttributes(impl_->display, impl_->window, &a);
  Window child;
  // XTranslateCoordinates gives the window's origin in root coordinates. The attributes' x and y
  // are relative to the parent, which may be a window manager frame.
  XTranslateCoordinates(impl_->display, impl_->window, DefaultRootWindow(impl_->display), 0, 0, &x, &y,
                        &child);
  width = a.width;
  height = a.height;
}

void ScreenWindow::display_size(int& width, int& height) const {
  const int screen = DefaultScreen(impl_->display);
  width = DisplayWidth(impl_->display, screen);
  height = DisplayHeight(impl_->display, screen);
}

void ScreenWindow::resize(int width, int height) {
  XResizeWindow(impl_->display, impl_->window, static_cast<unsigned>(width),
                static_cast<unsigned>(height));
  // Passing false blanks the image instead of keeping the old picture, and the image is then
  // cleared.
  impl_->size_changed(width, height, false);
  impl_->image.clear();
  // Waits until the server has handled the resize before returning.
  XSync(impl_->display, False);
}

// The connection's file descriptor lets a caller wait for events with select or poll before
// calling serve.
int ScreenWindow::descriptor() const { return ConnectionNumber(impl_->display); }

void ScreenWindow::serve() {
  bool repaint = false;
  // XPending reports the events that can be read without blocking, so serve returns once they are
  // drained.
  while (XPending(impl_->display) > 0) {
    XEvent event;
    XNextEvent(impl_->display, &event);
    if (event.type == Expose) {
      repaint = true;
    } else if (event.type == ConfigureNotify) {
      impl_->size_changed(event.xconfigure.width, event.xconfigure.height, true);
      repaint = true;
    }
    // The close button (a WM_DELETE_WINDOW message) is left unanswered: the
    // program ends through its dialogue.
  }
  // Any number of exposures and reconfigures in one batch lead to a single repaint.
  if (repaint) impl_->show();
}

const ImageDevice& ScreenWindow::image() const { return impl_->image; }

}  // namespace higz
