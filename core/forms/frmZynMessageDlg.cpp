#include "frmZynMessageDlg.h"

#include "ZynFormControls.h"
#include "ZynHelp.h"
#include "dtmdlZynSkinData.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace {

constexpr int ButtonGap = 5;
constexpr int MinDialogWidth = 260;
constexpr int MinTextWidth = 250;
constexpr int TextTop = 10;
constexpr int TextToButtons = 20;
constexpr int BelowButtons = 30;
constexpr std::uint32_t TextColor = 0x646464;

struct TButtonType {
  const char* Caption;
  int Result;
};
// "ОК" is written in Cyrillic letters.
const TButtonType ButtonTypes[MsgDlgButtonCount] = {
    {"Да", mrYes},         {"Нет", mrNo},        {"ОК", mrOk},          {"Отмена", mrCancel},
    {"Отмена", mrAbort},   {"Повторить", mrRetry}, {"Отмена", mrIgnore}, {"Все", mrAll},
    {"Нет", mrNoToAll},    {"Да", mrYesToAll},   {"Помощь", mrNone},
};

}  // namespace

QString BreakTextToWidth(const QString& Text, const QFont& Font, int Width) {
  const QFontMetrics metrics(Font);
  const auto fits = [&](const QString& line) { return metrics.horizontalAdvance(line) <= Width; };
  QStringList lines;
  QString text = Text;
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  const QStringList paragraphs = text.split('\n');
  for (const QString& paragraph : paragraphs) {
    QString line;
    const QStringList words = paragraph.split(' ', Qt::SkipEmptyParts);
    for (QString word : words) {
      const QString candidate = line.isEmpty() ? word : line + ' ' + word;
      if (fits(candidate)) {
        line = candidate;
        continue;
      }
      if (!line.isEmpty()) lines << line;
      // A word wider than a line is cut where it stops fitting, at least one letter a line.
      while (!fits(word) && word.size() > 1) {
        qsizetype take = 1;
        while (take < word.size() && fits(word.left(take + 1))) ++take;
        lines << word.left(take);
        word = word.mid(take);
      }
      line = word;
    }
    lines << line;
  }
  return lines.join('\n');
}

TfrmZynMessageDlg::TfrmZynMessageDlg(const QString& Text, TZynMsgDlgButtons Buttons, std::uint8_t Kind)
    : TZynCommonWindow(nullptr), TextLabel(nullptr), SavedHelpContext(CurrentHelpContext), text_(Text) {
  setObjectName(QStringLiteral("frmZynMessageDlg"));
  Position = TFormPosition::ScreenCenter;
  for (int type = 0; type < MsgDlgButtonCount; ++type)
    if (Buttons.Has(type)) AddButton(type);
  TextLabel = new QLabel(pnlWindowMain);
  TextLabel->setObjectName(QStringLiteral("TextLabel"));
  // Word wrapping is done by BreakTextToWidth, so that every line is known to fit.
  TextLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  TextLabel->move(ButtonGap, TextTop);
  SetTextColor(TextLabel, TextColor);
  SetCaption(KindCaption(Kind));
}

TfrmZynMessageDlg::~TfrmZynMessageDlg() { CurrentHelpContext = SavedHelpContext; }

QString TfrmZynMessageDlg::KindCaption(std::uint8_t Kind) {
  switch (Kind) {
    case dkWarning: return QStringLiteral("Предупреждение");
    case dkError: return QStringLiteral("Ошибка");
    case dkInformation: return QStringLiteral("Информация");
    case dkConfirmation: return QStringLiteral("Подтверждение");
    default: return QString();
  }
}

void TfrmZynMessageDlg::AddButton(int Type) {
  auto* button = new TZynSkinButton(QString::fromUtf8(ButtonTypes[Type].Caption), pnlWindowMain);
  button->setObjectName(QStringLiteral("btnMessage%1").arg(Type));
  button->setGeometry(0, 0, DialogButtonWidth, DialogButtonHeight);
  button->ModalResult = ButtonTypes[Type].Result;
  button->setCursor(Qt::ArrowCursor);
  ButtonList << button;
  if (Type == mbYes || Type == mbOK) AcceptType = Type;
  if (Type == mbNo || Type == mbCancel) RejectType = Type;
  if (Type == mbRetry) RetryType = Type;
}

void TfrmZynMessageDlg::AfterConstruction() {
  TZynCommonWindow::AfterConstruction();
  for (TZynSkinButton* button : ButtonList) PlaceButton(button);
  UpdateTextWidthLimit();
  TextLabel->setText(BreakTextToWidth(text_, TextLabel->font(), TextLabel->width()));
  UpdateLayout();
}

int TfrmZynMessageDlg::ButtonsWidth() const {
  const int n = int(ButtonList.size());
  return n == 0 ? 0 : DialogButtonWidth * n + ButtonGap * (n - 1);
}

int TfrmZynMessageDlg::GetDialogWidth() const { return std::max(ButtonsWidth() + 2 * ButtonGap, MinDialogWidth); }

int TfrmZynMessageDlg::GetDialogHeight() const {
  return TextLabel->y() + TextLabel->height() + TextToButtons + DialogButtonHeight + BelowButtons;
}

void TfrmZynMessageDlg::UpdateTextWidthLimit() {
  const int width = std::max(ButtonsWidth(), MinTextWidth);
  TextLabel->setMinimumWidth(width);
  TextLabel->setMaximumWidth(width);
  TextLabel->resize(width, TextLabel->height());
}

void TfrmZynMessageDlg::UpdateTextLabel() {
  UpdateTextWidthLimit();
  // The text is broken into lines already; the label only measures them.
  const QFontMetrics metrics(TextLabel->font());
  const QRect bounds =
      metrics.boundingRect(QRect(0, 0, TextLabel->width(), 1 << 20), Qt::AlignHCenter, TextLabel->text());
  TextLabel->resize(TextLabel->width(), bounds.height());
}

void TfrmZynMessageDlg::ArrangeButtons() {
  const int x0 = (width() - ButtonsWidth()) / 2;
  for (int i = 0; i < ButtonList.size(); ++i)
    ButtonList[i]->move(x0 + i * (DialogButtonWidth + ButtonGap), ButtonList[i]->y());
}

void TfrmZynMessageDlg::PlaceButton(QWidget* Button) {
  // The caption bar above the panel and the panel's bottom gap make up the 30.
  Button->move(Button->x(), height() - DialogButtonHeight - BelowButtons);
}

void TfrmZynMessageDlg::UpdateLayout() {
  if (inLayout_) return;
  inLayout_ = true;
  resize(GetDialogWidth(), height());
  UpdateTextLabel();
  ArrangeButtons();
  resize(width(), GetDialogHeight());
  for (TZynSkinButton* button : ButtonList) PlaceButton(button);
  LayoutWindow();
  inLayout_ = false;
}

void TfrmZynMessageDlg::resizeEvent(QResizeEvent* Event) {
  UpdateLayout();
  TZynCommonWindow::resizeEvent(Event);
}

void TfrmZynMessageDlg::showEvent(QShowEvent* Event) {
  UpdateLayout();
  TZynCommonWindow::showEvent(Event);
}

bool TfrmZynMessageDlg::HasResult(int Result) const {
  return std::any_of(ButtonList.begin(), ButtonList.end(),
                     [Result](const TZynSkinButton* button) { return button->ModalResult == Result; });
}

int TfrmZynMessageDlg::ResultOf(int Type) const { return Type < 0 ? mrNone : ButtonTypes[Type].Result; }

void TfrmZynMessageDlg::KeyDown(int& Key, Qt::KeyboardModifiers Shift) {
  TZynCommonWindow::KeyDown(Key, Shift);
  // Space is the box's key: the focused button does not go down under it.
  if (Key == Qt::Key_Space) Key = 0;
}

void TfrmZynMessageDlg::KeyUp(int& Key, Qt::KeyboardModifiers Shift) {
  TZynCommonWindow::KeyUp(Key, Shift);
  switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (HasResult(mrOk) || HasResult(mrYes)) SetModalResult(ResultOf(AcceptType));
      break;
    case Qt::Key_Escape:
      if (HasResult(mrCancel) || HasResult(mrNo)) SetModalResult(ResultOf(RejectType));
      break;
    case Qt::Key_Space:
      if (HasResult(mrRetry)) SetModalResult(mrRetry);
      break;
    default:
      break;
  }
  Key = 0;
}

TfrmZynHMessageDlg::TfrmZynHMessageDlg(const QString& Text, const QString& LinkText, TZynMsgDlgButtons Buttons,
                                       std::uint8_t Kind)
    : TfrmZynMessageDlg(Text, Buttons, Kind) {
  setObjectName(QStringLiteral("frmZynHMessageDlg"));
  linkText_ = LinkText;
}

void TfrmZynHMessageDlg::AfterConstruction() {
  TfrmZynMessageDlg::AfterConstruction();
  CreateLinkLabel();
  UpdateLayout();
}

void TfrmZynHMessageDlg::CreateLinkLabel() {
  LinkLabel = new QLabel(linkText_, pnlWindowMain);
  LinkLabel->setObjectName(QStringLiteral("LinkLabel"));
  LinkLabel->setWordWrap(true);
  LinkLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  LinkLabel->setCursor(Qt::PointingHandCursor);
  SetLinkFont(LinkLabel);
  LinkLabel->installEventFilter(this);
  LinkLabel->setMaximumWidth(TextLabel->width());
  LinkLabel->adjustSize();
  LinkLabel->show();
}

int TfrmZynHMessageDlg::GetDialogHeight() const { return TfrmZynMessageDlg::GetDialogHeight() + 14; }

void TfrmZynHMessageDlg::UpdateLayout() {
  TfrmZynMessageDlg::UpdateLayout();
  PlaceLinkLabel();
}

void TfrmZynHMessageDlg::PlaceLinkLabel() {
  if (!LinkLabel) return;
  LinkLabel->move(width() - LinkLabel->width() - ButtonGap - 10, TextLabel->y() + TextLabel->height() + 12);
  LinkLabel->raise();
}

bool TfrmZynHMessageDlg::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == LinkLabel && Event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
    if (LinkProc) LinkProc(this);
    if (OnLinkClick) OnLinkClick(this);
    return true;
  }
  return TfrmZynMessageDlg::eventFilter(Watched, Event);
}
