#include "ZynLTSTAnswerContainer.h"

#include "AnswerGeometry.h"

#include "ZynModules.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int EditHeight = 20;

QString ColorName(unsigned Bgr) { return BgrColor(Bgr).name(); }

}  // namespace

TZynLTSTCommonAnswerContainer::TZynLTSTCommonAnswerContainer(QWidget* Parent) : TControlWithBorders(Parent) {}

TZynLTSTCommonAnswerContainer::~TZynLTSTCommonAnswerContainer() = default;

void TZynLTSTCommonAnswerContainer::SetAnswerMode(std::uint8_t Mode) {
  mode_ = Mode;
  UpdateReadOnly();
}

void TZynLTSTCommonAnswerContainer::SetTestModel(TZynVRLCommonLessonTest* Model) {
  testModel_ = Model;
  UpdateReadOnly();
}

void TZynLTSTCommonAnswerContainer::InitEdit() {
  CreateEdit();
  UpdateReadOnly();
}

bool TZynLTSTCommonAnswerContainer::CanEdit() const {
  return AnswerEditable(mode_, testModel_ != nullptr, testModel_ && testModel_->IsTal);
}

void TZynLTSTCommonAnswerContainer::resizeEvent(QResizeEvent* event) {
  TControlWithBorders::resizeEvent(event);
  LayoutEdit();
}

TZynLTSTAnswerContainer::TZynLTSTAnswerContainer(QWidget* Parent) : TZynLTSTCommonAnswerContainer(Parent) {
  TZynLTSTAnswerContainer::CreateEdit();
  SetShowBorder(true);
  SetShowBitmap(true);
  SetShadow(true);
  SetSelectable(false);
  SetBorderColor(BgrColor(0x7DC971));
  SetShadowColor(BgrColor(0xE3CEB8));
  SetCornerColor(BgrColor(0xB0E0AC));
}

TZynLTSTAnswerContainer::~TZynLTSTAnswerContainer() {
  // Leaving the edit while it is freed commits nothing.
  if (edit_) edit_->removeEventFilter(this);
}

QString TZynLTSTAnswerContainer::GetText() const { return text_; }

void TZynLTSTAnswerContainer::SetText(const QString& Text) {
  text_ = Text;
  if (edit_) edit_->setText(Text);
}

void TZynLTSTAnswerContainer::LayoutEdit() {
  if (!edit_) return;
  const QRect client = contentsRect();
  edit_->setGeometry(AnswerEditRect(client.width(), client.height(), edit_->height()).translated(client.topLeft()));
}

void TZynLTSTAnswerContainer::CreateEdit() {
  if (edit_) return;
  edit_ = new QLineEdit(this);
  edit_->setObjectName(QStringLiteral("AnswerEdit"));
  edit_->setAlignment(Qt::AlignCenter);
  // Size 14 in pixels: a 14-point font does not fit the edit's 20 pixels.
  QFont font = edit_->font();
  font.setPixelSize(14);
  edit_->setFont(font);
  edit_->resize(edit_->width(), EditHeight);
  // The frame in the answer's green; a read-only edit shows its frame lighter.
  edit_->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid %1; background: %2; padding: 0px; }"
                                      "QLineEdit:read-only { border-color: %3; }"
                                      "QLineEdit:focus { border-color: %4; }")
                           .arg(ColorName(0x7DC971), ColorName(0xF9FDF8), ColorName(0xE9EDE7),
                                ColorName(0xAEDDAC)));
  edit_->installEventFilter(this);
  edit_->show();
}

void TZynLTSTAnswerContainer::UpdateReadOnly() {
  if (edit_) edit_->setReadOnly(!CanEdit());
}

void TZynLTSTAnswerContainer::DoEditClick() {
  if (OnClick) OnClick(edit_);
}

void TZynLTSTAnswerContainer::EditChanged() {
  if (!TestModel() || !edit_) return;
  const QString typed = edit_->text();
  if (typed == text_) return;
  text_ = typed;
  TestModel()->ChangeFlags |= TestChangeAnswers;
  if (OnChange) OnChange(edit_);
  Answered = true;
}

void TZynLTSTAnswerContainer::EditKeyDown(int Key) {
  if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
    EditChanged();
  } else if (Key == Qt::Key_Escape) {
    edit_->setText(text_);
  }
}

void TZynLTSTAnswerContainer::CreateBitmap() {
  TZynLTSTCommonAnswerContainer::CreateBitmap();
  if (QImage* bitmap = MutableBitmap()) *bitmap = LoadResourcePicture(QStringLiteral("TestAnswer"));
}

bool TZynLTSTAnswerContainer::eventFilter(QObject* Watched, QEvent* Event) {
  if (edit_ && Watched == edit_) {
    switch (Event->type()) {
      case QEvent::FocusOut:
        EditChanged();
        break;
      case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        EditKeyDown(key);
        // Esc stays with the edit, so a dialog around it does not close.
        if (key == Qt::Key_Escape) return true;
        break;
      }
      case QEvent::MouseButtonRelease:
        DoEditClick();
        break;
      default:
        break;
    }
  }
  return TZynLTSTCommonAnswerContainer::eventFilter(Watched, Event);
}

TZynLTInputSomeTextSmallAnswerContainer::TZynLTInputSomeTextSmallAnswerContainer(QWidget* Parent)
    : TZynLTSTAnswerContainer(Parent) {}

TZynLTInputSomeTextSmallAnswerContainer::~TZynLTInputSomeTextSmallAnswerContainer() = default;

void TZynLTInputSomeTextSmallAnswerContainer::SetQuestionItem(TZynVRLQuestionItemOfTestPtr Item) {
  questionItem_ = std::move(Item);
  UpdateReadOnly();
}

bool TZynLTInputSomeTextSmallAnswerContainer::CanEdit() const {
  return AnswerEditable(Mode(), questionItem_ != nullptr, questionItem_ && questionItem_->IsTal);
}

void TZynLTInputSomeTextSmallAnswerContainer::EditChanged() {
  if (!questionItem_ || !Edit()) return;
  const QString typed = Edit()->text();
  SetStoredText(typed);
  questionItem_->AnswerText = typed;
  questionItem_->Flags |= TZynVRLQuestionItemOfTest::FlagAnswerChanged;
  if (OnChange) OnChange(Edit());
  Answered = true;
}

void TZynLTInputSomeTextSmallAnswerContainer::CreateBitmap() { TZynLTSTAnswerContainer::CreateBitmap(); }

TZynLTInputSomeTextSmallQuestionContainer::TZynLTInputSomeTextSmallQuestionContainer(QWidget* Parent)
    : TControlWithBorders(Parent) {
  SetBorderColor(BgrColor(0xB19BB4));
  SetShadowColor(BgrColor(0xE3CEB8));
  SetCornerColor(BgrColor(0xCEC3D3));
  SetShadow(true);
  SetShowBitmap(true);
  SetSelectable(false);
}

TZynLTInputSomeTextSmallQuestionContainer::~TZynLTInputSomeTextSmallQuestionContainer() = default;

void TZynLTInputSomeTextSmallQuestionContainer::CreateBitmap() {
  TControlWithBorders::CreateBitmap();
  if (QImage* bitmap = MutableBitmap()) *bitmap = LoadResourcePicture(QStringLiteral("TestTask"));
}
