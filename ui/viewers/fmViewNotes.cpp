#include "fmViewNotes.h"

#include "ZynLibraryCaches.h"

#include "ZynFormControls.h"
#include "ZynMessageDialog.h"
#include "dtmdlZynSkinData.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <omniORB4/CORBA.h>

#include <exception>

TfmViewNotes::TfmViewNotes(QWidget* Owner)
    : TZynCommonWindow(Owner),
      pnlMiddle(new QWidget(pnlWindowMain)),
      memRBNote(new QPlainTextEdit(pnlMiddle)),
      pnlBottom(new QWidget(pnlWindowMain)),
      btnDelete(new TZynSkinButton(QStringLiteral("Удалить"), pnlBottom)) {
  setObjectName(QStringLiteral("fmViewNotes"));
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  Position = TFormPosition::ScreenCenter;
  setWindowTitle(QStringLiteral("Заметки"));
  SetCaption(QStringLiteral("Заметка"));
  setWindowTitle(QString());
  resize(300, 260);
  pnlMiddle->setObjectName(QStringLiteral("pnlMiddle"));
  SetPanelColor(pnlMiddle, 0xE7FBFF);
  memRBNote->setObjectName(QStringLiteral("memRBNote"));
  memRBNote->setFrameShape(QFrame::NoFrame);
  memRBNote->setFont(FormFont(QStringLiteral("MS Sans Serif"), 15));
  QPalette p = memRBNote->palette();
  p.setColor(QPalette::Base, BgrColor(0xE7FBFF));
  p.setColor(QPalette::Text, BgrColor(0x646464));
  memRBNote->setPalette(p);
  memRBNote->installEventFilter(this);
  connect(memRBNote, &QPlainTextEdit::textChanged, this, [this] { CutMemo(); });
  pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
  SetPanelColor(pnlBottom, 0xE7FBFF);
  btnDelete->setObjectName(QStringLiteral("btnDelete"));
  btnDelete->setToolTip(QStringLiteral("Удалить заметку"));
  btnDelete->OnClick = [this] { btnDeleteClick(); };
}

TfmViewNotes::~TfmViewNotes() { memRBNote->removeEventFilter(this); }

// The memo holds at most 250 characters, however the text came in.
void TfmViewNotes::CutMemo() {
  const QString text = memRBNote->toPlainText();
  if (text.size() <= MemoMaxLength) return;
  const QSignalBlocker block(memRBNote);
  memRBNote->setPlainText(text.left(MemoMaxLength));
  memRBNote->moveCursor(QTextCursor::End);
}

void TfmViewNotes::SetNote(const TZynCachNote* Note) {
  note_ = Note;
  if (Note) {
    memRBNote->setPlainText(Note->Text);
  } else {
    memRBNote->clear();
  }
  CutMemo();
}

QString TfmViewNotes::MemoText() const { return memRBNote->toPlainText(); }

void TfmViewNotes::DoNoteExit() {
  if (deleting_ || exiting_) return;
  exiting_ = true;
  // Runs from focus, hide and activation events: a failure is told here and goes no further.
  // The box's own activation changes find exiting_ set and store nothing meanwhile.
  QString reason;
  try {
    if (OnNoteChange) OnNoteChange();
  } catch (const CORBA::Exception& e) {
    reason = QStringLiteral("ошибка при обращении к серверу: ") + QString::fromLatin1(e._name());
  } catch (const std::exception& e) {
    reason = QString::fromUtf8(e.what());
  }
  if (!reason.isEmpty())
    ShowMessageDialog(QStringLiteral("Не удалось сохранить заметку: ") + reason +
                          QStringLiteral(".\nТекст заметки остался в окне; он будет сохранён при следующем выходе из "
                                         "него."),
                      dkError, TZynMsgDlgButtons{mbOK});
  exiting_ = false;
}

void TfmViewNotes::btnDeleteClick() {
  deleting_ = true;
  if (OnNoteDelete) OnNoteDelete();
  hide();
  deleting_ = false;
}

void TfmViewNotes::pnlWindowMainResize() {
  const int w = pnlWindowMain->width();
  const int h = pnlWindowMain->height();
  pnlBottom->setGeometry(0, h - 35, w, 35);
  pnlMiddle->setGeometry(0, 0, w, std::max(h - 35, 0));
  memRBNote->setGeometry(8, 8, std::max(w - 16, 0), std::max(pnlMiddle->height() - 16, 0));
  btnDelete->move(w - btnDelete->sizeHint().width() - 8, (35 - btnDelete->sizeHint().height()) / 2);
  btnDelete->resize(btnDelete->sizeHint());
}

bool TfmViewNotes::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == memRBNote && Event->type() == QEvent::FocusOut) DoNoteExit();
  return TZynCommonWindow::eventFilter(Watched, Event);
}

void TfmViewNotes::showEvent(QShowEvent* Event) {
  deleting_ = false;
  TZynCommonWindow::showEvent(Event);
}

// Hiding or leaving the window ends the editing as losing the focus does.
void TfmViewNotes::hideEvent(QHideEvent* Event) {
  DoNoteExit();
  TZynCommonWindow::hideEvent(Event);
}

void TfmViewNotes::changeEvent(QEvent* Event) {
  if (Event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) DoNoteExit();
  TZynCommonWindow::changeEvent(Event);
}
