#pragma once

#include "frmZynCommonDLGWindow.h"

#include <Varnel.hh>

class QLabel;
class TTalSchoolFramePosition;
class TZynShape;

// The modal dialog of a digest article: its name in the caption bar and its text object in a
// frame viewer on a white body, closed by "Закрыть", Enter or Esc.
class TfmDigestArticle : public TfrmZynCommonDLGWindow {
  Q_OBJECT
 public:
  explicit TfmDigestArticle(QWidget* Owner = nullptr);
  ~TfmDigestArticle() override;

  QWidget* pnlBody;
  TZynShape* shpBorder;
  QLabel* lblDigestCaption;
  TTalSchoolFramePosition* Frame = nullptr;

  // Shows Title in the caption label, shortened with "..." until it fits (the full title is
  // then the label's hint).
  void FitDigestCaption(const QString& Title);
  // Fills the dialog from the article (frame shown with the full-screen button offered).
  void ShowArticle(IDigestArticle_ptr Article);

 protected:
  void FormCreate() override;
  void FormKeyUp(int& Key, Qt::KeyboardModifiers Shift) override;
  void pnlWindowMainResize() override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PrepareText();
};

// The caption text that fits Bounds word-wrapped and centred in Font: the trimmed title, or it
// shortened two characters at a time and ended with "..." (Shortened then true).
QString FitCaptionText(const QString& Title, const QFont& Font, const QRect& Bounds, bool& Shortened);

// The modal digest-article dialog for an object of type 53; nothing for any other.
void ShowDigestArticle(IBaseObject_ptr Obj);
