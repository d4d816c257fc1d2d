#include "LessonItemBitmaps.h"

#include "FrameMedia.h"
#include "ProgramModule.h"
#include "RtfReader.h"
#include "SlidesPrinterModule.h"
#include "ZynIntfConversions.h"
#include "ZynMediaDownloader.h"
#include "ZynServerFiles.h"
#include "ZynVNApplication.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QPageLayout>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QTextDocument>

#include <memory>
#include <random>

int MinCaptionFontHeight = 0;
int MaxCaptionFontHeight = 0;

namespace {

// The canvas of the job PrintSlidesOfLesson runs; PrintSlidePage draws into it.
QPainter* JobCanvas = nullptr;

std::mt19937& VideoTestGenerator() {
  static std::mt19937 generator(std::random_device{}());
  return generator;
}

TEdges EdgesOfRect(const TRect& Rect) { return {Rect.Left, Rect.Top, Rect.Right, Rect.Bottom}; }

// Draws a bitmap at the target's top-left, at the target's size (the picture was made so).
void CopyPicture(QPainter& Canvas, const QImage& Picture, const TEdges& Target) {
  Canvas.drawImage(QRect(Target.Left, Target.Top, Target.Width(), Target.Height()), Picture,
                   QRect(0, 0, Target.Width(), Target.Height()));
}

QImage ReadPicture(const QString& Path, const char* Format) {
  QImageReader reader(Path, Format);
  reader.setAutoTransform(false);
  QImage picture = reader.read();
  if (picture.isNull()) return picture;
  return picture.convertToFormat(QImage::Format_RGB32);
}

// A GIF's first frame on white, as a bitmap of its size with the GIF drawn at (0, 0).
QImage ReadGif(const QString& Path) {
  QImageReader reader(Path, "gif");
  const QImage frame = reader.read();
  if (frame.isNull()) return frame;
  QImage picture(frame.size(), QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.drawImage(0, 0, frame);
  return picture;
}

// Reads the items of a lesson's list; false when the lesson or its list is missing.
bool ReadItems(ILesson_ptr Lesson, std::vector<ILessonItem_var>& Items) {
  Items.clear();
  if (CORBA::is_nil(Lesson)) return false;
  const ILessonItemList_var list = Lesson->GetLessonItems();
  if (CORBA::is_nil(list)) return false;
  const CORBA::Long count = list->GetCount();
  Items.reserve(static_cast<std::size_t>(std::max<CORBA::Long>(count, 0)));
  for (CORBA::Long i = 0; i < count; ++i) Items.push_back(list->GetLessonItem(i));
  return true;
}

TLIObjectSeq MasterObjectsOf(ILesson_ptr Lesson) {
  if (CORBA::is_nil(Lesson)) return TLIObjectSeq();
  const ILessonMasterSlide_var master = Lesson->GetMasterSlide();
  if (CORBA::is_nil(master)) return TLIObjectSeq();
  TLIObjectSeq_var objects = master->GetLIObjects();
  return objects.in();
}

QString LessonTitle(ILesson_ptr Lesson) {
  CORBA::String_var name = Lesson->GetName();
  return QString::fromUtf8(name.in());
}

bool IsSlideItem(ILessonItem_ptr Item, ILessonSlide_var& Slide) {
  if (CORBA::is_nil(Item) || Item->GetItemType() != 1) return false;
  return IntfToLessonSlide(Item, Slide);
}

bool IsSlideItem(ILessonItem_ptr Item) {
  ILessonSlide_var slide;
  return IsSlideItem(Item, slide);
}

// The numbers to print: 1 .. count for an empty list, else the parsed list; false for a list
// that does not parse.
bool NumbersToPrint(const QString& SlideList, std::size_t Count, TWordArray& Numbers) {
  Numbers.clear();
  if (SlideList.isEmpty()) {
    for (std::size_t i = 0; i < Count && i < 65535; ++i) Numbers.push_back(static_cast<std::uint16_t>(i + 1));
    return true;
  }
  return Count > 0 && ParseSlideNumberList(SlideList, Numbers);
}

// The printable area of the printer in its own pixels.
QSize PrinterPageSize(QPrinter& Printer) {
  const TSlidesPrinterModule& module = SlidesPrinterModule();
  return module.Paged(Printer).pageLayout().paintRectPixels(module.Resolution(Printer)).size();
}

void DrawObjects(const TLIObjectSeq& Objects, int X, int Y, int Width, int Height, QPainter& Canvas,
                 QWidget* HostForm) {
  for (CORBA::ULong i = 0; i < Objects.length(); ++i) {
    ILIObject_ptr object = Objects[i].in();
    if (CORBA::is_nil(object)) continue;
    const TRect position = object->GetPosition();
    const TEdges target = ObjectTargetEdges(EdgesOfRect(position), X, Y, Width, Height);
    // Nothing to draw into: a degenerate rectangle is skipped, not drawn mirrored.
    if (target.Width() <= 0 || target.Height() <= 0) continue;
    const IInfoObject_var info = object->GetInfoObject();
    if (CORBA::is_nil(info)) continue;
    TIOFilesInfo_var files = info->GetFilesInfo();
    const QString media = QString::fromUtf8(files->MediaFile.in());
    const QString path = CachedMediaPath(media);
    if (path.isEmpty()) continue;
    if (!QFileInfo::exists(path)) DownloadMediaFiles(media);
    DrawObjectFile(path, info, target, EdgesOfRect(position), Canvas, HostForm);
  }
}

}  // namespace

const TSlidesPrinterModule& SlidesPrinterModule() {
  static const TSlidesPrinterModule* module = [] {
    using TGetModule = const TSlidesPrinterModule* (*)();
    const auto get = reinterpret_cast<TGetModule>(
        ResolveProgramModule(VINTOR_PRINT_MODULE_NAME, VINTOR_PRINT_MODULE_PATH, "VintorSlidesPrinterModule"));
    const TSlidesPrinterModule* found = get ? get() : nullptr;
    if (!found) qFatal("The print module %s is missing beside the program.", VINTOR_PRINT_MODULE_NAME);
    return found;
  }();
  return *module;
}

QPrinter& SlidesPrinter() {
  static QPrinter* printer = SlidesPrinterModule().MakePrinter();
  return *printer;
}

void SetLowPrintQuality() { SlidesPrinterModule().SetResolution(SlidesPrinter(), LowPrintResolution); }

void SetVideoFrameTestSeed(std::uint32_t Seed) { VideoTestGenerator().seed(Seed); }

QString CachedMediaPath(const QString& MediaName) {
  if (!VNApplication()) return QString();
  return LocalCachePath(VNApplication()->Options().CachePath, MediaFilePath(MediaName));
}

int InfoObjectViewerCode(IInfoObject_ptr InfoObject) {
  if (CORBA::is_nil(InfoObject)) return -1;
  IInfoObject_BrowserType_var type = InfoObject->GetBrowserType();
  if (CORBA::is_nil(type)) return -1;
  return static_cast<int>(type->GetCode());
}

QString InfoObjectDescription(IInfoObject_ptr InfoObject) {
  if (CORBA::is_nil(InfoObject)) return QString();
  CORBA::String_var text = InfoObject->GetDescription();
  return QString::fromUtf8(text.in());
}

QFont PageFont(int Height) {
  QFont font(QStringLiteral("Arial"));
  font.setStyleStrategy(QFont::PreferAntialias);
  const int height = std::max(1, Height);
  font.setPixelSize(height);
  // A font height counts the whole line; the pixel size only the em.
  const int line = QFontMetrics(font).height();
  if (line > height) font.setPixelSize(std::max(1, height * height / line));
  return font;
}

QRect LayoutPrintedSlidePage(int DesignWidth, int DesignHeight, int PageHeight, int PageWidth, int SlideNumber,
                             const QString& Title, QPainter& Canvas) {
  const TSlidePageLayout page = ComputeSlidePageLayout(DesignWidth, DesignHeight, PageHeight, PageWidth);
  Canvas.save();
  QPen pen(Qt::black, page.PenWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  Canvas.setPen(pen);
  Canvas.setBrush(Qt::white);
  // Pen inside the edges, as the page counts them.
  const auto frame = [&](const QRect& r) {
    const double half = page.PenWidth / 2.0;
    Canvas.drawRect(QRectF(r).adjusted(half, half, -half, -half));
  };
  frame(page.SlideFrame);
  frame(page.Header);
  frame(page.NumberBox);
  Canvas.setPen(Qt::black);
  Canvas.setFont(PageFont(page.NumberFontHeight));
  Canvas.drawText(page.NumberBox, Qt::AlignCenter | Qt::TextSingleLine, QString::number(SlideNumber));
  Canvas.setFont(PageFont(page.TitleFontHeight));
  Canvas.drawText(page.TitleRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Title);
  Canvas.restore();
  MinCaptionFontHeight = page.MinCaptionFontHeight;
  MaxCaptionFontHeight = page.MaxCaptionFontHeight;
  return page.SlideRect;
}

QImage DrawSlideObjects(ILessonItem_ptr Item, int X, int Y, int Width, int Height, QPainter* Canvas,
                        const TLIObjectSeq& MasterObjects, QWidget* HostForm) {
  if (CORBA::is_nil(Item) || Width <= 0 || Height <= 0) return QImage();
  TLIObjectSeq own;
  ILessonSlide_var slide;
  if (IsSlideItem(Item, slide)) {
    TLIObjectSeq_var objects = slide->GetLIObjects();
    own = objects.in();
  }
  if (Canvas) {
    DrawObjects(MasterObjects, X, Y, Width, Height, *Canvas, HostForm);
    DrawObjects(own, X, Y, Width, Height, *Canvas, HostForm);
    return QImage();
  }
  if (MasterObjects.length() + own.length() == 0) return QImage();
  QImage picture(Width, Height, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  DrawObjects(MasterObjects, 0, 0, Width, Height, painter, HostForm);
  DrawObjects(own, 0, 0, Width, Height, painter, HostForm);
  return picture;
}

void DrawObjectFile(const QString& Path, IInfoObject_ptr InfoObject, const TEdges& Target, const TEdges& Position,
                    QPainter& Canvas, QWidget* HostForm) {
  if (!QFileInfo::exists(Path) || IsNotFoundStubFile(Path)) return;
  QImage picture = RenderObjectFileToBitmap(Path, InfoObject, Target, Position, Canvas, HostForm);
  if (picture.isNull()) return;
  if (picture.width() == Target.Width() && picture.height() == Target.Height()) {
    CopyPicture(Canvas, picture, Target);
    return;
  }
  const TEdges fitted = FitPictureRect(Target, picture.size());
  if (fitted.Width() <= 0 || fitted.Height() <= 0) return;
  QImage scaled = picture.scaled(fitted.Width(), fitted.Height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  CopyPicture(Canvas, scaled, fitted);
}

QImage RenderObjectFileToBitmap(const QString& Path, IInfoObject_ptr InfoObject, const TEdges& Target,
                                const TEdges& Position, QPainter& Canvas, QWidget* HostForm) {
  const TObjectFileKind kind = ObjectFileKindOf(Path, [&] { return InfoObjectViewerCode(InfoObject); });
  const auto placeholder = [&](int Caption) {
    DrawObjectPlaceholder(Canvas, Target, PlaceholderCaptions[Caption], InfoObjectDescription(InfoObject));
    return QImage();
  };
  switch (kind) {
    case TObjectFileKind::Jpeg: return ReadPicture(Path, "jpeg");
    case TObjectFileKind::Bitmap: return ReadPicture(Path, "bmp");
    case TObjectFileKind::Png: return ReadPicture(Path, "png");
    case TObjectFileKind::Gif: return ReadGif(Path);
    case TObjectFileKind::RichText: return RenderRichTextToBitmap(Path, Target, Position);
    case TObjectFileKind::Flash: {
      QImage frame = RenderFlashFirstFrame(Path, Target, HostForm);
      return frame.isNull() ? placeholder(pcFlash) : frame;
    }
    case TObjectFileKind::Avi: {
      const QImage frame = RenderVideoFirstFrame(Path);
      const auto random = [] { return static_cast<std::uint32_t>(VideoTestGenerator()()); };
      if (frame.isNull() || IsBlankVideoFrame(frame, random)) return placeholder(pcVideo);
      return frame;
    }
    case TObjectFileKind::Video: return placeholder(pcVideo);
    case TObjectFileKind::ThreeD: return placeholder(pc3D);
    case TObjectFileKind::Sound: return placeholder(pcSound);
    case TObjectFileKind::Nothing: break;
  }
  return QImage();
}

QImage RenderRichTextToBitmap(const QString& Path, const TEdges& Target, const TEdges& Position) {
  QFile file(Path);
  if (!file.open(QIODevice::ReadOnly)) return QImage();
  const int lw = RoundTiesToEven(Position.Width() * RichTextLayoutFactor);
  const int lh = RoundTiesToEven(Position.Height() * RichTextLayoutFactor);
  if (lw <= 0 || lh <= 0 || Target.Width() <= 0 || Target.Height() <= 0) return QImage();
  QTextDocument document;
  // Laid out in screen pixels (96 per inch), as the editor shows the text at scale 1.
  QImage layoutDevice(1, 1, QImage::Format_RGB32);
  layoutDevice.setDotsPerMeterX(3780);
  layoutDevice.setDotsPerMeterY(3780);
  document.documentLayout()->setPaintDevice(&layoutDevice);
  document.setDocumentMargin(0);
  RtfReader::Read(file.readAll(), &document);
  document.setTextWidth(lw);
  QImage picture(Target.Width(), Target.Height(), QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(double(Target.Width()) / lw, double(Target.Height()) / lh);
  document.drawContents(&painter, QRectF(0, 0, lw, lh));
  return picture;
}

QImage RenderFlashFirstFrame(const QString& /*Path*/, const TEdges& /*Target*/, QWidget* /*HostForm*/) {
  return QImage();
}

QImage RenderVideoFirstFrame(const QString& Path) {
  const QImage frame = FrameVideoFirstFrame(Path, VideoFrameWaitMs);
  if (frame.isNull()) return frame;
  return frame.convertToFormat(QImage::Format_RGB32);
}

int FitTextFont(const QString& Text, QSize Box) {
  return FitFontHeight(MaxCaptionFontHeight, MinCaptionFontHeight, Box, [&](int Height) {
    const QFontMetrics metrics(PageFont(Height));
    return metrics.boundingRect(QRect(0, 0, Box.width(), 1 << 24), Qt::AlignHCenter | Qt::TextWordWrap, Text).size();
  });
}

void DrawObjectPlaceholder(QPainter& Canvas, const TEdges& Target, const QString& Caption, const QString& Description) {
  const TPlaceholderLayout layout = ComputePlaceholderLayout(Target, static_cast<int>(Caption.size()),
                                                             MaxCaptionFontHeight);
  Canvas.save();
  Canvas.setPen(QColor(0xC0, 0xC0, 0xC0));
  Canvas.setBrush(Qt::white);
  Canvas.drawRect(RectOfEdges(Target).adjusted(0, 0, -1, -1));
  Canvas.setPen(QColor(0x80, 0x80, 0x80));
  Canvas.setFont(PageFont(layout.CaptionHeight));
  const auto captionAlone = [&] {
    Canvas.drawText(RectOfEdges(layout.Inner), Qt::AlignCenter | Qt::TextSingleLine, Caption);
  };
  if (Description.isEmpty() || layout.CaptionHeight < MinCaptionFontHeight) {
    captionAlone();
  } else {
    const QRect description = RectOfEdges(layout.Description);
    const int fitted = FitTextFont(Description, description.size());
    if (fitted > 0) {
      Canvas.drawText(RectOfEdges(layout.CaptionBand), Qt::AlignCenter | Qt::TextSingleLine, Caption);
      Canvas.setFont(PageFont(fitted));
      Canvas.drawText(description, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, Description);
    } else {
      captionAlone();
    }
  }
  Canvas.restore();
}

bool PrintSlidePage(ILessonItem_ptr Item, int SlideNumber, const QString& Title, QWidget* HostForm,
                    const TLIObjectSeq& MasterObjects, bool NewPage, bool StartDocument) {
  try {
    if (!IsSlideItem(Item)) return false;
    const TSlidesPrinterModule& module = SlidesPrinterModule();
    QPrinter& printer = SlidesPrinter();
    QPagedPaintDevice& paged = module.Paged(printer);
    std::unique_ptr<QPainter> own;
    QPainter* canvas = JobCanvas;
    if (StartDocument) {
      paged.setPageOrientation(QPageLayout::Landscape);
      module.SetCopyCount(printer, 1);
      own = std::make_unique<QPainter>();
      if (!own->begin(&paged)) return false;
      canvas = own.get();
    }
    if (!canvas) return false;
    if (NewPage && !paged.newPage()) return false;
    const QSize page = PrinterPageSize(printer);
    const QRect slide = LayoutPrintedSlidePage(SlideDesignWidth, SlideDesignHeight, page.height(), page.width(),
                                               SlideNumber, Title, *canvas);
    DrawSlideObjects(Item, slide.x(), slide.y(), slide.width(), slide.height(), canvas, MasterObjects, HostForm);
    if (own) own->end();
    return true;
  } catch (...) {
    return false;
  }
}

bool PrintSlidesOfLesson(ILesson_ptr Lesson, const QString& SlideList, QWidget* HostForm) {
  std::vector<ILessonItem_var> items;
  if (!ReadItems(Lesson, items)) return false;
  const TLIObjectSeq master = MasterObjectsOf(Lesson);
  TWordArray numbers;
  // The list is checked before the job starts: a bad list starts none.
  if (!NumbersToPrint(SlideList, items.size(), numbers)) return false;
  const TSlidesPrinterModule& module = SlidesPrinterModule();
  QPrinter& printer = SlidesPrinter();
  QPagedPaintDevice& paged = module.Paged(printer);
  paged.setPageOrientation(QPageLayout::Landscape);
  module.SetCopyCount(printer, 1);
  SetLowPrintQuality();
  const QString title = LessonTitle(Lesson);
  QPainter canvas;
  if (!canvas.begin(&paged)) return false;
  JobCanvas = &canvas;
  bool printed = false;
  for (const std::uint16_t k : numbers) {
    if (static_cast<std::size_t>(k - 1) >= items.size()) continue;
    if (PrintSlidePage(items[k - 1], k, title, HostForm, master, printed, false)) printed = true;
  }
  JobCanvas = nullptr;
  if (printed) {
    canvas.end();
    return true;
  }
  module.Abort(printer);
  canvas.end();
  // A file the aborted job began holds no page of ours.
  const QString pdf = module.PdfFileName(printer);
  if (!pdf.isEmpty()) QFile::remove(pdf);
  return false;
}

QImage RenderSlidePageBitmap(ILessonItem_ptr Item, int SlideNumber, const QString& Title, int PageWidth,
                             int PageHeight, int Shadow, const TLIObjectSeq& MasterObjects, QWidget* HostForm) {
  if (!IsSlideItem(Item) || PageWidth <= 0 || PageHeight <= 0) return QImage();
  const int shadow = std::max(0, Shadow);
  QImage page(PageWidth + shadow, PageHeight + shadow, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter canvas(&page);
  if (shadow > 0) {
    canvas.setPen(QColor(0x80, 0x80, 0x80));
    canvas.setBrush(Qt::white);
    canvas.drawRect(0, 0, PageWidth - 1, PageHeight - 1);
  }
  const QRect slide =
      LayoutPrintedSlidePage(SlideDesignWidth, SlideDesignHeight, PageHeight, PageWidth, SlideNumber, Title, canvas);
  DrawSlideObjects(Item, slide.x(), slide.y(), slide.width(), slide.height(), &canvas, MasterObjects, HostForm);
  if (shadow > 0) {
    const QColor strip(0xC0, 0xC0, 0xC0);
    canvas.fillRect(QRect(QPoint(shadow, PageHeight), QPoint(PageWidth + shadow - 1, PageHeight + shadow - 1)), strip);
    canvas.fillRect(QRect(QPoint(PageWidth, shadow), QPoint(PageWidth + shadow - 1, PageHeight + shadow - 1)), strip);
  }
  return page;
}

void RenderLessonSlideBitmaps(ILesson_ptr Lesson, const QString& SlideList, int PageWidth, int PageHeight,
                              int Shadow, QWidget* HostForm, TBitmapList& Pages) {
  Pages = TBitmapList();
  const int shadow = std::max(0, Shadow);
  std::vector<ILessonItem_var> items;
  if (!ReadItems(Lesson, items)) return;
  const TLIObjectSeq master = MasterObjectsOf(Lesson);
  Pages.PageWidth = PageWidth + shadow;
  Pages.PageHeight = PageHeight + shadow;
  const QString title = LessonTitle(Lesson);
  TWordArray numbers;
  if (!NumbersToPrint(SlideList, items.size(), numbers)) return;
  for (const std::uint16_t k : numbers) {
    if (static_cast<std::size_t>(k - 1) >= items.size()) continue;
    QImage page = RenderSlidePageBitmap(items[k - 1], k, title, PageWidth, PageHeight, shadow, master, HostForm);
    if (!page.isNull()) Pages.Bitmaps.push_back(std::move(page));
  }
  Pages.Count = static_cast<int>(Pages.Bitmaps.size());
  Pages.HasPages = Pages.Count > 0;
}

bool ValidateSlideNumberList(const QString& Text, ILesson_ptr Lesson, TWordArray& Numbers) {
  Numbers.clear();
  if (CORBA::is_nil(Lesson)) return false;
  const ILessonItemList_var list = Lesson->GetLessonItems();
  if (CORBA::is_nil(list)) return false;
  if (!ParseSlideNumberList(Text, Numbers)) return false;
  const CORBA::Long count = list->GetCount();
  for (const std::uint16_t k : Numbers) {
    if (k - 1 >= count) continue;
    const ILessonItem_var item = list->GetLessonItem(k - 1);
    if (!CORBA::is_nil(item) && item->GetItemType() == 1) return true;
  }
  return false;
}

bool LessonHasPrintableSlides(ILesson_ptr Lesson) {
  std::vector<ILessonItem_var> items;
  if (!ReadItems(Lesson, items)) return false;
  for (const ILessonItem_var& item : items)
    if (!CORBA::is_nil(item) && item->GetItemType() == 1) return true;
  return false;
}
