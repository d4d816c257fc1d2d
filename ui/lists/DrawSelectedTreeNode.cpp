#include "lists/DrawSelectedTreeNode.h"

#include "lists/dmGridData.h"

#include "ZynModules.h"
#include "forms/dtmdlZynSkinData.h"

#include <QApplication>
#include <QPainter>
#include <QTreeView>

namespace {

const QColor kSelectedGrey(149, 149, 149);

}  // namespace

void DrawSelectedTreeNode(const TSelectedTreeNode& Node, QPainter& Canvas, const TDSImageList* Images, bool FullRow) {
  Canvas.save();
  Canvas.setFont(FormFont(QStringLiteral("Microsoft Sans Serif"), 11));
  QRect band = Node.TextRect;
  if (FullRow) {
    QRect clip = Node.ClipRect;
    if (clip.isEmpty()) clip = Canvas.hasClipping() ? Canvas.clipBoundingRect().toAlignedRect() : Canvas.window();
    band.setLeft(clip.left());
    band.setRight(clip.right());
  }
  Canvas.fillRect(band, kSelectedGrey);
  const int left = Node.TextRect.left();
  const int top = Node.TextRect.top();
  if (Images && Node.SelectedIndex >= 0 && Node.SelectedIndex < Images->Count()) {
    QImage picture(16, 16, QImage::Format_ARGB32_Premultiplied);
    picture.fill(FullRow ? kSelectedGrey : QColor(Qt::white));
    QPainter(&picture).drawImage(0, 0, Images->GetImage(Node.SelectedIndex));
    Canvas.drawImage(QPoint(left - (FullRow ? 18 : 19), top + 1), picture);
  }
  if (Node.HasChildren) {
    const QImage glyph = LoadResourcePicture(Node.Expanded ? 5005 : 5004);
    if (!glyph.isNull()) Canvas.drawImage(QPoint(left - 34, top + 6), glyph);
  }
  Canvas.setPen(Qt::white);
  Canvas.setBackground(kSelectedGrey);
  const QRect text = Node.TextRect.adjusted(2, 2, 0, 0);
  Canvas.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Node.Text);
  Canvas.restore();
}

TSelectedTreeNodeDelegate::TSelectedTreeNodeDelegate(QTreeView* View, const TDSImageList* Images, bool FullRow)
    : QStyledItemDelegate(View), view_(View), images_(Images), fullRow_(FullRow) {}

void TSelectedTreeNodeDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option,
                                      const QModelIndex& Index) const {
  if (!(Option.state & QStyle::State_Selected)) {
    QStyledItemDelegate::paint(Painter, Option, Index);
    return;
  }
  QStyleOptionViewItem option = Option;
  initStyleOption(&option, Index);
  const QWidget* widget = option.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  TSelectedTreeNode node;
  node.TextRect = style->subElementRect(QStyle::SE_ItemViewItemText, &option, widget);
  node.Text = option.text;
  const QVariant image = Index.data(SelectedImageRole);
  node.SelectedIndex = image.isValid() ? image.toInt() : -1;
  node.HasChildren = Index.model() && Index.model()->hasChildren(Index);
  node.Expanded = view_ && view_->isExpanded(Index);
  // The row across the whole view: the tree paints its rows one by one.
  node.ClipRect = QRect(0, option.rect.top(), view_ ? view_->viewport()->width() : option.rect.right() + 1,
                        option.rect.height());
  DrawSelectedTreeNode(node, *Painter, images_, fullRow_);
}
