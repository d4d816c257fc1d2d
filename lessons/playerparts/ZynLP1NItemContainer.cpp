#include "ZynLP1NItemContainer.h"

#include "ZynScrollLIIOContainer.h"

#include "ZynModules.h"

TZynLP1NItemContainer::TZynLP1NItemContainer(QWidget* Parent, bool SingleChoice)
    : TZynLC1NItemContainer(Parent, SingleChoice) {}

TZynLP1NItemContainer::~TZynLP1NItemContainer() = default;

QString TZynLP1NItemContainer::GetCaption() const { return QStringLiteral("Вариант ответа"); }

void TZynLP1NItemContainer::SetupParts() {
  TZynLC1NItemContainer::SetupParts();
  if (ItemPart()) ItemPart()->SetFocusOnClick(true);
}

void TZynLP1NItemContainer::CreateItemPart() {
  TZynLC1NItemContainer::CreateItemPart();
  if (TZynScrollLIIOContainer* part = ItemPart()) {
    part->SetFocusOnClick(true);
    part->NoDScroll = true;
    part->SetInsertAllowed(false);
  }
}

void TZynLP1NItemContainer::CreateBitmap() {
  TZynLC1NItemContainer::CreateBitmap();
  if (QImage* bitmap = MutableBitmap()) *bitmap = LoadResourcePicture(QStringLiteral("TestAnswer"));
}
