#include "frmSlidesPrinterDialog.h"

#include "LessonItemBitmaps.h"
#include "SlidesPrinterModule.h"
#include "frmResForm.h"
#include "frmSlidewPreview.h"

#include "TalWIPanel.h"

#include "ZynFormControls.h"
#include "ZynMessageDialog.h"
#include "ZynModules.h"
#include "ZynWaitingSplash.h"
#include "dtmdlZynSkinData.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

#include <algorithm>

namespace {

const QString BadListText = QStringLiteral("Номера слайдов заданы некорректно!");
// A run that printed nothing is said so; the dialog stays open.
const QString NothingPrintedText = QStringLiteral("Не удалось напечатать ни одного слайда.");

constexpr int PreviewButtonWidth = 170;
constexpr int ButtonHeight = 25;

QRect RectFromEdges(int Left, int Top, int Right, int Bottom) {
  return QRect(Left, Top, std::max(0, Right - Left), std::max(0, Bottom - Top));
}

}  // namespace

TPreviewLessonNavigator::TPreviewLessonNavigator(QWidget* Owner) : TZynNavigatorOfLesson(Owner) {
  setObjectName(QStringLiteral("PreviewLessonNavigator"));
}

void TPreviewLessonNavigator::DrawItem(int Index, QPainter& Canvas) {
  // The frame drawing is told which item it frames.
  drawing_ = Index;
  TZynNavigatorOfLesson::DrawItem(Index, Canvas);
  drawing_ = -1;
}

void TPreviewLessonNavigator::DrawBackground(QImage& Bitmap) {
  const int count = GetItemCount();
  const int from = count > 0 ? GetItemRect(count - 1).right() + 1 : 0;
  if (from >= Bitmap.width()) return;
  QPainter painter(&Bitmap);
  painter.fillRect(QRect(std::max(0, from), 0, Bitmap.width() - std::max(0, from), Bitmap.height()),
                   BgrColor(BackgroundBgr));
}

void TPreviewLessonNavigator::DrawItemFrame(QPainter& Canvas, bool /*Hot*/, bool /*Current*/, const QRect& Rect) {
  const TZynNavigatorOfLessonItem* item = GetItem(drawing_);
  Canvas.setBrush(Qt::NoBrush);
  Canvas.setPen(BgrColor(item && item->IsSlide() ? SlideFrameBgr : TestFrameBgr));
  Canvas.drawRect(Rect.adjusted(0, 0, -1, -1));
}

TfrmSlidesPrinterDialog::TfrmSlidesPrinterDialog(QWidget* Owner)
    : TfmZynCommonDLGWindowWithImage(Owner),
      lblLessonName(new QLabel(pnlContainer)),
      pnlLNavigator(new QWidget(pnlContainer)),
      scrlbrLNavigator(new QScrollBar(Qt::Horizontal, pnlLNavigator)),
      PageControl(nullptr),
      pnlForPageControl(new QWidget(pnlContainer)),
      shpForPageControl(new TZynShape(pnlForPageControl, 0xFFFFFF, 0xA1A1A1)),
      lblPrinter(new QLabel(QStringLiteral("Принтер"), pnlForPageControl)),
      cmbbxPrinters(new QComboBox(pnlForPageControl)),
      btnPropertys(new TZynSkinButton(QStringLiteral("Свойства"), pnlForPageControl)),
      Label1(new QLabel(QStringLiteral("Внимание! Тестовые задания не предназначены для печати."), pnlForPageControl)),
      lblSlides(new QLabel(QStringLiteral("Слайды"), pnlForPageControl)),
      rdbxAllSlides(new QRadioButton(QStringLiteral("все"), pnlForPageControl)),
      rdbxSelectedSlides(new QRadioButton(QStringLiteral("номера"), pnlForPageControl)),
      edtSlideNumbers(new QLineEdit(pnlForPageControl)),
      lblComment(new QLabel(
          QStringLiteral("Введите номера или диапазоны слайдов, разделённые запятыми. Например 1,4,6-9"),
          pnlForPageControl)),
      btnPreview(new TZynSkinButton(QStringLiteral("Предварительный просмотр"), pnlWindowMain)),
      Navigator(nullptr) {
  setObjectName(QStringLiteral("frmSlidesPrinterDialog"));
  SetCaption(QStringLiteral("Печать урока"));
  lblContainerCaption->setText(QStringLiteral("Параметры печати"));
  btnOK->setText(QStringLiteral("Печать"));
  const QFont font = FormFont(QStringLiteral("MS Sans Serif"), 11);
  const QFont bold = FormFont(QStringLiteral("MS Sans Serif"), 11, true);
  lblLessonName->setObjectName(QStringLiteral("lblLessonName"));
  lblLessonName->setFont(bold);
  pnlLNavigator->setObjectName(QStringLiteral("pnlLNavigator"));
  scrlbrLNavigator->setObjectName(QStringLiteral("scrlbrLNavigator"));
  pnlForPageControl->setObjectName(QStringLiteral("pnlForPageControl"));
  SetPanelColor(pnlForPageControl, 0xFFFFFF);
  for (QWidget* w : std::initializer_list<QWidget*>{lblPrinter, cmbbxPrinters, Label1, lblSlides, rdbxAllSlides,
                                                    rdbxSelectedSlides, edtSlideNumbers, lblComment})
    w->setFont(font);
  lblPrinter->setObjectName(QStringLiteral("lblPrinter"));
  cmbbxPrinters->setObjectName(QStringLiteral("cmbbxPrinters"));
  btnPropertys->setObjectName(QStringLiteral("btnPropertys"));
  Label1->setObjectName(QStringLiteral("Label1"));
  lblSlides->setObjectName(QStringLiteral("lblSlides"));
  rdbxAllSlides->setObjectName(QStringLiteral("rdbxAllSlides"));
  rdbxSelectedSlides->setObjectName(QStringLiteral("rdbxSelectedSlides"));
  edtSlideNumbers->setObjectName(QStringLiteral("edtSlideNumbers"));
  lblComment->setObjectName(QStringLiteral("lblComment"));
  lblComment->setWordWrap(true);
  Label1->setWordWrap(true);
  SetTextColor(Label1, 0x0000C0);
  btnPreview->setObjectName(QStringLiteral("btnPreview"));
  btnPreview->resize(PreviewButtonWidth, ButtonHeight);
  btnPropertys->resize(75, ButtonHeight);
  rdbxAllSlides->setChecked(true);
  edtSlideNumbers->setEnabled(false);
  for (QLabel* label : {lblPrinter, lblSlides, Label1, lblComment}) label->adjustSize();
  rdbxAllSlides->adjustSize();
  rdbxSelectedSlides->adjustSize();
  cmbbxPrinters->resize(250, 21);
  edtSlideNumbers->resize(edtSlideNumbers->width(), 21);
  connect(rdbxAllSlides, &QRadioButton::clicked, this, &TfrmSlidesPrinterDialog::rdbxAllSlidesClick);
  connect(rdbxSelectedSlides, &QRadioButton::clicked, this, &TfrmSlidesPrinterDialog::rdbxAllSlidesClick);
  connect(cmbbxPrinters, &QComboBox::currentIndexChanged, this, &TfrmSlidesPrinterDialog::cmbbxPrintersChange);
  btnPropertys->OnClick = [this] { btnPropertysClick(); };
  btnPreview->OnClick = [this] { btnPreviewClick(); };
  pnlForPageControl->installEventFilter(this);
}

void TfrmSlidesPrinterDialog::FormCreate() {
  TfmZynCommonDLGWindowWithImage::FormCreate();
  CreatePageControl();
  // The frame fills the options panel, under the labels.
  shpForPageControl->lower();
  Navigator = new TPreviewLessonNavigator(pnlLNavigator);
  Navigator->SetColor(0xFFFFFF);
  Navigator->SetScrollBar(scrlbrLNavigator);
  // "Печать" keeps the dialog open until it has printed: it sets the result itself.
  btnOK->ModalResult = mrNone;
  btnOK->OnClick = [this] { btnPrintClick(); };
  cmbbxPrinters->blockSignals(true);
  cmbbxPrinters->addItems(SlidesPrinterModule().PrinterNames());
  if (cmbbxPrinters->count() > 0) cmbbxPrinters->setCurrentIndex(0);
  cmbbxPrinters->blockSignals(false);
  LayoutWindow();
}

void TfrmSlidesPrinterDialog::CreatePageControl() {
  PageControl = new QTabWidget(pnlContainer);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  PageControl->setFont(FormFont(QStringLiteral("MS Sans Serif"), 11));
  PageControl->setStyleSheet(QStringLiteral(
      "QTabWidget::pane { border: 1px solid #B69F85; background: white; }"
      "QTabBar::tab { background: #E5EFFB; color: #463D58; border: 1px solid #B69F85; padding: 3px 8px; }"
      "QTabBar::tab:selected { background: #E5EFFB; color: #463D58; }"));
  PageControl->addTab(pnlForPageControl, QStringLiteral(" Параметры печати "));
}

void TfrmSlidesPrinterDialog::LoadSideOverlay(QImage& Bitmap) {
  Bitmap = LoadResourcePicture(QStringLiteral("imgPlankaPrintLesson"));
}

void TfrmSlidesPrinterDialog::pnlWindowMainResize() {
  TfmZynCommonDLGWindowWithImage::pnlWindowMainResize();
  const int w = pnlWindowMain->width();
  const int h = pnlWindowMain->height();
  pnlContainer->setGeometry(RectFromEdges(10, 10, w - 10, 532));
  const int gap = h - (pnlContainer->y() + pnlContainer->height());
  const int top = h - gap / 2 - btnCancel->height() / 2 - 1;
  btnCancel->move(w - btnCancel->width() - 9, top);
  btnOK->move(btnCancel->x() - 5 - btnOK->width(), top);
  btnPreview->move(btnOK->x() - 5 - btnPreview->width(), top);
}

void TfrmSlidesPrinterDialog::pnlContainerResize() {
  if (!PageControl) return;
  const int left = SidePanel->x() + SidePanel->width() + 8;
  const int width = pnlContainer->width() - 2 * left + 2;
  lblLessonName->setGeometry(left, 45, width, QFontMetrics(lblLessonName->font()).height() + 2);
  pnlLNavigator->setGeometry(left, lblLessonName->y() + lblLessonName->height() + 11, width,
                             scrlbrLNavigator->sizeHint().height() + 83);
  const int bar = scrlbrLNavigator->sizeHint().height();
  scrlbrLNavigator->setGeometry(0, pnlLNavigator->height() - bar, width, bar);
  if (Navigator) Navigator->setGeometry(0, 0, width, pnlLNavigator->height() - bar);
  PageControl->setGeometry(left, pnlLNavigator->y() + pnlLNavigator->height() + 80, width, 250);
}

bool TfrmSlidesPrinterDialog::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == pnlForPageControl && Event->type() == QEvent::Resize) pnlForPageControlResize();
  return TfmZynCommonDLGWindowWithImage::eventFilter(Watched, Event);
}

void TfrmSlidesPrinterDialog::pnlForPageControlResize() {
  const int h = pnlForPageControl->height();
  shpForPageControl->setGeometry(pnlForPageControl->rect());
  lblPrinter->move(10, 15);
  cmbbxPrinters->move(10, 40);
  btnPropertys->move(cmbbxPrinters->x() + cmbbxPrinters->width() + 10, 40);
  const int warningLeft = btnPropertys->x() + btnPropertys->width() + 20;
  Label1->setGeometry(warningLeft, 37, std::max(0, pnlForPageControl->width() - warningLeft - 10),
                      Label1->heightForWidth(std::max(1, pnlForPageControl->width() - warningLeft - 10)));
  rdbxSelectedSlides->move(8, h - 25 - rdbxSelectedSlides->height() / 2);
  rdbxAllSlides->move(8, rdbxSelectedSlides->y() - 5 - rdbxAllSlides->height());
  lblSlides->move(10, rdbxAllSlides->y() - 15 - lblSlides->height());
  const int editLeft = rdbxSelectedSlides->x() + rdbxSelectedSlides->width() + 17;
  const int editTop = rdbxAllSlides->y() + rdbxAllSlides->height() - 7;
  edtSlideNumbers->setGeometry(RectFromEdges(editLeft, editTop, btnPropertys->x() + btnPropertys->width(),
                                         editTop + edtSlideNumbers->height()));
  const int hintWidth = std::max(1, pnlForPageControl->width() - warningLeft - 10);
  lblComment->setGeometry(warningLeft, editTop + 7, hintWidth, lblComment->heightForWidth(hintWidth));
  for (QWidget* w : std::initializer_list<QWidget*>{lblPrinter, Label1, lblSlides, lblComment}) w->raise();
}

void TfrmSlidesPrinterDialog::SetLesson(ILesson_ptr Lesson) {
  lesson_ = ILesson::_duplicate(Lesson);
  if (CORBA::is_nil(lesson_)) return;
  CORBA::String_var name = lesson_->GetName();
  lblLessonName->setText(QStringLiteral("Урок: \"") + QString::fromUtf8(name.in()) + QStringLiteral("\""));
  Navigator->SetLesson(lesson_);
  Navigator->Reload();
}

void TfrmSlidesPrinterDialog::rdbxAllSlidesClick() { edtSlideNumbers->setEnabled(rdbxSelectedSlides->isChecked()); }

void TfrmSlidesPrinterDialog::cmbbxPrintersChange() {
  if (cmbbxPrinters->currentIndex() >= 0)
    SlidesPrinterModule().SetPrinterName(SlidesPrinter(), cmbbxPrinters->currentText());
}

void TfrmSlidesPrinterDialog::btnPropertysClick() {
  const TSlidesPrinterModule& module = SlidesPrinterModule();
  module.ExecPrinterDialog(SlidesPrinter(), this);
  const int index = cmbbxPrinters->findText(module.PrinterName(SlidesPrinter()));
  if (index >= 0) cmbbxPrinters->setCurrentIndex(index);
}

void TfrmSlidesPrinterDialog::btnPreviewClick() {
  if (running_) return;
  running_ = true;
  setEnabled(false);
  try {
    TWordArray numbers;
    if (rdbxAllSlides->isChecked()) ShowSlidesPreview(lesson_, QString());
    else if (ValidateSlideNumberList(edtSlideNumbers->text(), lesson_, numbers))
      ShowSlidesPreview(lesson_, edtSlideNumbers->text());
    else
      ShowMessageDialog(BadListText, dkWarning, {mbOK});
  } catch (...) {
    // The preview failed; the dialog goes on.
  }
  setEnabled(true);
  raise();
  activateWindow();
  running_ = false;
}

void TfrmSlidesPrinterDialog::RestoreAfterPrint(bool SplashShown) {
  setEnabled(true);
  if (SplashShown) HideWaitingSplash();
}

void TfrmSlidesPrinterDialog::btnPrintClick() {
  // A click or key while a run is on starts no second one.
  if (running_) return;
  running_ = true;
  setEnabled(false);
  if (cmbbxPrinters->currentIndex() >= 0)
    SlidesPrinterModule().SetPrinterName(SlidesPrinter(), cmbbxPrinters->currentText());
  bool ran = false;
  bool printed = false;
  bool splash = false;
  try {
    TWordArray numbers;
    const QString list = rdbxAllSlides->isChecked() ? QString() : edtSlideNumbers->text();
    if (rdbxAllSlides->isChecked() || ValidateSlideNumberList(list, lesson_, numbers)) {
      ShowGenerationSplash();
      splash = true;
      ran = true;
      ++PrintRuns;
      printed = PrintSlidesOnHostForm(lesson_, list);
    } else {
      RestoreAfterPrint(false);
      running_ = false;
      ShowMessageDialog(BadListText, dkWarning, {mbOK});
      return;
    }
  } catch (...) {
    printed = false;
  }
  RestoreAfterPrint(splash);
  running_ = false;
  if (ran && !printed) {
    ShowMessageDialog(NothingPrintedText, dkError, {mbOK});
    return;
  }
  if (printed) SetModalResult(mrOk);
}

void ExecuteSlidesPrinterDialog(ILesson_ptr Lesson) {
  if (CORBA::is_nil(Lesson)) return;
  auto dialog = MakeForm<TfrmSlidesPrinterDialog>();
  dialog->SetLesson(Lesson);
  dialog->ShowModal();
}
