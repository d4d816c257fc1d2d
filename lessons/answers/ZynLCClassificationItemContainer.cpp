#include "ZynLCClassificationItemContainer.h"

#include "AnswerGeometry.h"

#include "ZynScrollLIIOContainer.h"

#include <algorithm>

TZynLCClassificationItemContainer::TZynLCClassificationItemContainer(QWidget* Parent)
    : TZynLCLTCommonItemContainer(Parent) {}

TZynLCClassificationItemContainer::~TZynLCClassificationItemContainer() = default;

TZynScrollLIIOContainer* TZynLCClassificationItemContainer::MemberPartOf(const TZynVRLLessonItem* Member) const {
  if (!Member) return nullptr;
  for (const QPointer<TZynScrollLIIOContainer>& part : memberParts_)
    if (part && part->Item() == Member) return part;
  return nullptr;
}

std::vector<TZynScrollLIIOContainer*> TZynLCClassificationItemContainer::MemberParts() const {
  std::vector<TZynScrollLIIOContainer*> parts;
  for (const QPointer<TZynScrollLIIOContainer>& part : memberParts_)
    if (part) parts.push_back(part);
  return parts;
}

void TZynLCClassificationItemContainer::FreeMemberPart(const TZynVRLLessonItem* Member) {
  TZynScrollLIIOContainer* part = MemberPartOf(Member);
  if (!part) return;
  delete part;
  std::erase_if(memberParts_, [](const QPointer<TZynScrollLIIOContainer>& p) { return p.isNull(); });
}

QSize TZynLCClassificationItemContainer::CalcPreferredSize(int Width, int /*Height*/, double X) {
  if (IsPlayerMode()) return ContentPreferredSize(Width, RoundHalfEven(84 * X), X);
  return QSize(Width, ClassificationPreferredHeight(NonClientSize().height(), int(Members.size()), X, Scale()));
}

void TZynLCClassificationItemContainer::CreateParts() {
  TZynLCLTCommonItemContainer::CreateParts();
  CreateClassPart();
  CreateMemberParts();
}

void TZynLCClassificationItemContainer::CreateClassPart() {
  if (!classPart_) classPart_ = NewClassPart();
  SetClientBounds(classPart_, ClassPartRect());
}

TZynScrollLIIOContainer* TZynLCClassificationItemContainer::NewClassPart() {
  TZynScrollLIIOContainer* part = MakePart(ClassItem);
  part->SetBorderColor(BgrColor(11639732));
  part->SetShadowColor(BgrColor(14929592));
  part->SetCornerColor(BgrColor(13550547));
  part->SetShowInsertIOButton(false);
  part->SetAnswerItem(false);
  return part;
}

QRect TZynLCClassificationItemContainer::ClassPartRect() const {
  return ClassificationClassRect(ClientRect().width(), Scale());
}

void TZynLCClassificationItemContainer::CreateMemberParts() {
  std::erase_if(memberParts_, [](const QPointer<TZynScrollLIIOContainer>& p) { return p.isNull(); });
  for (std::size_t i = 0; i < Members.size(); ++i) {
    const TZynVRLLessonItemPtr& member = Members[i];
    if (MemberPartOf(member.get())) continue;
    TZynScrollLIIOContainer* part = MakePart(member);
    part->SetBorderColor(BgrColor(11639732));
    part->SetShadowColor(BgrColor(14929592));
    part->SetCornerColor(BgrColor(13550547));
    part->UpdateDesignOptions();
    memberParts_.insert(memberParts_.begin() + std::ptrdiff_t(std::min(i, memberParts_.size())), part);
  }
  for (std::size_t i = memberParts_.size(); i-- > 0;) {
    TZynScrollLIIOContainer* part = memberParts_[i];
    const bool member = std::any_of(Members.begin(), Members.end(),
                                    [part](const TZynVRLLessonItemPtr& m) { return m.get() == part->Item(); });
    if (member) continue;
    memberParts_.erase(memberParts_.begin() + std::ptrdiff_t(i));
    delete part;
  }
  const int width = ClientRect().width();
  for (std::size_t i = 0; i < memberParts_.size(); ++i)
    SetClientBounds(memberParts_[i], ClassificationMemberRect(width, int(i), Scale()));
}

void TZynLCClassificationItemContainer::SelectedChanged() {
  TZynTestDegignContainer::SelectedChanged();
  NotifySelectedChange();
  if (Selected() && classPart_) classPart_->SetSelected(true);
  NotifySelectedChange();
}
