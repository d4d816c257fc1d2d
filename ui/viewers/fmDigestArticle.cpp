#include "fmDigestArticle.h"

#include "TalSchoolFramePosition.h"

#include "ZynFormControls.h"
#include "dtmdlZynSkinData.h"
#include "ZynIntfConversions.h"
#include "ZynModules.h"

#include "RichEditTal.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

namespace {

constexpr int kGap = 12;

// Removes leading and trailing white space by edits, so that the text keeps its formatting and
// the links move with it.
void TrimDocument(QTextDocument& Document) {
  QTextCursor c(&Document);
  int start = 0;
  while (start < Document.characterCount() - 1 && Document.characterAt(start).isSpace()) ++start;
  if (start > 0) {
    c.setPosition(0);
    c.setPosition(start, QTextCursor::KeepAnchor);
    c.removeSelectedText();
  }
  int end = Document.characterCount() - 1;  // the final paragraph end stays
  int from = end;
  while (from > 0 && Document.characterAt(from - 1).isSpace()) --from;
  if (from < end) {
    c.setPosition(from);
    c.setPosition(end, QTextCursor::KeepAnchor);
    c.removeSelectedText();
  }
}

}  // namespace

QString FitCaptionText(const QString& Title, const QFont& Font, const QRect& Bounds, bool& Shortened) {
  const QFontMetrics metrics(Font);
  const int flags = Qt::AlignCenter | Qt::TextWordWrap;
  QString text = Title.trimmed();
  Shortened = false;
  while (!text.isEmpty() && metrics.boundingRect(Bounds, flags, text).height() > Bounds.height()) {
    text.chop(2);
    Shortened = true;
  }
  if (Shortened) {
    text.chop(3);
    text += QStringLiteral("...");
  }
  return text;
}

TfmDigestArticle::TfmDigestArticle(QWidget* Owner)
    : TfrmZynCommonDLGWindow(Owner),
      pnlBody(new QWidget(pnlWindowMain)),
      shpBorder(new TZynShape(pnlWindowMain, 0xFFFFFF, 0x959595)),
      lblDigestCaption(new QLabel(pnlCaptionBar)) {
  setObjectName(QStringLiteral("fmDigestArticle"));
  Position = TFormPosition::ScreenCenter;
  pnlBody->setObjectName(QStringLiteral("pnlBody"));
  pnlBody->setAutoFillBackground(true);
  QPalette white = pnlBody->palette();
  white.setColor(QPalette::Window, Qt::white);
  pnlBody->setPalette(white);
  shpBorder->setObjectName(QStringLiteral("shpBorder"));
  shpBorder->lower();
  lblDigestCaption->setObjectName(QStringLiteral("lblDigestCaption"));
  lblDigestCaption->setAlignment(Qt::AlignCenter);
  lblDigestCaption->setWordWrap(true);
  lblDigestCaption->setFont(FormFont(QStringLiteral("MS Sans Serif"), 11, true));
  btnOK->hide();
  btnCancel->setText(QStringLiteral("Закрыть"));
}

TfmDigestArticle::~TfmDigestArticle() = default;

void TfmDigestArticle::FormCreate() {
  THourglassCursor hourglass(true);
  TfrmZynCommonDLGWindow::FormCreate();
  SetClientSize(400, 300);
  Frame = new TTalSchoolFramePosition(pnlBody);
  Frame->setCursor(Qt::ArrowCursor);
  Frame->installEventFilter(this);
  btnCancel->ModalResult = mrCancel;
  LayoutWindow();
}

void TfmDigestArticle::FitDigestCaption(const QString& Title) {
  bool shortened = false;
  lblDigestCaption->setText(FitCaptionText(Title, lblDigestCaption->font(), lblDigestCaption->rect(), shortened));
  lblDigestCaption->setToolTip(shortened ? Title.trimmed() : QString());
}

void TfmDigestArticle::ShowArticle(IDigestArticle_ptr Article) {
  pnlBody->hide();
  CORBA::String_var name = Article->GetName();
  FitDigestCaption(QString::fromUtf8(name.in()));
  IInfoObject_var text = Article->GetInfoObject();
  if (!CORBA::is_nil(text)) {
    Frame->SetInfoObj(text.in());
    try {
      Frame->ShowPosition(true, false, false, true);
    } catch (...) {
      Frame->ShowEmptyPosition(false, false);
      throw;
    }
  }
  QCoreApplication::processEvents();
  PrepareText();
  pnlBody->show();
}

void TfmDigestArticle::PrepareText() {
  TRichEditTal* edit = Frame->RichEdit();
  if (!edit) return;
  edit->HighlightAllLinks();
  edit->setFocusPolicy(Qt::NoFocus);
  const bool modified = edit->Modified();
  TrimDocument(*edit->document());
  QTextCursor all(edit->document());
  all.select(QTextCursor::Document);
  QTextCharFormat size;
  size.setFontPointSize(10);
  all.mergeCharFormat(size);
  edit->SetModified(modified);
  edit->SetFormattingRect(edit->contentsRect().adjusted(6, 0, -6, 0));
  edit->document()->adjustSize();
  edit->viewport()->update();
}

void TfmDigestArticle::FormKeyUp(int& Key, Qt::KeyboardModifiers /*Shift*/) {
  if (Key == Qt::Key_Return || Key == Qt::Key_Enter || Key == Qt::Key_Escape) {
    SetModalResult(mrCancel);
    Key = 0;
  }
}

void TfmDigestArticle::pnlWindowMainResize() {
  const int w = pnlWindowMain->width();
  const int h = pnlWindowMain->height();
  const QSize button = btnCancel->size();
  btnCancel->setGeometry(w - button.width() - kGap, h - button.height() - 10, button.width(), button.height());
  lblDigestCaption->setGeometry(8, 0, std::max(pnlCaptionBar->contentsRect().width() - 16, 0), pnlCaptionBar->height());
  pnlBody->setGeometry(kGap, kGap, std::max(w - 2 * kGap, 0), std::max(btnCancel->y() - 7 - kGap, 0));
  shpBorder->setGeometry(pnlBody->geometry().adjusted(-1, -1, 1, 1));
  if (Frame) Frame->setGeometry(5, 1, std::max(pnlBody->width() - 6, 0), std::max(pnlBody->height() - 2, 0));
}

void TfmDigestArticle::showEvent(QShowEvent* event) {
  TfrmZynCommonDLGWindow::showEvent(event);
  if (Frame && Frame->RichEdit()) Frame->RichEdit()->verticalScrollBar()->update();
}

bool TfmDigestArticle::eventFilter(QObject* watched, QEvent* event) {
  // The text keeps its formatting rectangle 6 px inside on the left and the right.
  if (watched == Frame && event->type() == QEvent::Resize && Frame->RichEdit()) {
    TRichEditTal* edit = Frame->RichEdit();
    const QRect inside = edit->contentsRect();
    edit->SetFormattingRect(inside.adjusted(6, 0, -6, 0));
  }
  return TfrmZynCommonDLGWindow::eventFilter(watched, event);
}

void ShowDigestArticle(IBaseObject_ptr Obj) {
  if (CORBA::is_nil(Obj) || Obj->GetObjectType() != 53) return;
  auto dialog = MakeForm<TfmDigestArticle>();
  dialog->SetCaption(QString());
  IDigestArticle_var article;
  if (!IntfToDigestArticle(Obj, article)) return;
  dialog->ShowArticle(article.in());
  dialog->ShowModal();
}
