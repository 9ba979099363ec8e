#pragma once

#include <QImage>
#include <QString>

namespace ds {

/// An image, or else a null image and a message that names the file.
struct ImageResult {
  QImage image;
  QString error;
};

/// Reads a PPM file of the form P6 with a colour range of 255. Qt's own reader will not do: it
/// accepts the other forms too, and does not say what is wrong with a file.
ImageResult readImage(const QString& path);

}  // namespace ds
