// Slide pages, printing, the render host, the preview and the printer dialog against the
// development server and its printing lessons (widgets offscreen): the colours of each object
// inside its target, the page frame, number box and shadow, numbering that counts tests, PDF
// files printed through the program's printer, preview geometry and keys, and the dialog's
// choices and checks.
#include "LessonItemBitmaps.h"
#include "frmResForm.h"
#include "frmSlidesPrinterDialog.h"
#include "frmSlidewPreview.h"

#include "ZynLCLessonObjectsPool.h"

#include "DevControl.h"
#include "DevServer.h"
#include "FormsTestSupport.h"
#include "Orb.h"
#include "ZynClientNotifyManager.h"
#include "ZynFormControls.h"
#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynMediaDownloader.h"
#include "ZynMessageDialog.h"
#include "ZynVNApplication.h"
#include "ZynWaitingSplash.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

const char* const kSteps = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4C01}";
const char* const kTestsOnly = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4C02}";
const char* const kKinds = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4C03}";

const QRgb Red = qRgb(0xD0, 0x30, 0x30), Green = qRgb(0x30, 0xA0, 0x40), Blue = qRgb(0x30, 0x50, 0xD0),
           Orange = qRgb(0xF0, 0x90, 0x20), Purple = qRgb(0x80, 0x30, 0xA0), Teal = qRgb(0x20, 0xA0, 0xA0),
           Gold = qRgb(0xE0, 0xC0, 0x20), White = qRgb(0xFF, 0xFF, 0xFF);

bool Near(QRgb a, QRgb b, int tolerance = 12) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

std::string Hex(QRgb c) { return QString::number(c & 0xFFFFFF, 16).toStdString(); }

// Pixels of Region that are not white.
int InkIn(const QImage& image, const QRect& region) {
  int ink = 0;
  for (int y = region.top(); y <= region.bottom(); ++y)
    for (int x = region.left(); x <= region.right(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++ink;
  return ink;
}

class SlidePrintingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    LoadFormResources();
    DevServer::Options options;
    options.sessionLogins = {"teacher1"};
    server_ = new DevServer(options);
    QString error;
    if (!server_->start(&error)) {
      startError_ = error.toStdString();
      return;
    }
    settings_ = new QTemporaryDir;
    CreateVNApplication(QString(), settings_->filePath("Tal_School.ini"));
    VNApplication()->Options().NameServer = "127.0.0.1";
    VNApplication()->Options().ORBPort = server_->port();
    if (!VNApplication()->Connect()) {
      startError_ = "no connection";
      return;
    }
    LoginWithParams(server_->sessions()[0], 0);
    control_ = new IVarnelControl_var(ConnectControl(*server_));
    CreateLessonObjectsPool();
  }
  static void TearDownTestSuite() {
    FreeLessonObjectsPool();
    WaitForMediaDownloads();
    FreeVNApplication();
    StopClientNotifications();
    delete control_;
    control_ = nullptr;
    ReleaseSessionGlobals();
    TOrb::Shutdown();
    delete server_;
    delete settings_;
  }
  void SetUp() override {
    ASSERT_TRUE(startError_.empty()) << startError_;
    SetMessageBoxHook([this](const QString& Text, std::uint8_t Kind, TZynMsgDlgButtons) {
      messages_ << Text;
      kinds_.push_back(Kind);
      return 1;
    });
    ASSERT_TRUE(pdfDir_.isValid());
    SlidesPrinter().setOutputFormat(QPrinter::PdfFormat);
    SlidesPrinter().setOutputFileName(PdfPath());
  }
  void TearDown() override { SetMessageBoxHook(nullptr); }

  static ILesson_var Lesson(const char* guid) {
    return AsLesson(IBaseObject_var((*control_)->FindObjectByGUID(guid)));
  }
  static ILessonItem_var Item(const char* guid, int index) {
    const ILessonItemList_var list = Lesson(guid)->GetLessonItems();
    return list->GetLessonItem(index);
  }
  static TLIObjectSeq Master(const char* guid) {
    const ILessonMasterSlide_var master = Lesson(guid)->GetMasterSlide();
    if (CORBA::is_nil(master)) return TLIObjectSeq();
    TLIObjectSeq_var objects = master->GetLIObjects();
    return objects.in();
  }
  QString PdfPath() const { return pdfDir_.filePath("slides.pdf"); }

  // A preview page of slide Index of the kinds lesson, 647 x 457 with a 3-pixel shadow, and
  // the targets of its objects.
  QImage KindsPage(int index) {
    const ILessonItem_var item = Item(kKinds, index);
    const QImage page = RenderSlidePageBitmap(item, index + 1, QStringLiteral("Печать: виды объектов"), 647, 457, 3,
                                              Master(kKinds), nullptr);
    slide_ = ComputeSlidePageLayout(800, 500, 457, 647).SlideRect;
    return page;
  }
  QRect Target(const TEdges& position) const {
    return RectOfEdges(ObjectTargetEdges(position, slide_.x(), slide_.y(), slide_.width(), slide_.height()));
  }

  static inline DevServer* server_ = nullptr;
  static inline QTemporaryDir* settings_ = nullptr;
  static inline IVarnelControl_var* control_ = nullptr;
  static inline std::string startError_;
  QTemporaryDir pdfDir_;
  QStringList messages_;
  std::vector<int> kinds_;
  QRect slide_;
};

const TEdges Quad[4] = {{25, 25, 390, 245}, {410, 25, 775, 245}, {25, 255, 390, 475}, {410, 255, 775, 475}};

TEST_F(SlidePrintingTest, ListsAreCheckedAgainstTheLessonItems) {
  const ILesson_var steps = Lesson(kSteps);
  const ILesson_var tests = Lesson(kTestsOnly);
  struct Case {
    const char* text;
    bool valid;
  };
  // A slide, a test, a slide.
  const Case cases[] = {{"2", false}, {"2-3", true}, {"1", true}, {"9", false}, {"2,9", false}, {"9,3", true},
                        {"x", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TWordArray numbers;
    EXPECT_EQ(ValidateSlideNumberList(QString::fromUtf8(c.text), steps, numbers), c.valid);
    TWordArray none;
    EXPECT_FALSE(ValidateSlideNumberList(QString::fromUtf8(c.text), tests, none));
  }
  EXPECT_TRUE(LessonHasPrintableSlides(steps));
  EXPECT_FALSE(LessonHasPrintableSlides(tests));
  EXPECT_FALSE(LessonHasPrintableSlides(ILesson::_nil()));
  TWordArray numbers;
  EXPECT_FALSE(ValidateSlideNumberList(QStringLiteral("1"), ILesson::_nil(), numbers));
}

TEST_F(SlidePrintingTest, PageShowsEveryPictureInItsTargetWithFrameNumberBoxAndShadow) {
  const QImage page = KindsPage(0);
  ASSERT_EQ(page.size(), QSize(650, 460));
  // The media came into the cache folder of the settings (a temporary one here).
  EXPECT_TRUE(QFileInfo::exists(VNApplication()->Options().CachePath + QStringLiteral("print-orange.jpg")));
  const struct {
    const char* what;
    QRect target;
    QRgb colour;
  } objects[] = {{"jpeg", Target(Quad[0]), Orange}, {"bmp", Target(Quad[1]), Green}, {"gif", Target(Quad[2]), Blue}};
  for (const auto& o : objects) {
    SCOPED_TRACE(o.what);
    for (const QPoint p : {o.target.center(), o.target.topLeft() + QPoint(2, 2), o.target.bottomRight() - QPoint(2, 2)})
      EXPECT_TRUE(Near(page.pixel(p), o.colour)) << Hex(page.pixel(p));
    // Nothing spills out of the target.
    EXPECT_FALSE(Near(page.pixel(o.target.topLeft() - QPoint(3, 3)), o.colour));
  }
  // The text is drawn on white inside its target.
  const QRect text = Target(Quad[3]);
  EXPECT_GT(InkIn(page, text.adjusted(2, 2, -2, -2)), 100);
  EXPECT_EQ(page.pixel(text.bottomRight() - QPoint(4, 4)) & 0xFFFFFF, White & 0xFFFFFF);
  // The master slide's logo under the slide's objects, where they leave it free.
  const QRect logo = Target({700, 440, 790, 490});
  EXPECT_TRUE(Near(page.pixel(logo.bottomRight() - QPoint(3, 3)), Gold)) << Hex(page.pixel(logo.bottomRight()));

  const TSlidePageLayout layout = ComputeSlidePageLayout(800, 500, 457, 647);
  // The slide's frame, the header band and the number box are black lines.
  EXPECT_EQ(page.pixel(layout.SlideFrame.left(), 200) & 0xFFFFFF, 0u);
  EXPECT_EQ(page.pixel(layout.Header.left(), layout.Header.center().y()) & 0xFFFFFF, 0u);
  EXPECT_EQ(page.pixel(layout.NumberBox.center().x(), layout.NumberBox.top()) & 0xFFFFFF, 0u);
  // The title is written into the band.
  EXPECT_GT(InkIn(page, layout.TitleRect), 50);
  // The page's grey border, then the shadow strips along the right and the bottom.
  EXPECT_EQ(page.pixel(0, 200) & 0xFFFFFF, 0x808080u);
  EXPECT_EQ(page.pixel(648, 200) & 0xFFFFFF, 0xC0C0C0u);
  EXPECT_EQ(page.pixel(200, 458) & 0xFFFFFF, 0xC0C0C0u);
  EXPECT_EQ(page.pixel(648, 1) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(page.pixel(1, 458) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(SlidePrintingTest, TextWithoutExtensionEmptyPlaceAndRightEdgeBeyond800) {
  const QImage page = KindsPage(1);
  // The file without extension and viewer code 2 is the rich text it holds.
  const QRect noext = Target(Quad[0]);
  const QString path = CachedMediaPath(QStringLiteral("lessons\\print-text-noext"));
  ASSERT_TRUE(QFileInfo::exists(path));
  const QImage text = RenderRichTextToBitmap(path, EdgesOf(noext), Quad[0]);
  ASSERT_FALSE(text.isNull());
  EXPECT_GT(InkIn(text, text.rect()), 100);
  EXPECT_EQ(page.copy(noext), text);
  // The empty place draws nothing.
  EXPECT_EQ(InkIn(page, Target(Quad[2])), 0);
  // 810 is drawn as 790.
  const QRect purple = Target({600, 255, 790, 475});
  EXPECT_TRUE(Near(page.pixel(purple.right(), purple.center().y()), Purple));
  EXPECT_FALSE(Near(page.pixel(purple.right() + 2, purple.center().y()), Purple));
}

TEST_F(SlidePrintingTest, VideoFlashSoundAndThreeDPlaceholders) {
  SetVideoFrameTestSeed(5);
  const QImage page = KindsPage(2);
  // The video whose first frame is black and the Flash movie are placeholders: a grey frame.
  for (const QRect target : {Target(Quad[0]), Target({25, 255, 260, 475})}) {
    EXPECT_EQ(page.pixel(target.topLeft()) & 0xFFFFFF, 0xC0C0C0u);
    EXPECT_EQ(page.pixel(target.center() + QPoint(0, target.height() / 3)) & 0xFFFFFF, 0xFFFFFFu);
  }
  // The coloured first frame is drawn.
  const QRect teal = Target(Quad[1]);
  EXPECT_TRUE(Near(page.pixel(teal.center()), Teal)) << Hex(page.pixel(teal.center()));

  // A placeholder without description is its caption alone, centred.
  QImage alone(page.size(), QImage::Format_RGB32);
  alone.fill(Qt::white);
  QPainter painter(&alone);
  const QRect globe = Target({540, 255, 775, 475});
  DrawObjectPlaceholder(painter, EdgesOf(globe), QStringLiteral("3D-объект"), QString());
  const QRect sound = Target({280, 255, 520, 475});
  DrawObjectPlaceholder(painter, EdgesOf(sound), QStringLiteral("Звуковой объект"), QString());
  painter.end();
  EXPECT_EQ(page.copy(globe), alone.copy(globe));
  // The sound object has a description: the caption goes up and the text under it.
  EXPECT_NE(page.copy(sound), alone.copy(sound));
  const TPlaceholderLayout layout = ComputePlaceholderLayout(EdgesOf(sound), 15, MaxCaptionFontHeight);
  EXPECT_GT(InkIn(page, RectOfEdges(layout.Description)), 20);
}

TEST_F(SlidePrintingTest, PagesAsPicturesCountTestsInTheirNumbers) {
  TBitmapList pages;
  RenderLessonSlideBitmaps(Lesson(kSteps), QString(), 647, 457, 3, nullptr, pages);
  ASSERT_EQ(pages.Count, 2);
  EXPECT_TRUE(pages.HasPages);
  EXPECT_EQ(pages.PageWidth, 650);
  EXPECT_EQ(pages.PageHeight, 460);
  const QRect box = ComputeSlidePageLayout(800, 500, 457, 647).NumberBox;
  // The number boxes against boxes numbered 1 and 3 on a clean page.
  const auto numbered = [&](int number) {
    QImage image(650, 460, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    LayoutPrintedSlidePage(800, 500, 457, 647, number, QStringLiteral("Печать: три шага"), painter);
    return image.copy(box);
  };
  EXPECT_EQ(pages.Bitmaps[0].copy(box), numbered(1));
  EXPECT_EQ(pages.Bitmaps[1].copy(box), numbered(3));
  EXPECT_NE(numbered(1), numbered(3));
  // The slides themselves: red, then blue.
  const QRect slide = ComputeSlidePageLayout(800, 500, 457, 647).SlideRect;
  EXPECT_TRUE(Near(pages.Bitmaps[0].pixel(slide.center()), Red));
  EXPECT_TRUE(Near(pages.Bitmaps[1].pixel(slide.center()), Blue));

  // A list picks pages; a bad list none.
  RenderLessonSlideBitmaps(Lesson(kSteps), QStringLiteral("3,2"), 647, 457, 3, nullptr, pages);
  EXPECT_EQ(pages.Count, 1);
  RenderLessonSlideBitmaps(Lesson(kSteps), QStringLiteral("1,,2"), 647, 457, 3, nullptr, pages);
  EXPECT_EQ(pages.Count, 0);
  EXPECT_FALSE(pages.HasPages);
}

TEST_F(SlidePrintingTest, PrintingToPdfGivesOneLandscapePagePerSlide) {
  struct Case {
    const char* guid;
    const char* list;
    bool printed;
    int pages;
  };
  const Case cases[] = {{kKinds, "", true, 3},   {kSteps, "", true, 2},      {kSteps, "1-2", true, 1},
                        {kSteps, "3,1,3", true, 2}, {kTestsOnly, "", false, 0}, {kSteps, "2", false, 0},
                        {kSteps, "x", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.guid) + " [" + c.list + "]");
    QFile::remove(PdfPath());
    EXPECT_EQ(PrintSlidesOfLesson(Lesson(c.guid), QString::fromUtf8(c.list), nullptr), c.printed);
    EXPECT_EQ(SlidesPrinter().resolution(), LowPrintResolution);
    if (!c.printed) {
      EXPECT_FALSE(QFileInfo::exists(PdfPath()));
      continue;
    }
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(PdfPath()), QPdfDocument::Error::None);
    EXPECT_EQ(pdf.pageCount(), c.pages);
    for (int i = 0; i < pdf.pageCount(); ++i) EXPECT_GT(pdf.pagePointSize(i).width(), pdf.pagePointSize(i).height());
  }
}

TEST_F(SlidePrintingTest, PrintedPageShowsTheBandAndTheSlideWhereTheLayoutPutsThem) {
  ASSERT_TRUE(PrintSlidesOfLesson(Lesson(kSteps), QStringLiteral("1"), nullptr));
  QPdfDocument pdf;
  ASSERT_EQ(pdf.load(PdfPath()), QPdfDocument::Error::None);
  // The page at the printer's resolution: the printable area sits at the page's margins.
  QPrinter& printer = SlidesPrinter();
  const QRect paint = printer.pageLayout().paintRectPixels(printer.resolution());
  const QSize full = printer.pageLayout().fullRectPixels(printer.resolution()).size();
  const QImage image = pdf.render(0, full);
  ASSERT_FALSE(image.isNull());
  const TSlidePageLayout layout = ComputeSlidePageLayout(800, 500, paint.height(), paint.width());
  const QPoint at = paint.topLeft();
  const QRect slide = layout.SlideRect.translated(at);
  const QRect band = layout.Header.translated(at);
  EXPECT_TRUE(Near(image.pixel(slide.center()), Red, 20)) << Hex(image.pixel(slide.center()));
  // The picture's target inside the slide: red up to its edges, white beyond them; the slide's
  // frame line below.
  const QRect picture = RectOfEdges(
      ObjectTargetEdges({25, 80, 775, 475}, slide.x(), slide.y(), slide.width(), slide.height()));
  EXPECT_TRUE(Near(image.pixel(picture.center().x(), picture.bottom() - 3), Red, 20));
  EXPECT_TRUE(Near(image.pixel(picture.center().x(), picture.bottom() + 4), White, 20));
  EXPECT_TRUE(Near(image.pixel(picture.left() + 3, picture.center().y()), Red, 20));
  EXPECT_TRUE(Near(image.pixel(picture.left() - 4, picture.center().y()), White, 20));
  const QRect frame = layout.SlideFrame.translated(at);
  // Lines of the PDF come back antialiased: the darkest pixel across the line.
  const auto darkest = [&](int x, int y) {
    int gray = 255;
    for (int d = -2; d <= 2; ++d) gray = std::min(gray, qGray(image.pixel(x, y + d)));
    return gray;
  };
  EXPECT_LT(darkest(frame.center().x(), frame.bottom() - 1), 100);
  // The band's frame line and white inside it, left of the number box.
  EXPECT_LT(qGray(image.pixel(band.left() + 1, band.center().y())), 100);
  EXPECT_TRUE(Near(image.pixel(band.center().x(), band.bottom() - 4), White, 20));
  EXPECT_LT(qGray(image.pixel(layout.NumberBox.translated(at).center().x(), layout.NumberBox.translated(at).top() + 1)),
            100);
}

TEST_F(SlidePrintingTest, HostFormRendersAndPassesErrorsOnAfterClosing) {
  TBitmapList pages;
  RenderSlidesOnHostForm(Lesson(kKinds), QStringLiteral("1-2"), 300, 212, 0, pages);
  EXPECT_EQ(pages.Count, 2);
  EXPECT_EQ(pages.Bitmaps[0].size(), QSize(300, 212));
  EXPECT_TRUE(PrintSlidesOnHostForm(Lesson(kSteps), QString()));
  EXPECT_FALSE(PrintSlidesOnHostForm(Lesson(kTestsOnly), QString()));

  // A reference that is no lesson fails on the server: the host and the splash are gone.
  const ILesson_var wrong = ILesson::_unchecked_narrow(CurrentUser.in());
  EXPECT_ANY_THROW(RenderSlidesOnHostForm(wrong, QString(), 300, 212, 0, pages));
  EXPECT_ANY_THROW(ShowSlidesPreview(wrong, QString()));
  EXPECT_EQ(WaitingSplashDepth(), 0);
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<TfrmResForm*>(w), nullptr);
}

TEST_F(SlidePrintingTest, PreviewPagesOfA660WideWorkPanel) {
  QWidget panel;
  panel.resize(660, 500);
  QScrollBar bar(Qt::Vertical);
  auto* pages = new TPages(&panel);
  pages->setGeometry(7, 10, 660 - 1 - 7, 500 - 2 - 10);
  EXPECT_EQ(pages->width(), 652);
  pages->SetScrollBar(&bar);
  pages->LoadPages(Lesson(kSteps), QString());
  EXPECT_EQ(pages->PageWidth, 650);
  EXPECT_EQ(pages->PageHeight, 460);
  ASSERT_EQ(pages->Pages().size(), 2u);
  EXPECT_EQ(pages->Pages()[0]->Bitmap.size(), QSize(650, 460));
  EXPECT_EQ(pages->Pages()[0]->Bounds(), QRect(0, 0, 650, 460));
  EXPECT_EQ(pages->Pages()[1]->Bounds(), QRect(0, 475, 650, 460));
  EXPECT_EQ(pages->TotalHeight, 950);
  EXPECT_EQ(bar.maximum(), 950);

  // Scrolling stops at both ends.
  pages->ScrollTo(100);
  EXPECT_EQ(pages->Pages()[1]->Top(), 375);
  pages->ScrollTo(-40);
  EXPECT_EQ(pages->ScrollPos, 0);
  pages->ScrollTo(5000);
  EXPECT_EQ(pages->ScrollPos, 950);
  bar.setValue(0);

  // The wheel turns the pages only while the mouse is over them.
  const auto wheel = [&](int delta) {
    QWheelEvent event(QPointF(20, 20), QPointF(20, 20), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(pages, &event);
  };
  wheel(-120);
  EXPECT_EQ(bar.value(), 0);
  QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), QPointF(20, 20));
  QApplication::sendEvent(pages, &enter);
  wheel(-120);
  EXPECT_EQ(bar.value(), 30);
  EXPECT_EQ(pages->ScrollPos, 30);
  wheel(120);
  EXPECT_EQ(bar.value(), 0);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(pages, &leave);
  wheel(-120);
  EXPECT_EQ(bar.value(), 0);
}

TEST_F(SlidePrintingTest, EscapeClosesThePreview) {
  auto preview = MakeForm<TfrmSlidewPreview>();
  EXPECT_EQ(preview->windowTitle(), QStringLiteral("Предварительный просмотр"));
  preview->show();
  ASSERT_TRUE(preview->isVisible());
  QTest::keyClick(preview->VSkrollBar, Qt::Key_Escape);
  EXPECT_FALSE(preview->isVisible());
}

class SlidesPrinterDialogTest : public SlidePrintingTest {
 protected:
  void SetUp() override {
    SlidePrintingTest::SetUp();
    dialog_ = MakeForm<TfrmSlidesPrinterDialog>();
  }
  void TearDown() override {
    dialog_.reset();
    SlidePrintingTest::TearDown();
  }
  std::unique_ptr<TfrmSlidesPrinterDialog> dialog_;
};

TEST_F(SlidesPrinterDialogTest, NumbersChoiceEnablesTheEditAndAllKeepsItsText) {
  dialog_->SetLesson(Lesson(kSteps));
  EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Печать урока"));
  EXPECT_EQ(dialog_->lblLessonName->text(), QStringLiteral("Урок: \"Печать: три шага\""));
  EXPECT_EQ(dialog_->GetHelpContext(), 8400);
  dialog_->show();
  EXPECT_TRUE(dialog_->rdbxAllSlides->isChecked());
  EXPECT_FALSE(dialog_->edtSlideNumbers->isEnabled());
  QTest::mouseClick(dialog_->rdbxSelectedSlides, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(dialog_->edtSlideNumbers->isEnabled());
  dialog_->edtSlideNumbers->setText(QStringLiteral("1,3"));
  QTest::mouseClick(dialog_->rdbxAllSlides, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(dialog_->edtSlideNumbers->isEnabled());
  EXPECT_EQ(dialog_->edtSlideNumbers->text(), QStringLiteral("1,3"));
}

TEST_F(SlidesPrinterDialogTest, BadListIsRefusedAndStartsNoJob) {
  dialog_->SetLesson(Lesson(kSteps));
  dialog_->rdbxSelectedSlides->setChecked(true);
  dialog_->rdbxAllSlidesClick();
  for (const char* list : {"2", "1,,3", ""}) {
    SCOPED_TRACE(list);
    messages_.clear();
    dialog_->edtSlideNumbers->setText(QString::fromUtf8(list));
    dialog_->btnPrintClick();
    EXPECT_EQ(messages_, QStringList{QStringLiteral("Номера слайдов заданы некорректно!")});
    EXPECT_EQ(kinds_.back(), dkWarning);
    dialog_->btnPreviewClick();
    EXPECT_EQ(messages_.size(), 2);
    EXPECT_TRUE(dialog_->isEnabled());
  }
  EXPECT_EQ(dialog_->PrintRuns, 0);
  EXPECT_FALSE(QFileInfo::exists(PdfPath()));
}

TEST_F(SlidesPrinterDialogTest, OneEnterPrintsOnceAndARunThatPrintedNothingIsReported) {
  dialog_->SetLesson(Lesson(kSteps));
  dialog_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
  QTest::keyClick(dialog_.get(), Qt::Key_Return);
  EXPECT_EQ(dialog_->PrintRuns, 1);
  EXPECT_TRUE(messages_.isEmpty());
  EXPECT_TRUE(QFileInfo::exists(PdfPath()));
  EXPECT_EQ(WaitingSplashDepth(), 0);
  EXPECT_TRUE(dialog_->isEnabled());

  auto tests = MakeForm<TfrmSlidesPrinterDialog>();
  tests->SetLesson(Lesson(kTestsOnly));
  tests->btnPrintClick();
  EXPECT_EQ(tests->PrintRuns, 1);
  EXPECT_EQ(messages_, QStringList{QStringLiteral("Не удалось напечатать ни одного слайда.")});
  EXPECT_EQ(kinds_.back(), dkError);
  EXPECT_TRUE(tests->isEnabled());
  EXPECT_EQ(WaitingSplashDepth(), 0);
}

TEST_F(SlidesPrinterDialogTest, StripFramesSlidesBlueAndTestsGrey) {
  dialog_->SetLesson(Lesson(kSteps));
  dialog_->show();
  TPreviewLessonNavigator* strip = dialog_->Navigator;
  ASSERT_EQ(strip->GetItemCount(), 3);
  const QImage painted = strip->PaintToImage();
  const auto frameAt = [&](int index) { return painted.pixel(strip->GetItemRect(index).topLeft() + QPoint(0, 20)); };
  const QRgb blue = BgrColor(TPreviewLessonNavigator::SlideFrameBgr).rgb();
  const QRgb grey = BgrColor(TPreviewLessonNavigator::TestFrameBgr).rgb();
  // The selected first item is framed like the others.
  EXPECT_EQ(frameAt(0), blue);
  EXPECT_EQ(frameAt(1), grey);
  EXPECT_EQ(frameAt(2), blue);
  const QRect last = strip->GetItemRect(2);
  if (last.right() + 5 < painted.width()) {
    EXPECT_EQ(painted.pixel(last.right() + 4, 10), BgrColor(TPreviewLessonNavigator::BackgroundBgr).rgb());
  }
}

}  // namespace
