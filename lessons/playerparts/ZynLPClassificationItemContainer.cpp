#include "ZynLPClassificationItemContainer.h"

#include "ZynShownAnswerLook.h"

#include "ZynScrollLIIOContainer.h"

#include "ControlWithBorders.h"

#include "dtmdlZynSkinData.h"

#include <QComboBox>

#include <cmath>

namespace {

constexpr int CombinedView = 4;

int Round(double Value) { return int(std::lround(Value)); }

}  // namespace

TZynLPClassificationItemContainer::TZynLPClassificationItemContainer(QWidget* Parent)
    : TZynLCClassificationItemContainer(Parent) {}

TZynLPClassificationItemContainer::~TZynLPClassificationItemContainer() = default;

QString TZynLPClassificationItemContainer::GetCaption() const { return QStringLiteral("Вариант ответа"); }

bool TZynLPClassificationItemContainer::ShowsBorder() const { return ViewType() != CombinedView; }

TZynVRLLessonItemPtr TZynLPClassificationItemContainer::GetChosenClass() const {
  if (!classList_ || classList_->currentIndex() < 0) return nullptr;
  bool ok = false;
  const int index = classList_->currentData().toInt(&ok);
  if (!ok || index < 0 || index >= int(Members.size())) return nullptr;
  return Members[std::size_t(index)];
}

void TZynLPClassificationItemContainer::FillClassList() {
  if (!classList_) return;
  // The box sets the parts up again on every resize: the student's choice stays.
  const TZynVRLLessonItemPtr chosen = GetChosenClass();
  classList_->clear();
  const int count = std::min(int(ClassNames.size()), int(Members.size()));
  // The entry carries the position of its class item.
  int keep = -1;
  for (int i = 0; i < count; ++i) {
    classList_->addItem(ClassNames[i], i);
    if (chosen && Members[std::size_t(i)] == chosen && keep < 0) keep = i;
  }
  classList_->setCurrentIndex(keep);
}

void TZynLPClassificationItemContainer::ShowRightClass() {
  if (Mode() != 2 || !classList_) return;
  if (ClassItem) {
    for (int i = 0; i < classList_->count(); ++i) {
      const int index = classList_->itemData(i).toInt();
      if (index >= 0 && index < int(Members.size()) && Members[std::size_t(index)] &&
          Members[std::size_t(index)]->Number == ClassItem->Number) {
        classList_->setCurrentIndex(i);
        break;
      }
    }
  }
  ShowAsReadOnlyAnswer(classList_);
}

void TZynLPClassificationItemContainer::SetupParts() {
  TZynLCClassificationItemContainer::SetupParts();
  if (MemberPart()) MemberPart()->SetFocusOnClick(true);
  FillClassList();
  ShowRightClass();
}

TZynLCFramePosition* TZynLPClassificationItemContainer::GetFramePosition() const {
  return MemberPart() ? MemberPart()->FramePosition() : nullptr;
}

QRect TZynLPClassificationItemContainer::GetMainPartRect() const {
  return MemberPart() ? MemberPart()->geometry().translated(-contentsRect().topLeft())
                      : TZynLCClassificationItemContainer::GetMainPartRect();
}

TZynScrollLIIOContainer* TZynLPClassificationItemContainer::NewClassPart() {
  TZynScrollLIIOContainer* part = CreateScrollIOContainer(this, SkinData(), ClassItem);
  part->SetColor(Color());
  part->TextColor = Color();
  part->SetFocusOnClick(true);
  part->SetShowEditButtons(false);
  part->SetInsertAllowed(false);
  part->SetSelectionColor(Color());
  part->SetSelectionStyle(2);
  part->SetBorderColor(BgrColor(11639732));
  part->SetShadowColor(BgrColor(13550547));
  part->SetShadow(false);
  part->OnClick = [this](TZynCommonLIIOContainer*) { ChildClick(); };
  part->show();
  return part;
}

QRect TZynLPClassificationItemContainer::ClassPartRect() const {
  const QRect client = ClientRect();
  const int half = Round(client.width() / 2.0);
  const int gap = Round(4 * Scale());
  if (ViewType() == CombinedView) return QRect(QPoint(half + gap, 0), QPoint(client.width() - 1, client.height() - 1));
  return QRect(0, 0, half - gap, client.height());
}

void TZynLPClassificationItemContainer::CreateClassPart() {
  TZynLCClassificationItemContainer::CreateClassPart();
  if (MemberPart()) MemberPart()->SetShowBorder(ViewType() != CombinedView);
}

void TZynLPClassificationItemContainer::CreateMemberParts() { CreateListArea(); }

void TZynLPClassificationItemContainer::CreateListArea() {
  if (!listArea_) {
    listArea_ = new TControlWithBorders(this);
    listArea_->SetBorderColor(BgrColor(11639732));
    listArea_->SetShadowColor(BgrColor(14929592));
    listArea_->SetCornerColor(BgrColor(13550547));
    listArea_->SetShadow(false);
    listArea_->SetColor(Color());
    classList_ = new QComboBox(listArea_);
    classList_->setObjectName(QStringLiteral("ClassList"));
    if (SkinData()) classList_->setStyleSheet(SkinData()->StyleSheet);
    listArea_->show();
    classList_->show();
  }
  const bool combined = ViewType() == CombinedView;
  listArea_->SetShowBorder(!combined);
  const QRect client = ClientRect();
  const int half = client.width() / 2;
  const int gap = Round(4 * Scale());
  const QRect area = combined ? QRect(0, 0, half - gap, client.height())
                              : QRect(QPoint(half + gap, 0), QPoint(client.width() - 1, client.height() - 1));
  SetClientBounds(listArea_, area);
  const int areaWidth = listArea_->contentsRect().width();
  const int areaHeight = listArea_->contentsRect().height();
  const int m = areaWidth / (combined ? 11 : 5);
  const int h = classList_->sizeHint().height();
  classList_->setGeometry(QRect(listArea_->contentsRect().left() + m, listArea_->contentsRect().top() + (areaHeight - h) / 2,
                                std::max(1, areaWidth - 2 * m), h));
}
