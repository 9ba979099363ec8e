#include "image_reader.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace ds {
namespace {

constexpr int kLongestSide = 65536;  // pixels; more than a graphics card takes
constexpr int kBytesPerPixel = 3;

bool isBlank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

/// The header's next character, or 0 at the end of the file. A comment counts as its line's end.
char nextCharacter(QFile& file) {
  bool inComment = false;
  for (char c = 0; file.getChar(&c);) {
    inComment = c == '#' || (inComment && c != '\n' && c != '\r');
    if (!inComment) return c;
  }
  return 0;
}

/// Reads a number and exactly one blank after it, for the next byte may be a pixel's. Gives 0 if
/// there is no such number, and stops counting just above kLongestSide.
int readNumber(QFile& file) {
  char c = nextCharacter(file);
  while (isBlank(c)) c = nextCharacter(file);
  int number = 0;
  for (; c >= '0' && c <= '9'; c = nextCharacter(file)) {
    number = std::min(number * 10 + (c - '0'), kLongestSide + 1);
  }
  return isBlank(c) ? number : 0;
}

}  // namespace

ImageResult readImage(const QString& path) {
  const auto refusal = [&](const char* text) { return ImageResult{{}, QString(text).arg(path)}; };

  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
    return refusal("Can't open image file `%1'");
  }
  if (file.atEnd()) return refusal("Image file `%1' is empty");
  if (file.read(2) != "P6" || !isBlank(nextCharacter(file))) {
    return refusal("Image file `%1' is not a binary PPM image (P6)");
  }

  const int width = readNumber(file);
  const int height = readNumber(file);
  const int range = readNumber(file);
  if (file.atEnd()) return refusal("Image file `%1' is cut short");
  if (width == 0 || height == 0) return refusal("Image file `%1' has no positive width and height");
  if (std::max(width, height) > kLongestSide) return refusal("Image file `%1' is too large");
  if (range != 255) return refusal("Image file `%1' does not have a colour range of 255");

  const qint64 rowBytes = qint64{width} * kBytesPerPixel;
  if (file.bytesAvailable() < rowBytes * height) return refusal("Image file `%1' is cut short");

  QImage image(width, height, QImage::Format_RGB888);
  if (image.isNull()) return refusal("Image file `%1' is too large");
  for (int y = 0; y < height; ++y) {
    if (file.read(reinterpret_cast<char*>(image.scanLine(y)), rowBytes) != rowBytes) {
      return refusal("Can't read image file `%1'");
    }
  }
  return {image, {}};
}

}  // namespace ds
