#include "fmInputNameLessonSlidePatternDlg.h"

#include "ZynFormControls.h"
#include "ZynLCUtils.h"
#include "dtmdlZynSkinData.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

constexpr int PreviewWidth = 128;
constexpr int PreviewHeight = 80;
constexpr int NameEdgeGap = 10;
constexpr int NameButtonGap = 5;

// The preview's frame: a two-pixel outline over the panel.
class TPreviewFrame : public QWidget {
 public:
  explicit TPreviewFrame(QWidget* Parent) : QWidget(Parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QPen pen(BgrColor(TfmInputNameLessonSlidePatternDlg::PreviewFrameColor), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
};

}  // namespace

TfmInputNameLessonSlidePatternDlg::TfmInputNameLessonSlidePatternDlg(QWidget* Owner)
    : TfrmZynCommonDLGWindow(Owner),
      pnlPreview(new QWidget(pnlWindowMain)),
      imgPreview(new TZynImage(pnlPreview)),
      shPreview(new TPreviewFrame(pnlPreview)),
      lblName(new QLabel(pnlWindowMain)),
      edtName(new QLineEdit(pnlWindowMain)) {
  setObjectName(QStringLiteral("fmInputNameLessonSlidePatternDlg"));
  SetClientSize(420, 150);
  SetCaption(QStringLiteral("Сохранение шаблона слайда"));
  pnlPreview->setObjectName(QStringLiteral("pnlPreview"));
  SetPanelColor(pnlPreview, PreviewColor);
  pnlPreview->setGeometry(NameEdgeGap, NameEdgeGap, PreviewWidth, PreviewHeight);
  imgPreview->setObjectName(QStringLiteral("imgPreview"));
  imgPreview->Stretch = true;
  imgPreview->setGeometry(0, 0, PreviewWidth, PreviewHeight);
  shPreview->setObjectName(QStringLiteral("shPreview"));
  shPreview->setGeometry(0, 0, PreviewWidth, PreviewHeight);
  shPreview->raise();
  lblName->setObjectName(QStringLiteral("lblName"));
  lblName->setText(QStringLiteral("Введите название шаблона слайда:"));
  lblName->setFont(FormFont(QStringLiteral("MS Sans Serif"), 11));
  lblName->setGeometry(PreviewWidth + 2 * NameEdgeGap, NameEdgeGap + 4, 260, 16);
  edtName->setObjectName(QStringLiteral("edtName"));
  edtName->setFont(FormFont(QStringLiteral("Arial"), 14));
  edtName->setGeometry(PreviewWidth + 2 * NameEdgeGap, NameEdgeGap + 24, 262, 22);
  setFocusProxy(edtName);
  edtName->setFocus();
  connect(edtName, &QLineEdit::textChanged, this, &TfmInputNameLessonSlidePatternDlg::edtNameChange);
}

void TfmInputNameLessonSlidePatternDlg::FormCreate() {
  TfrmZynCommonDLGWindow::FormCreate();
  btnOK->setEnabled(false);
  LayoutWindow();
}

void TfmInputNameLessonSlidePatternDlg::SetItem(ILessonItem_ptr Item) {
  item_ = ILessonItem::_duplicate(Item);
  QImage picture(PreviewWidth, PreviewHeight, QImage::Format_RGB32);
  bool usedDefault = false;
  // Only the item's stored preview: without one the panel shows its own colour.
  const bool drawn = DrawItemThumbnail(&picture, usedDefault, Item, 0) && !usedDefault;
  if (drawn) imgPreview->SetPicture(picture);
  imgPreview->setVisible(drawn);
  QString name;
  if (!CORBA::is_nil(Item)) {
    const CORBA::String_var text = Item->GetName();
    name = QString::fromUtf8(text.in());
  }
  edtName->setText(name);
  edtNameChange();
}

void TfmInputNameLessonSlidePatternDlg::edtNameChange() { btnOK->setEnabled(!edtName->text().trimmed().isEmpty()); }

void TfmInputNameLessonSlidePatternDlg::pnlWindowMainResize() {
  const int w = pnlWindowMain->width();
  const int h = pnlWindowMain->height();
  btnCancel->move(w - NameEdgeGap - btnCancel->width(), h - NameEdgeGap - btnCancel->height());
  btnOK->move(btnCancel->x() - NameButtonGap - btnOK->width(), btnCancel->y());
  edtName->resize(std::max(0, w - edtName->x() - NameEdgeGap), edtName->height());
}
