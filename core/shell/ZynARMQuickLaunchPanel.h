#pragma once

#include "ZynQLLinks.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class TDotLineSeparator;
class TZynARMQuickLaunchPanel;
class TZynImage;

// One group of the quick-launch panel: an icon, a caption and its links, one below the other.
// Without links it takes no height and shows neither icon nor caption.
class TZynARMQuickLaunchItem {
 public:
  explicit TZynARMQuickLaunchItem(TZynARMQuickLaunchPanel* Panel);
  ~TZynARMQuickLaunchItem();
  TZynARMQuickLaunchItem(const TZynARMQuickLaunchItem&) = delete;
  TZynARMQuickLaunchItem& operator=(const TZynARMQuickLaunchItem&) = delete;

  void SetLinks(const TZynQLLinkList& Links);
  void SetTop(int Top);
  void SetIcon(const QString& BitmapName);
  void SetCaption(const QString& Text);

  int Top() const { return top_; }
  int Height() const { return height_; }
  TZynImage* Icon() const { return icon_; }
  QLabel* Caption() const { return caption_; }
  const std::vector<QLabel*>& LinkLabels() const { return labels_; }
  const TZynQLLinkList& Links() const { return links_; }

 private:
  void Layout();

  TZynARMQuickLaunchPanel* panel_;
  int top_ = 0;
  int height_ = 0;
  TZynImage* icon_;
  QLabel* caption_;
  std::vector<QLabel*> labels_;
  TZynQLLinkList links_;
};

// The start view's left panel: new features, the tip of the day and the important steps,
// over a background picture.
class TZynARMQuickLaunchPanel : public QWidget {
  Q_OBJECT
 public:
  explicit TZynARMQuickLaunchPanel(QWidget* Parent);
  ~TZynARMQuickLaunchPanel() override;

  TZynARMQuickLaunchItem& Group(int Index) { return *groups_[std::size_t(Index)]; }
  TDotLineSeparator* Separator(int Index) const { return separators_[std::size_t(Index)]; }
  void Relayout();

 protected:
  void showEvent(QShowEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  QImage background_;
  bool backgroundLoaded_ = false;
  std::vector<std::unique_ptr<TZynARMQuickLaunchItem>> groups_;
  std::vector<TDotLineSeparator*> separators_;
};
