#include "application.h"

#include <QMessageBox>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace ds {
namespace {

const std::thread::id mainThread = std::this_thread::get_id();

// Held while Qt's application object is made, destroyed or sent a report.
std::mutex applicationMutex;

void print(const QString& text) {
  std::fflush(stdout);  // the process is about to end without doing so
  std::fprintf(stderr, "%s\n", qPrintable(text));
}

// Not std::exit: it would destroy static objects under the feet of the other thread.
[[noreturn]] void exitWithFailure() {
  std::_Exit(EXIT_FAILURE);
}

/// When the display goes away, Qt calls std::exit on the GUI thread. That thread's own objects are
/// the first to be destroyed, so this one can end the process before any harm is done.
struct ExitGuard {
  ~ExitGuard() {
    if (!qApp) return;
    std::fflush(stdout);
    exitWithFailure();
  }
};

/// Where there is no display, Qt writes a page of advice and aborts. Only a message handler can
/// step in before that; it calls `giveUp`, which must end the process.
std::unique_ptr<QApplication> startQt(void (*giveUp)()) {
  thread_local const ExitGuard guard;
  static void (*onFatal)() = nullptr;
  onFatal = giveUp;
  const QtMessageHandler usual =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg) onFatal();
        if (type == QtDebugMsg) print(text);  // silent unless the user has asked Qt for these
      });

  // Qt keeps these, and would act on switches in the real command line.
  static int argc = 1;
  static char name[] = "drawstuff";
  static char* argv[] = {name, nullptr};
  auto qt = std::make_unique<QApplication>(argc, argv);

  qInstallMessageHandler(usual);
  return qt;
}

[[noreturn]] void report(const QString& title, const QString& text, void (*endProcess)()) {
  print(text);
  const auto showBox = [=] {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    std::fflush(stdout);  // the rendering thread may have run on meanwhile
    endProcess();
  };

  std::unique_lock lock(applicationMutex);
  if (!qApp && std::this_thread::get_id() != mainThread) endProcess();  // nobody can show a box
  std::unique_ptr<QApplication> ownQt;
  if (!qApp) ownQt = startQt(endProcess);
  if (qApp->thread() == QThread::currentThread()) showBox();

  QMetaObject::invokeMethod(qApp, showBox, Qt::QueuedConnection);
  lock.unlock();
  while (true) std::this_thread::sleep_for(std::chrono::hours(1));  // until the box ends us all
}

}  // namespace

void fail(const QString& text) {
  report("Error", text, exitWithFailure);
}

void failInternally(const QString& text) {
  report("INTERNAL ERROR", text, std::abort);
}

Application::Application() {
  const std::scoped_lock lock(applicationMutex);
  qt_ = startQt([] {
    print("Can't open a window: there is no usable display");
    exitWithFailure();
  });
}

Application::~Application() {
  const std::scoped_lock lock(applicationMutex);
  QCoreApplication::sendPostedEvents();  // a report may have come in at the last moment
  qt_.reset();
}

}  // namespace ds
