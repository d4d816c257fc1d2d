#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

// One tab of a graphic tab control: its picture, where it is drawn and where it is hit.
struct TZynGraphicTab {
  QImage Picture;
  // Drawn instead of Picture while the tab is selected; empty: Picture, highlighted.
  QImage SelectedPicture;
  QPoint Position;
  QRect HitRect;
  QString Text;
};

// A strip of picture tabs over a background picture; a click in a tab's hit rectangle
// selects it. Angled: the base's 45-degree look, tabs drawn with slanted edges.
class TZynGraphicTabs : public QWidget {
  Q_OBJECT
 public:
  explicit TZynGraphicTabs(QWidget* Parent, bool Angled = false);

  // The background of the strip and of a selected tab (both the same picture here).
  void SetBackgrounds(const QImage& Normal, const QImage& Selected);
  // Tab Index gets Picture at (X, 0), hit from (X, 0) to (X + picture width, strip height).
  void SetTab(int Index, const QImage& Picture, int X, const QString& Text);
  int TabCount() const { return int(tabs_.size()); }
  const TZynGraphicTab& Tab(int Index) const { return tabs_[std::size_t(Index)]; }
  // The tab whose hit rectangle holds Point; -1 when none.
  int TabAt(const QPoint& Point) const;

  // -1: none selected. Setting it does not fire OnChange.
  void SetTabIndex(int Index);
  int TabIndex() const { return index_; }

  // A click changed the selected tab.
  std::function<void(int Index)> OnChange;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;

 private:
  bool angled_;
  QImage background_;
  QImage selectedBackground_;
  std::vector<TZynGraphicTab> tabs_;
  int index_ = -1;
};
