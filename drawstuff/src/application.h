/// Qt's application object, and the report of a failure, which needs one at any time.
#pragma once

#include <QApplication>
#include <QString>

#include <memory>

namespace ds {

/// Shows `text` on standard error and in a box titled "Error", and ends the process with status 1
/// once the box is dismissed. For any thread, at any time. The box is left out if there is no
/// display, or if there is no Application and this is not the main thread.
[[noreturn]] void fail(const QString& text);

/// Like fail, but the box is titled "INTERNAL ERROR" and the process aborts.
[[noreturn]] void failInternally(const QString& text);

/// While it lives, the thread that made it is the GUI thread. If there is no display, making it
/// ends the process with one line on standard error and status 1.
class Application {
 public:
  Application();
  ~Application();

 private:
  std::unique_ptr<QApplication> qt_;
};

}  // namespace ds
