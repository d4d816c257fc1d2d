#include "ZynLPSortSequenceItemContainer.h"

#include "ZynPlayerTLIIOContainers.h"

#include "ZynLCLICommonLoader.h"

#include "dtmdlZynSkinData.h"

#include <QPainter>

#include <cmath>

TZynLPSortSequenceItemContainer::TZynLPSortSequenceItemContainer(QWidget* Parent)
    : TZynLCSortSequenceItemContainer(Parent) {}

TZynLPSortSequenceItemContainer::~TZynLPSortSequenceItemContainer() = default;

QString TZynLPSortSequenceItemContainer::GetCaption() const { return QStringLiteral("Вариант ответа"); }

int TZynLPSortSequenceItemContainer::GetNumberWidth() const { return int(std::lround(Scale() * 30)); }

QFont TZynLPSortSequenceItemContainer::NumberFont() const {
  MapFormFonts();
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSize(std::max(1, int(std::lround(Scale() * 20))));
  return font;
}

QColor TZynLPSortSequenceItemContainer::NumberColor() { return BgrColor(14651724); }

TZynCommonTLIIOContainer* TZynLPSortSequenceItemContainer::NewItemPart() {
  auto* part = new TZynPlayerAlwaysCanSelectedTLIIOContainer(this);
  TZynLCLICommonLoader::SetupItemContainer(part, this, SkinData(), ItemPtr());
  part->SetColor(Color());
  part->TextColor = Color();
  part->SetSelectionColor(BgrColor(11776808));
  part->SetBorderColor(BgrColor(8243569));
  part->SetShadowColor(BgrColor(14929592));
  part->SetCornerColor(BgrColor(11591852));
  part->SetShadow(false);
  part->SetShowBitmap(false);
  part->SetShowBorder(true);
  part->SetSelectionStyle(2);
  part->SetShowEditButtons(true);
  part->OnClick = [this](TZynCommonLIIOContainer*) { ChildClick(); };
  part->SetAnswerItem(true);
  part->SetFocusOnClick(true);
  part->show();
  return part;
}

QRect TZynLPSortSequenceItemContainer::ItemPartRect() const {
  const QRect client = ClientRect();
  const int left = std::min(GetNumberWidth(), client.width());
  return QRect(left, 0, client.width() - left, client.height());
}

void TZynLPSortSequenceItemContainer::NumberChanged() { update(); }

void TZynLPSortSequenceItemContainer::paintEvent(QPaintEvent* event) {
  TZynLCSortSequenceItemContainer::paintEvent(event);
  if (!ItemPart()) return;
  const int right = ItemPart()->geometry().left();
  const QRect strip(right - GetNumberWidth(), 0, GetNumberWidth(), height());
  QPainter painter(this);
  painter.setFont(NumberFont());
  painter.setPen(NumberColor());
  painter.drawText(strip, Qt::AlignCenter | Qt::TextSingleLine, QString::number(ItemIndex() + 1));
}
