#pragma once

#include <QRect>
#include <QString>
#include <QStyledItemDelegate>

class QPainter;
class QTreeView;
struct TDSImageList;

// What DrawSelectedTreeNode needs of a tree node.
struct TSelectedTreeNode {
  // The node's text rectangle (text only).
  QRect TextRect;
  QString Text;
  // Index of the node's selected picture in the image list; -1 for none.
  int SelectedIndex = -1;
  bool HasChildren = false;
  bool Expanded = false;
  // The canvas's clip rectangle that FullRow spans; when empty, the painter's own clip.
  QRect ClipRect;
};

// Paints the selected node of a tree view: a grey (0x959595) band over the text rectangle
// (with FullRow, across the painter's clip rectangle), the node's selected picture 16 x 16
// left of the text, the expand glyph (resource pictures 5005 expanded, 5004 collapsed) for a
// node with children, and the text in white.
void DrawSelectedTreeNode(const TSelectedTreeNode& Node, QPainter& Canvas, const TDSImageList* Images, bool FullRow);

// The item delegate of the explorers' tree views: selected nodes through DrawSelectedTreeNode,
// the others as the style draws them. The selected picture's index comes from SelectedImageRole.
class TSelectedTreeNodeDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  static constexpr int SelectedImageRole = Qt::UserRole + 1;

  TSelectedTreeNodeDelegate(QTreeView* View, const TDSImageList* Images, bool FullRow);
  void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
  void SetImages(const TDSImageList* Images) { images_ = Images; }

 private:
  QTreeView* view_;
  const TDSImageList* images_;
  bool fullRow_;
};
