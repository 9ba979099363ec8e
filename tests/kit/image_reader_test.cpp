/*
 * Puts bytes into a temporary file, reads them with `ds::readImage` and checks the pixels or the
 * message that comes back.
 */
#include "image_reader.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QTemporaryFile>

namespace {

using testing::AllOf;
using testing::HasSubstr;

ds::ImageResult readBytes(const QByteArray& bytes) {
  // The `%1` has to reach the message unchanged; a further `QString::arg` on a text that already
  // holds the name would replace it. The file exists until `file` goes out of scope, so the reader
  // still finds it.
  QTemporaryFile file(QDir::temp().filePath("picture-%1-XXXXXX"));
  file.open();
  file.write(bytes);
  file.close();
  return ds::readImage(file.fileName());
}

TEST(ImageReader, AcceptsEveryValidHeader) {
  // Three pixels by two: rows that need padding in memory, starting with bytes that look like more
  // of the header.
  const QByteArray pixels = "\n #\t\r1abcdefghi\xff\x80\x01";
  // A single whitespace character ends the header, so the line break, blank and `#` after it are
  // already the first pixel's colours.
  for (const char* header : {"P6\n3 2\n255\n", "P6 3\t2\r255 ", "P6\r\n\n 003  2 \v\f0255\r",
                             "P6# a\n# 7 7\n3# b\r2\n#\n255\n", "P6 3 2 255# even here\n"}) {
    SCOPED_TRACE(header);
    const auto [image, error] = readBytes(header + pixels + "a further image");
    ASSERT_EQ(image.size(), QSize(3, 2)) << error.toStdString();
    EXPECT_EQ(image.pixel(0, 0), qRgb('\n', ' ', '#'));
    EXPECT_EQ(image.pixel(0, 1), qRgb('d', 'e', 'f'));
    EXPECT_EQ(image.pixel(2, 1), qRgb(255, 128, 1));
  }
}

TEST(ImageReader, SaysWhatIsWrongWithWhichFile) {
  // 4294967551 is 2^32 + 255 and 4294967297 is 2^32 + 1: cut to 32 bits, they would pass for 255
  // and 1. Likewise, 65536 * 65536 would wrap to 0 pixels, and no data would seem to be lacking.
  const std::pair<const char*, const char*> cases[] = {
      {"", "is empty"},
      {"P3\n1 1\n255\n0 0 0\n", "not a binary PPM"},
      {"P61 1 255\nabc", "not a binary PPM"},
      {"P6 1 1 65535\naabbcc", "colour range"},
      {"P6 1 1 15\nabc", "colour range"},
      {"P6 1 1 4294967551\nabc", "colour range"},
      {"P6 0 1 255\nabc", "no positive width"},
      {"P6 1 -1 255\nabc", "no positive width"},
      {"P6 1x1 255\nabc", "no positive width"},
      {"P6 4294967297 1 255\nabc", "too large"},
      {"P6 1 99999999999999999999999 255\nabc", "too large"},
      {"P6 65536 65536 255\nabc", "cut short"},
      {"P6 2 1 255\nabcde", "cut short"},
      {"P6 2 1", "cut short"},
      {"P6 2 # to the end", "cut short"},
  };
  for (const auto& [bytes, reason] : cases) {
    const auto [image, error] = readBytes(bytes);
    EXPECT_TRUE(image.isNull()) << bytes;
    EXPECT_THAT(error.toStdString(), AllOf(HasSubstr(reason), HasSubstr("/picture-%1-"))) << bytes;
  }
  EXPECT_EQ(ds::readImage(".").error.toStdString(), "Can't open image file `.'");
}

}  // namespace
