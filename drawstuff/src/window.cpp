#include "window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QOperatingSystemVersion>
#include <QSurfaceFormat>

namespace ds {
namespace {

constexpr int kMajorVersion = 0;
constexpr int kMinorVersion = 2;

QSurfaceFormat surfaceFormat() {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  return format;
}

/// Whether a key pressed with these modifiers is text rather than a shortcut.
bool isTyping(Qt::KeyboardModifiers modifiers) {
  const auto held = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  // Windows reports AltGr as Ctrl+Alt; elsewhere it is neither.
  const bool onWindows = QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows;
  return !held || (onWindows && held == (Qt::ControlModifier | Qt::AltModifier));
}

}  // namespace

Window::Window(QSize drawingArea, SharedState& shared) : shared_(shared), surface_(new QWindow) {
  setWindowTitle(
      QString::asprintf("Simulation test environment v%d.%02d", kMajorVersion, kMinorVersion));
  addMenus();

  surface_->setSurfaceType(QSurface::OpenGLSurface);
  surface_->setFormat(surfaceFormat());
  surface_->installEventFilter(this);
  setCentralWidget(createWindowContainer(surface_));

  // The keyboard stays with this window, so that keys take one road whatever has been clicked.
  surface_->setFlag(Qt::WindowDoesNotAcceptFocus);
  setFocus();

  resize(drawingArea + QSize(0, menuBar()->sizeHint().height()));
}

void Window::addMenus() {
  addMenu("&File")->addAction("E&xit", Qt::CTRL | Qt::Key_X, this, &QWidget::close);

  QMenu* menu = addMenu("&Simulation");
  QAction* pause = addSwitch(menu, "&Pause", Qt::CTRL | Qt::Key_P, &Controls::paused);
  menu->addAction("Single St&ep", Qt::CTRL | Qt::Key_O, this, [this, pause] {
    if (pause->isChecked()) {
      shared_.update([](Controls& controls) { controls.singleStep = true; });
    } else {
      pause->setChecked(true);
    }
  });
  menu->addSeparator();
  addSwitch(menu, "&Shadows", Qt::CTRL | Qt::Key_S, &Controls::shadows);
  addSwitch(menu, "&Textures", Qt::CTRL | Qt::Key_T, &Controls::textures);
}

QMenu* Window::addMenu(const QString& title) {
  QMenu* menu = menuBar()->addMenu(title);
  // After Escape the menu bar would keep the keyboard. The check waits a turn, since this menu may
  // only be giving way to its neighbour.
  const auto takeKeyboardBack = [this] {
    if (!QApplication::activePopupWidget()) setFocus();
  };
  connect(menu, &QMenu::aboutToHide, this, takeKeyboardBack, Qt::QueuedConnection);
  return menu;
}

QAction* Window::addSwitch(QMenu* menu, const QString& text, QKeyCombination shortcut,
                           bool Controls::*setting) {
  QAction* action = menu->addAction(text, shortcut);
  action->setAutoRepeat(false);
  action->setCheckable(true);
  action->setChecked(Controls().*setting);
  connect(action, &QAction::toggled, this, [this, setting](bool on) {
    shared_.update([&](Controls& controls) { controls.*setting = on; });
  });
  return action;
}

void Window::showEvent(QShowEvent* /*event*/) {
  windowHandle()->installEventFilter(this);
}

void Window::closeEvent(QCloseEvent* event) {
  event->ignore();
  shared_.update([](Controls& controls) { controls.closing = true; });
}

void Window::keyPressEvent(QKeyEvent* event) {
  if (!isTyping(event->modifiers())) return;
  for (const QChar typed : event->text()) {
    shared_.update([&](Controls& controls) { controls.keys.push(typed.unicode()); });
  }
}

bool Window::eventFilter(QObject* watched, QEvent* event) {
  if (watched != surface_) {
    if (event->type() == QEvent::Expose) exposeAreaWithWindow();
    return false;
  }

  switch (event->type()) {
    case QEvent::Expose:
    case QEvent::Resize:
      publishViewport();
      break;
    case QEvent::MouseButtonPress:
      // On Wayland an open menu does not see a click here.
      if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
      setFocus();  // a tap on Alt gives it to the menu bar
      [[fallthrough]];
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      drag(*static_cast<QMouseEvent*>(event));
      break;
    case QEvent::Wheel: {
      const int turned = static_cast<QWheelEvent*>(event)->angleDelta().y();
      const float notches = static_cast<float>(turned) / int{QWheelEvent::DefaultDeltasPerStep};
      shared_.update([&](Controls& controls) { controls.camera.moveAlongView(notches); });
      break;
    }
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

// On Wayland, Qt does not expose the drawing area along with the window, which could then open, or
// come back from hiding, blank. Setting the area's size makes Qt look again. It also exposes the
// window once more, so only a change may count.
void Window::exposeAreaWithWindow() {
  const bool wasExposed = std::exchange(exposed_, windowHandle()->isExposed());
  if (exposed_ && !wasExposed && !surface_->isExposed()) surface_->resize(surface_->size());
}

void Window::publishViewport() {
  const QSize viewport =
      surface_->isExposed() ? surface_->size() * surface_->devicePixelRatio() : QSize();
  shared_.update([&](Controls& controls) { controls.viewport = viewport; });
}

void Window::drag(const QMouseEvent& event) {
  const QPointF way = event.position() - std::exchange(pointer_, event.position());
  const Qt::MouseButtons held = event.buttons();
  // A change of buttons starts a new drag, even if a closing menu has swallowed the press itself.
  if (std::exchange(buttons_, held) != held) return;
  shared_.update([&](Controls& controls) {
    if (held.testFlag(Qt::MiddleButton) || held.testFlags(Qt::LeftButton | Qt::RightButton)) {
      controls.camera.moveSidewaysAndUp(way);
    } else if (held.testFlag(Qt::LeftButton)) {
      controls.camera.turn(way);
    } else if (held.testFlag(Qt::RightButton)) {
      controls.camera.moveOverGround(way);
    }
  });
}

}  // namespace ds
