#include "SlidePrintRules.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

constexpr int MaxSlideNumber = 65535;

// A piece of a list as an integer; text that is not one reads as 0, a number too large for
// the list as -1.
int PieceNumber(const QString& Text) {
  bool ok = false;
  const qlonglong value = Text.toLongLong(&ok);
  if (!ok) {
    // Digits beyond a 64-bit number are still a number: too large.
    static const QRegularExpression digits(QStringLiteral("^\\+?[0-9]+$"));
    return digits.match(Text).hasMatch() ? -1 : 0;
  }
  if (value > MaxSlideNumber) return -1;
  return value < 0 ? 0 : static_cast<int>(value);
}

bool ValidNumber(int Number) { return Number > 0 && Number <= MaxSlideNumber; }

}  // namespace

const QString PlaceholderCaptions[4] = {QStringLiteral("Видеообъект"), QStringLiteral("Флеш-объект"),
                                        QStringLiteral("3D-объект"), QStringLiteral("Звуковой объект")};

int RoundTiesToEven(double Value) { return static_cast<int>(std::nearbyint(Value)); }

bool ParseSlideNumberList(const QString& Text, TWordArray& Numbers) {
  Numbers.clear();
  QString text = Text;
  text.remove(QChar(' '));
  if (text.isEmpty()) return false;
  // A set over all numbers the list can hold: a long range costs linear time.
  std::vector<bool> taken(MaxSlideNumber + 1, false);
  bool any = false;
  for (const QString& piece : text.split(QChar(','))) {
    const qsizetype dash = piece.indexOf(QChar('-'));
    int first = 0;
    int last = 0;
    if (dash < 0) {
      first = last = PieceNumber(piece);
      if (!ValidNumber(first)) return Numbers.clear(), false;
    } else {
      first = PieceNumber(piece.left(dash));
      last = PieceNumber(piece.mid(dash + 1));
      if (!ValidNumber(first) || !ValidNumber(last)) return Numbers.clear(), false;
      if (last < first) std::swap(first, last);
    }
    for (int k = first; k <= last; ++k) {
      taken[static_cast<std::size_t>(k)] = true;
      any = true;
    }
  }
  if (!any) return false;
  for (int k = 1; k <= MaxSlideNumber; ++k)
    if (taken[static_cast<std::size_t>(k)]) Numbers.push_back(static_cast<std::uint16_t>(k));
  return true;
}

bool NumbersHitSlide(const TWordArray& Numbers, const std::vector<bool>& ItemIsSlide) {
  for (const std::uint16_t k : Numbers)
    if (k >= 1 && static_cast<std::size_t>(k - 1) < ItemIsSlide.size() && ItemIsSlide[k - 1]) return true;
  return false;
}

TEdges EdgesOf(const QRect& Rect) { return {Rect.left(), Rect.top(), Rect.right() + 1, Rect.bottom() + 1}; }

QRect RectOfEdges(const TEdges& Edges) {
  return QRect(Edges.Left, Edges.Top, Edges.Right - Edges.Left, Edges.Bottom - Edges.Top);
}

TSlidePageLayout ComputeSlidePageLayout(int DesignWidth, int DesignHeight, int PageHeight, int PageWidth) {
  TSlidePageLayout page;
  const double u = PageWidth / 297.0;
  const int M = RoundTiesToEven(20 * u);
  const int m = RoundTiesToEven(5 * u);
  const int W = PageWidth - m - M;
  const int H = PageHeight - 2 * m;
  const double s = std::min(double(W) / DesignWidth, double(H) / DesignHeight);
  const int sw = RoundTiesToEven(DesignWidth * s);
  const int sh = RoundTiesToEven(DesignHeight * s);
  const int dx = (W - sw) / 2;
  const TEdges slide{M + dx, PageHeight - m - sh, PageWidth - m - dx, PageHeight - m};
  const TEdges band{M, m, PageWidth - m, slide.Top - m};
  page.PenWidth = RoundTiesToEven(PageWidth / 800.0);
  const int o = 2 * page.PenWidth;
  const TEdges frame{slide.Left - o, slide.Top - o, slide.Right + o, slide.Bottom + o};
  const TEdges header{band.Left - o, band.Top - o, band.Right + o, band.Bottom + o};
  TEdges number;
  number.Right = header.Right - m;
  number.Left = number.Right - (header.Bottom - header.Top);
  number.Top = header.Top + m;
  number.Bottom = header.Bottom - m;
  const TEdges title{header.Left + m, header.Top + m / 2, number.Left - m, header.Bottom - m / 2};
  page.SlideRect = RectOfEdges(slide);
  page.SlideFrame = RectOfEdges(frame);
  page.Header = RectOfEdges(header);
  page.NumberBox = RectOfEdges(number);
  page.TitleRect = RectOfEdges(title);
  page.NumberFontHeight = number.Height() / 2;
  page.TitleFontHeight = title.Height() / 3;
  page.MinCaptionFontHeight = title.Height() / 7;
  page.MaxCaptionFontHeight = 2 * title.Height();
  return page;
}

TEdges ObjectTargetEdges(const TEdges& Position, int X, int Y, int Width, int Height) {
  TEdges p = Position;
  if (p.Right > SlideDesignWidth) p.Right = 2 * SlideDesignWidth - p.Right;
  const double sx = double(Width) / SlideDesignWidth;
  const double sy = double(Height) / SlideDesignHeight;
  return {RoundTiesToEven(p.Left * sx) + X, RoundTiesToEven(p.Top * sy) + Y, RoundTiesToEven(p.Right * sx) + X,
          RoundTiesToEven(p.Bottom * sy) + Y};
}

TEdges FitPictureRect(const TEdges& Target, QSize Picture) {
  if (Picture.width() <= 0 || Picture.height() <= 0) return Target;
  if (Picture.width() == Target.Width() && Picture.height() == Target.Height()) return Target;
  TEdges fitted = Target;
  const double tw = Target.Width();
  const double th = Target.Height();
  if (th / Picture.height() > tw / Picture.width()) {
    const double half = (th - tw * Picture.height() / Picture.width()) / 2;
    fitted.Top = RoundTiesToEven(Target.Top + half);
    fitted.Bottom = RoundTiesToEven(Target.Bottom - half);
  } else {
    const double half = (tw - th * Picture.width() / Picture.height()) / 2;
    fitted.Left = RoundTiesToEven(Target.Left + half);
    fitted.Right = RoundTiesToEven(Target.Right - half);
  }
  return fitted;
}

TObjectFileKind ObjectFileKindOf(const QString& Path, const std::function<int()>& ViewerCode) {
  // The extension of the file-name part only: a dot in a folder name is none.
  const QString name = QFileInfo(QString(Path).replace(QChar('\\'), QChar('/'))).fileName();
  const qsizetype dot = name.lastIndexOf(QChar('.'));
  const QString ext = dot < 0 ? QString() : name.mid(dot).toUpper();
  if (ext.isEmpty()) {
    const int code = ViewerCode ? ViewerCode() : -1;
    if (code == 2) return TObjectFileKind::RichText;
    if (code == 4) return TObjectFileKind::Flash;
    if (code == 5) return TObjectFileKind::ThreeD;
    return TObjectFileKind::Nothing;
  }
  if (ext == ".JPG" || ext == ".JPEG") return TObjectFileKind::Jpeg;
  if (ext == ".BMP") return TObjectFileKind::Bitmap;
  if (ext == ".GIF") return TObjectFileKind::Gif;
  if (ext == ".PNG") return TObjectFileKind::Png;
  if (ext == ".RTF") return TObjectFileKind::RichText;
  if (ext == ".SWF") return TObjectFileKind::Flash;
  if (ext == ".AVI") return TObjectFileKind::Avi;
  if (ext == ".WMV" || ext == ".MP4" || ext == ".MPG" || ext == ".MPEG" || ext == ".QT" || ext == ".MOV")
    return TObjectFileKind::Video;
  if (ext == ".HTML") return TObjectFileKind::ThreeD;
  if (ext == ".MP3" || ext == ".WMA" || ext == ".WAV") return TObjectFileKind::Sound;
  return TObjectFileKind::Nothing;
}

TPlaceholderLayout ComputePlaceholderLayout(const TEdges& Target, int CaptionLength, int MaxCaptionHeight) {
  TPlaceholderLayout layout;
  const int e = std::min(Target.Width(), Target.Height()) / 12;
  layout.Inner = {Target.Left + e, Target.Top + e, Target.Right - e, Target.Bottom - e};
  layout.CaptionHeight = std::min(CaptionLength > 0 ? Target.Width() / CaptionLength : 0, MaxCaptionHeight);
  layout.CaptionBand = layout.Inner;
  layout.CaptionBand.Bottom = layout.Inner.Top + 2 * layout.CaptionHeight;
  layout.Description = layout.Inner;
  layout.Description.Top = layout.Inner.Top + 2 * layout.CaptionHeight;
  return layout;
}

int FitFontHeight(int Max, int Min, QSize Box, const std::function<QSize(int Height)>& Measure) {
  int height = Max;
  while (height > 0 && height >= Min) {
    const QSize measured = Measure(height);
    if (measured.height() <= Box.height() - 3 && measured.width() <= Box.width()) return height;
    height -= std::max(1, RoundTiesToEven(height * 0.15));
  }
  return 0;
}

bool IsContentPixel(QRgb Pixel) {
  const QRgb rgb = Pixel & 0xFFFFFF;
  const QRgb background = qRgb(SlideBackgroundBgr & 0xFF, (SlideBackgroundBgr >> 8) & 0xFF,
                               (SlideBackgroundBgr >> 16) & 0xFF) & 0xFFFFFF;
  return rgb != 0 && rgb != background;
}

QRect ContentBox(const QImage& Picture) {
  const int w = Picture.width();
  const int h = Picture.height();
  int left = 0, right = w - 1, top = 0, bottom = h - 1;
  if (w <= 0 || h <= 0) return QRect();
  const int y = h / 2;
  const int x = w / 2;
  for (int i = 0; i < w; ++i)
    if (IsContentPixel(Picture.pixel(i, y))) { left = i; break; }
  for (int i = w - 1; i >= 0; --i)
    if (IsContentPixel(Picture.pixel(i, y))) { right = i; break; }
  for (int i = 0; i < h; ++i)
    if (IsContentPixel(Picture.pixel(x, i))) { top = i; break; }
  for (int i = h - 1; i >= 0; --i)
    if (IsContentPixel(Picture.pixel(x, i))) { bottom = i; break; }
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage CropToContent(const QImage& Picture) {
  const QRect box = ContentBox(Picture);
  if (box.isEmpty() || box == Picture.rect()) return Picture;
  return Picture.copy(box);
}

bool IsBlankVideoFrame(const QImage& Frame, const std::function<std::uint32_t()>& Random) {
  const int w = Frame.width();
  const int h = Frame.height();
  if (w <= 0 || h <= 0) return false;
  const auto black = [&](int x, int y) { return (Frame.pixel(x, y) & 0xFFFFFF) == 0; };
  for (int i = 0; i < 101; ++i) {
    const int x = static_cast<int>(Random() % std::uint32_t(w));
    const int y = static_cast<int>(Random() % std::uint32_t(h));
    if (!black(x, y)) return false;
  }
  for (int y = 0; y < h / 2; ++y)
    if (!black(w / 2, y)) return false;
  for (int x = 0; x < w / 2; ++x)
    if (!black(x, h / 2)) return false;
  return true;
}
