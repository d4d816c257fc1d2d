#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>

#include <cstring>

// A picture of the image resource library as stored: a small header and the pixels as the
// painter uses them (premultiplied ARGB, native byte order). The library file compresses it;
// loading a picture is a decompression and no image decoding, which start-up pays for every
// picture of its first windows. Written by the build tool, read by LoadResourcePicture.
namespace ZynPictureFile {

struct THeader {
  char Magic[4];
  quint32 Width;
  quint32 Height;
  qint32 HotSpotX;  // cursors; -1 elsewhere
  qint32 HotSpotY;
  quint32 Reserved;
};
static_assert(sizeof(THeader) == 24, "the pixels start 8-byte aligned");

constexpr char Magic[4] = {'V', 'P', 'I', 'C'};
constexpr quint32 MaxSide = 16384;

inline QByteArray Encode(const QImage& Image, QPoint HotSpot = QPoint(-1, -1)) {
  const QImage pixels = Image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  THeader header{};
  std::memcpy(header.Magic, Magic, sizeof Magic);
  header.Width = quint32(pixels.width());
  header.Height = quint32(pixels.height());
  header.HotSpotX = HotSpot.x();
  header.HotSpotY = HotSpot.y();
  QByteArray data(reinterpret_cast<const char*>(&header), sizeof header);
  for (int y = 0; y < pixels.height(); ++y)
    data.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), qsizetype(pixels.width()) * 4);
  return data;
}

// The picture in Data, sharing its buffer; a null image when Data is not a whole picture file.
inline QImage Decode(QByteArray Data, QPoint* HotSpot = nullptr) {
  THeader header;
  if (Data.size() < qsizetype(sizeof header)) return {};
  std::memcpy(&header, Data.constData(), sizeof header);
  if (std::memcmp(header.Magic, Magic, sizeof Magic) != 0 || header.Width == 0 || header.Height == 0 ||
      header.Width > MaxSide || header.Height > MaxSide)
    return {};
  const qsizetype stride = qsizetype(header.Width) * 4;
  if (Data.size() != qsizetype(sizeof header) + stride * header.Height) return {};
  if (HotSpot) *HotSpot = QPoint(header.HotSpotX, header.HotSpotY);
  // Data that only points into a mapped file is copied: the image outlives the mapping.
  Data.detach();
  // The image owns the buffer and frees it with its last copy.
  auto* buffer = new QByteArray(std::move(Data));
  return QImage(reinterpret_cast<uchar*>(buffer->data()) + sizeof header, int(header.Width), int(header.Height),
                stride, QImage::Format_ARGB32_Premultiplied,
                [](void* Buffer) { delete static_cast<QByteArray*>(Buffer); }, buffer);
}

}  // namespace ZynPictureFile
