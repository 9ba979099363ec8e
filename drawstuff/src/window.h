#pragma once

#include <QMainWindow>
#include <QWindow>

#include "shared_state.h"

namespace ds {

/// The viewer's window: a menu bar above the drawing area. It draws nothing itself, but turns what
/// the user does into changes of the shared state. It lives on the GUI thread.
///
/// Asked to close, it only sets `closing`: the surface has to outlast the frame in progress.
class Window : public QMainWindow {
 public:
  Window(QSize drawingArea, SharedState& shared);

  /// The drawing area, for the rendering thread to draw on.
  QWindow& surface() { return *surface_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  /// Receives the events of the drawing area and of the window around it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void addMenus();
  QMenu* addMenu(const QString& title);
  QAction* addSwitch(QMenu* menu, const QString& text, QKeyCombination shortcut,
                     bool Controls::*setting);
  void exposeAreaWithWindow();
  void publishViewport();
  void drag(const QMouseEvent& event);

  SharedState& shared_;
  QWindow* surface_;          ///< owned by the central widget
  bool exposed_ = false;      ///< whether the window around it was, when last seen
  QPointF pointer_;           ///< where the mouse was last seen
  Qt::MouseButtons buttons_;  ///< which were down then
};

}  // namespace ds
