// Picture byte sequences: zlib streams of a Windows bitmap file.
#include "ZynIntfConversions.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <QImage>

#include <cstring>

namespace {

QImage Bitmap(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) & 0xFF));
  return image;
}

TTalSchoolPicture Bytes(const QByteArray& data) {
  TTalSchoolPicture picture;
  picture.length(CORBA::ULong(data.size()));
  if (!data.isEmpty()) std::memcpy(picture.get_buffer(), data.constData(), size_t(data.size()));
  return picture;
}

QByteArray Inflated(const TTalSchoolPicture& picture) {
  QByteArray out(1 << 20, '\0');
  uLongf size = uLongf(out.size());
  if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size, picture.get_buffer(), picture.length()) != Z_OK)
    return {};
  out.resize(qsizetype(size));
  return out;
}

}  // namespace

TEST(Picture, RoundTripThroughAZlibStreamOfABitmapFile) {
  const QImage bitmap = Bitmap(40, 30);
  TTalSchoolPicture picture;
  BitmapToPicture(&bitmap, picture);
  ASSERT_GT(picture.length(), 100u);
  // The stored bytes are a zlib stream (level 1 header) of a "BM" file.
  EXPECT_EQ(picture[0], 0x78);
  EXPECT_EQ(picture[1], 0x01);
  EXPECT_TRUE(Inflated(picture).startsWith("BM"));

  const std::unique_ptr<QImage> back = PictureToBitmap(picture);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->size(), bitmap.size());
  EXPECT_EQ(back->convertToFormat(QImage::Format_RGB32), bitmap);
}

TEST(Picture, ShortOrMissingPictures) {
  // A null bitmap leaves a filled picture as it was.
  const QImage bitmap = Bitmap(40, 30);
  TTalSchoolPicture picture;
  BitmapToPicture(&bitmap, picture);
  const CORBA::ULong length = picture.length();
  BitmapToPicture(nullptr, picture);
  EXPECT_EQ(picture.length(), length);

  // 100 bytes or fewer cannot hold a picture: nothing is made of them, not even an error.
  EXPECT_EQ(PictureToBitmap(TTalSchoolPicture()), nullptr);
  EXPECT_EQ(PictureToBitmap(Bytes(QByteArray(100, 'x'))), nullptr);
  // A tiny bitmap packs to 100 bytes or fewer and so reads back as nothing.
  const QImage tiny = Bitmap(1, 1);
  TTalSchoolPicture small;
  BitmapToPicture(&tiny, small);
  ASSERT_LE(small.length(), 100u);
  EXPECT_EQ(PictureToBitmap(small), nullptr);
}

TEST(Picture, CorruptStreamsAreRefused) {
  const QImage bitmap = Bitmap(40, 30);
  TTalSchoolPicture good;
  BitmapToPicture(&bitmap, good);
  const QByteArray stream(reinterpret_cast<const char*>(good.get_buffer()), qsizetype(good.length()));

  QByteArray flipped = stream;
  for (qsizetype i = 10; i < flipped.size(); i += 7) flipped[i] = char(flipped[i] ^ 0x5A);
  QByteArray notAFile(4000, 'z');  // inflates fine, but is no bitmap file
  uLongf size = compressBound(uLong(notAFile.size()));
  QByteArray packed(qsizetype(size), '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
            reinterpret_cast<const Bytef*>(notAFile.constData()), uLong(notAFile.size()), 1);
  packed.resize(qsizetype(size));
  const QByteArray notAFilePacked = packed.size() > 100 ? packed : packed + QByteArray(101, '\0');

  for (const QByteArray& bad :
       {stream.left(stream.size() / 2), flipped, QByteArray(500, '\x7f'), notAFilePacked})
    EXPECT_THROW(PictureToBitmap(Bytes(bad)), EPictureError);
}
