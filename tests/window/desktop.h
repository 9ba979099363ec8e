/// The eyes and hands of a test, on its virtual screen.
#pragma once

#include <QImage>
#include <QRect>

#include <functional>
#include <string>

/// Tries until `condition` holds, and throws if that takes too long.
void waitUntil(const std::string& what, const std::function<bool()>& condition);

/// Runs a command, whose words are separated by blanks, and gives what it printed.
QString run(const QString& command);

inline void press(const QString& keys) {
  run("xdotool key " + keys);
}

/// A top-level window of the program under test.
class TopWindow {
 public:
  /// Waits until a window with this title is shown and has the keyboard.
  explicit TopWindow(const QString& title = "Simulation test environment v0.02");

  /// Runs an xdotool command such as "windowsize" on this window.
  void act(const QString& verb, const QString& arguments = "") const;
  /// Moves the mouse to a point given from the top left corner of the menu bar.
  void pointAt(QPoint point) const;
  void clickCloseBox() const;
  /// Sends what the close box sends, but in order with the keys pressed before and after.
  void askToClose() const;

  /// What the screen shows of the drawing area, or of the whole window if it has none.
  QImage picture() const;

 private:
  unsigned long id_ = 0;
};

/// The smallest rectangle around the pixels that match.
QRect boundsOf(const QImage& picture, const std::function<bool(QColor)>& matches);

inline bool isRed(QColor c) {
  return c.red() > 80 && c.green() < 20 && c.blue() < 20;
}

inline bool isGreen(QColor c) {
  return c.green() > 60 && c.red() < 20 && c.blue() < 20;
}

inline bool isSkyBlue(QColor c) {
  return c.blue() > c.red() + 20;
}
