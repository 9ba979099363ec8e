// A client of the real kit that does as it is told on standard input, one order to a line, and
// reports each callback on standard output. `main`, `start` and `step` take orders until "return",
// so a test decides when each frame ends, and nothing depends on the machine's speed.

#include <drawstuff/drawstuff.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>

#include <cstdio>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <thread>

namespace {

const std::thread::id mainThread = std::this_thread::get_id();

// Past stdio, whose buffer the kit alone is to flush.
void report(const std::string& text) {
  const std::string line = text + '\n';
  if (write(STDOUT_FILENO, line.data(), line.size()) < 0) std::abort();
}

void reportCallback(const std::string& text) {
  static const std::thread::id first = std::this_thread::get_id();
  const bool rightThread = std::this_thread::get_id() == first && first != mainThread;
  report(rightThread ? text : text + " on the wrong thread");
}

void takeOrders();

void runLoop(std::istream& words) {
  int width = 0;
  int height = 0;
  std::string folder;
  std::string only;
  dsFunctions fn = {};
  words >> width >> height >> fn.version >> std::quoted(folder) >> only;
  fn.path_to_textures = folder == "null" ? nullptr : folder.c_str();
  if (only != "no-callbacks") {
    fn.start = [] {
      reportCallback("start");
      takeOrders();
    };
    fn.step = [](int pause) {
      reportCallback("step " + std::to_string(pause));
      takeOrders();
    };
    fn.command = [](int cmd) {
      reportCallback("command " + std::string(1, static_cast<char>(cmd)));
    };
    fn.stop = [] { reportCallback("stop"); };
  }
  dsSimulationLoop(0, nullptr, width, height, &fn);
  report("returned");
}

void obey(std::istream& words) {  // NOLINT(misc-no-recursion)
  static double pos[3] = {};
  static double R[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};

  std::string order;
  words >> order;
  if (order == "loop") return runLoop(words);
  if (order == "elsewhere") return std::thread(obey, std::ref(words)).join();

  float n[12] = {};
  for (float& number : n) words >> number;
  const double sides[3] = {n[0], n[1], n[2]};
  if (order == "print") std::puts("printed");
  if (order == "camera") dsSetViewpoint(n, n + 3);
  if (order == "stand") dsSetViewpoint(n, nullptr);
  if (order == "look") dsSetViewpoint(nullptr, n);
  if (order == "quality") dsSetSphereQuality(static_cast<int>(n[0]));
  if (order == "color") dsSetColor(n[0], n[1], n[2]);
  if (order == "at") std::copy_n(n, 3, pos);
  if (order == "turn") std::copy_n(n, 12, R);
  if (order == "sphere") dsDrawSphereD(pos, R, n[0]);
  if (order == "box") dsDrawBoxD(pos, R, sides);
  if (order == "cylinder") dsDrawCylinderD(pos, R, n[0], n[1]);
  if (order == "capsule") dsDrawCapsuleD(pos, R, n[0], n[1]);
}

void takeOrders() {
  for (std::string line; std::getline(std::cin, line) && line != "return";) {
    std::istringstream words(line);
    obey(words);
  }
}

std::string describeMenus() {
  QStringList items;
  for (const QMenu* menu : QApplication::activeWindow()->findChildren<QMenu*>()) {
    for (const QAction* action : menu->actions()) {
      if (action->isSeparator() || action->menu()) continue;
      items << menu->title() + '/' + action->text() + ' ' + action->shortcut().toString() +
                   (action->isChecked() ? " on" : "");
    }
  }
  return items.join(", ").remove('&').toStdString();
}

/// Tells what cannot be seen from outside: the text of a box, the menus (on F11), and that all
/// input up to an F12 has been handled.
class Spy : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto* box = qobject_cast<QMessageBox*>(watched);
    if (box && event->type() == QEvent::Show) {
      const bool rightThread = std::this_thread::get_id() == mainThread;
      report(rightThread ? "box: " + box->text().toStdString() : "box on the wrong thread");
    }
    if (watched->isWindowType() && event->type() == QEvent::KeyRelease) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_F11) report(describeMenus());
      if (key == Qt::Key_F12) {
        QMetaObject::invokeMethod(
            this, [] { report("handled"); }, Qt::QueuedConnection);
      }
    }
    return false;
  }
};

void installSpy() {
  qApp->installEventFilter(new Spy(qApp));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installSpy)

int main() {
  std::cin.tie(nullptr);  // or each order read would flush standard output
  takeOrders();
}
