/*
 * Handles a program's window from outside, as a user would. `TopWindow` finds it by its title and
 * keeps its id; pointer and other actions then go through the xdotool command, while sizes,
 * pictures and the polite request to close go through an X connection of its own. Failures and
 * waits that take too long end in exceptions.
 */
#include "desktop.h"

#include <QDeadlineTimer>
#include <QThread>

#include <memory>
#include <stdexcept>

#include "process.h"

// Last, because their macros clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// Opened at the first call, then shared and never closed. A failed attempt is remembered too, so
// later calls throw without trying again.
Display* display() {
  static Display* const connection = XOpenDisplay(nullptr);
  if (!connection) throw std::runtime_error("can't open the display");
  return connection;
}

QSize sizeOf(Window window) {
  XWindowAttributes attributes;
  XGetWindowAttributes(display(), window, &attributes);
  return {attributes.width, attributes.height};
}

// The picture may be in a single child window or in the window itself; with more children the
// choice would be a guess, so it throws.
Window drawingAreaOf(Window window) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  XQueryTree(display(), window, &root, &parent, &children, &count);
  // Takes over the list before anything can throw. It is null if there are no children, and then
  // nothing is freed.
  const std::unique_ptr<Window, int (*)(void*)> owner(children, XFree);
  if (count > 1) throw std::runtime_error("expected one drawing area in the window");
  return count == 1 ? *children : window;
}

}  // namespace

// The condition is tried before the clock is looked at, so it gets at least one chance. `what`
// completes the sentence in the exception.
void waitUntil(const std::string& what, const std::function<bool()>& condition) {
  const QDeadlineTimer deadline(kPatience);
  while (!condition()) {
    if (deadline.hasExpired()) throw std::runtime_error("waited in vain until " + what);
    QThread::msleep(5);
  }
}

// No shell is involved: the command is split at blanks. Only a command that doesn't start or
// finish in time throws; the exit code isn't looked at, so callers go by the output.
QString run(const QString& command) {
  QProcess process;
  process.startCommand(command);
  if (!process.waitForFinished()) throw std::runtime_error("can't run " + command.toStdString());
  return process.readAllStandardOutput().trimmed();
}

TopWindow::TopWindow(const QString& title) {
  waitUntil("the keyboard is with " + title.toStdString(), [&] {
    const QString active = run("xdotool getactivewindow");
    // Anything that isn't a number gives 0, which counts as no window yet. Title and focus must
    // fit as well, since keys typed too early would go elsewhere.
    id_ = active.toULong();
    return id_ != 0 && run("xdotool getwindowname " + active) == title &&
           run("xdotool getwindowfocus") == active;
  });
}

void TopWindow::act(const QString& verb, const QString& arguments) const {
  run(QString("xdotool %1 %2 %3").arg(verb).arg(id_).arg(arguments));
}

void TopWindow::pointAt(QPoint point) const {
  // After `--`, a negative coordinate isn't taken for an option.
  act("mousemove --window", QString("-- %1 %2").arg(point.x()).arg(point.y()));
}

void TopWindow::clickCloseBox() const {
  // Coordinates count from the window's contents, so -10 is in the title bar above them: for a
  // width of 800, the point is (790, -10).
  pointAt({sizeOf(id_).width() - 10, -10});
  run("xdotool click 1");
}

// Sends the message with which a window manager asks a program to close its window, so the program
// can end in its own way.
void TopWindow::askToClose() const {
  XEvent event = {};
  event.xclient.type = ClientMessage;
  event.xclient.window = id_;
  event.xclient.message_type = XInternAtom(display(), "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display(), "WM_DELETE_WINDOW", False));
  XSendEvent(display(), id_, False, NoEventMask, &event);
  // Sending only queues the event; this waits until the server has handled it.
  XSync(display(), False);
}

QImage TopWindow::picture() const {
  const Window area = drawingAreaOf(id_);
  const QSize size = sizeOf(area);
  XImage* image = XGetImage(display(), area, 0, 0, size.width(), size.height(), AllPlanes, ZPixmap);
  // Not converted: Qt would start threads for that, which ThreadSanitizer forbids after a fork.
  QImage copy = QImage(reinterpret_cast<const uchar*>(image->data), size.width(), size.height(),
                       image->bytes_per_line, QImage::Format_RGB32)
                    .copy();
  // Frees the pixels too, which is why the picture had to be a deep copy.
  XDestroyImage(image);
  return copy;
}

// Gives the smallest rectangle around all matching pixels, or a null one if none match: uniting a
// null rectangle with a pixel's gives just that pixel's.
QRect boundsOf(const QImage& picture, const std::function<bool(QColor)>& matches) {
  QRect bounds;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (matches(picture.pixelColor(x, y))) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}
