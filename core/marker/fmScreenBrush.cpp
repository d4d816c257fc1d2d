#include "fmScreenBrush.h"

#include "ZynScreenMarker.h"
#include "ZynSupportMail.h"
#include "fmToolBar.h"

#include "ZynMessageDialog.h"
#include "ZynModules.h"
#include "dtmdlZynSkinData.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {

const char MailPictureName[] = "_scrbrush.jpg";

QImage GrabScreen(QScreen* Screen, const QRect& Area) {
  if (!Screen) return {};
  const QPoint origin = Screen->geometry().topLeft();
  return Screen->grabWindow(0, Area.x() - origin.x(), Area.y() - origin.y(), Area.width(), Area.height())
      .toImage();
}

// Where the save dialog opens: the user's pictures, else the home folder.
QString SaveFolder() {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

}  // namespace

TfmScreenBrush::TfmScreenBrush(QWidget* Owner) : TfrmTalForm(Owner) {
  setObjectName(QStringLiteral("fmScreenBrush"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  // Every pixel comes from the picture.
  setAttribute(Qt::WA_OpaquePaintEvent);
  penCursor_ = LoadResourceCursor(QStringLiteral("PENSIL"));
  eraserCursor_ = LoadResourceCursor(QStringLiteral("LASTIK"));
}

void TfmScreenBrush::AfterConstruction() {
  TfrmTalForm::AfterConstruction();
  AssignSkinData(this, GetSkinData());
}

void TfmScreenBrush::BeginDrawing() {
  SetStayOnTop(this, true);
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(QPoint(), size());
  setGeometry(area);
  setWindowState(windowState() | Qt::WindowFullScreen);
  QImage shot = OnGrabScreen ? OnGrabScreen(area) : GrabScreen(screen, area);
  if (shot.isNull()) {
    // Where the screen cannot be copied (a Wayland session without XWayland) the sheet is blank.
    shot = QImage(area.size(), QImage::Format_RGB32);
    shot.fill(Qt::white);
  } else if (shot.size() != area.size()) {
    // A high-density screen gives device pixels; the drawing works in the window's.
    shot = shot.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  drawing_.Begin(shot);
  update();
}

void TfmScreenBrush::FinishDrawing() {
  CloseAllowed = true;
  close();
  SetStayOnTop(this, false);
  CloseAllowed = false;
}

void TfmScreenBrush::hideEvent(QHideEvent* Event) {
  TfrmTalForm::hideEvent(Event);
  // A window manager's minimising is no end of drawing.
  if (!Event->spontaneous() && ScreenMarkerToolbar) ScreenMarkerToolbar->SetDrawingActive(false);
}

void TfmScreenBrush::paintEvent(QPaintEvent* Event) {
  QPainter painter(this);
  const QRect area = Event->rect();
  if (drawing_.Picture.isNull())
    painter.fillRect(area, Qt::black);
  else
    painter.drawImage(area.topLeft(), drawing_.Picture, area);
}

void TfmScreenBrush::mousePressEvent(QMouseEvent* Event) {
  update(drawing_.MouseDown(Event->position().toPoint(), Event->button()));
  UpdateCursor();
}

void TfmScreenBrush::mouseMoveEvent(QMouseEvent* Event) {
  if (drawing_.Mode == mmIdle) return;
  update(drawing_.MouseMove(Event->position().toPoint()));
}

void TfmScreenBrush::mouseReleaseEvent(QMouseEvent* Event) {
  drawing_.MouseUp(Event->button(), Event->buttons());
  UpdateCursor();
}

void TfmScreenBrush::KeyDown(int& Key, Qt::KeyboardModifiers /*Shift*/) {
  if (Key != Qt::Key_Escape) return;
  Key = 0;
  drawing_.Mode = mmIdle;
  UpdateCursor();
  if (ScreenMarkerToolbar)
    ScreenMarkerToolbar->EndDrawing();
  else
    FinishDrawing();
}

void TfmScreenBrush::UpdateCursor() {
  const int number = drawing_.Mode == mmErasing   ? crMarkerEraser
                     : drawing_.Mode == mmDrawing ? crMarkerPen
                                                  : 0;
  if (number == cursorNumber_) return;
  cursorNumber_ = number;
  if (number == 0)
    unsetCursor();
  else
    setCursor(number == crMarkerPen ? penCursor_ : eraserCursor_);
}

bool TfmScreenBrush::AskSaveName(QString& FileName, int& Kind) {
  const QStringList filters{QStringLiteral("bmp (*.bmp)"), QStringLiteral("jpg (*.jpg *.jpeg)")};
  QFileDialog dialog(this);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDirectory(SaveFolder());
  dialog.setNameFilters(filters);
  // A name typed without an extension gets the chosen kind's, before the dialog asks whether to
  // replace an existing file.
  dialog.setDefaultSuffix(QStringLiteral("bmp"));
  connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters](const QString& Filter) {
    dialog.setDefaultSuffix(filters.indexOf(Filter) == 1 ? QStringLiteral("jpg") : QStringLiteral("bmp"));
  });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  FileName = dialog.selectedFiles().constFirst();
  Kind = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
  return true;
}

void TfmScreenBrush::SavePicture() {
  if (!drawing_.HasScreenshot()) return;
  QString name;
  int kind = mfBitmap;
  const bool chosen = OnAskSaveName ? OnAskSaveName(name, kind) : AskSaveName(name, kind);
  if (!chosen || name.isEmpty()) return;
  name = TZynMarkerDrawing::SaveFileName(name, kind);
  const bool saved = drawing_.SaveToFile(name, kind);
  update();
  if (!saved)
    ShowMessageDialog(
        QStringLiteral("Не удалось сохранить рисунок в файл \"%1\".").arg(QDir::toNativeSeparators(name)),
        dkError, TZynMsgDlgButtons{mbOK});
}

QImage TfmScreenBrush::ShownPicture() {
  QImage image(drawing_.Screenshot.size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  render(&painter, QPoint(), QRegion(), RenderFlags(DrawWindowBackground | DrawChildren));
  // A toolbar that is a window of its own is not among the children.
  TfmToolBar* toolbar = ScreenMarkerToolbar;
  if (toolbar && toolbar->isVisible() && toolbar->isWindow())
    painter.drawPixmap(MarkerScreenPos(toolbar) - geometry().topLeft(), toolbar->grab());
  return image;
}

void TfmScreenBrush::SendPicture() {
  if (!drawing_.HasScreenshot()) return;
  // A folder of this program's own: no other user can put a file under the name mailed.
  auto folder = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("vintor-mail-XXXXXX")));
  if (!folder->isValid()) return;
  const QString file = folder->filePath(QString::fromLatin1(MailPictureName));
  ShownPicture().save(file, "JPG", MarkerJpegQuality);
  if (!QFile::exists(file)) return;
  // The composer's window must be able to come over the surface while the user writes.
  SetStayOnTop(this, false);
  QPointer<TfmScreenBrush> self(this);
  SendSupportMail(QString(), {file}, std::move(folder), [self] {
    if (self && self->isVisible()) SetStayOnTop(self, true);
  });
}
