// The IT trainings page: one tile per installed training in centred columns of at most seven;
// a click on a tile's caption starts the training's program with its data file.
#pragma once

#include "ZynDesktopControls.h"
#include "ZynVintorPages.h"
#include "frmZynARMPSForm.h"

#include <QPointer>

#include <memory>
#include <vector>

class TITLoader {
 public:
  explicit TITLoader(QWidget* Panel) : panel_(Panel) {}
  virtual ~TITLoader();

  // The tiles of the server's trainings, arranged in the bounds.
  void Load();
  // Arranges the tiles again when the bounds change.
  void SetBounds(const QRect& Bounds);
  void FreeTiles();
  // Starts the training of an enabled tile; false when it was not started.
  bool RunTraining(TCustomMODesktopControl* Sender);
  const std::vector<TITDesktopControl*>& Tiles() const { return tiles_; }
  QString TutorialsPath() const { return tutorials_; }

 private:
  void Arrange();

  QWidget* panel_;
  QRect bounds_;
  QString tutorials_;
  std::vector<TITDesktopControl*> tiles_;
};

class TfmITTrenings : public TfrmZynARMPSForm, public IZynVintorPage {
  Q_OBJECT
 public:
  explicit TfmITTrenings(QWidget* Owner = nullptr);
  ~TfmITTrenings() override;

  std::int32_t GetHelpContext() const override;
  QWidget* SectionSheet() override { return tsItTrenings_; }
  void SetPageColor(std::int32_t Color) override;
  QWidget* Panel() const { return pnlItTrenings_; }
  TITLoader* Loader() const { return loader_.get(); }

 protected:
  void FormCreate() override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void pnlItTreningsResize();

 private:
  QPointer<QWidget> tsItTrenings_;
  QWidget* pnlItTrenings_ = nullptr;
  std::unique_ptr<TITLoader> loader_;
  std::int32_t color_ = -1;
};

// This workstation's page: a frame with pictured corners.
class TfmVintorITTrenings : public TfmITTrenings {
  Q_OBJECT
 public:
  using TfmITTrenings::TfmITTrenings;

 protected:
  void FormCreate() override;
};
