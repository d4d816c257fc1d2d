// The multimedia titles page: each multimedia theme as a heading followed by a column of its
// titles; a click on a title's caption starts its program. While the page is open the older
// titles' settings files are prepared for them.
#pragma once

#include "ZynDesktopControls.h"
#include "ZynVintorPages.h"
#include "frmZynARMPSForm.h"

#include <QPointer>

#include <memory>
#include <vector>

class QLabel;

// The media root: the folder of the titles' programs, with a trailing delimiter; empty
// without a server.
QString FetchMultimediaRoot();

// Starts a title's program (never through a shell); false when its program lies outside the
// media root or could not be started.
bool RunMultimediaObject(IMultimediaObject_ptr Object, const QString& MediaRoot);

// One theme's heading and titles on the page's panel.
class TThemeMOList {
 public:
  TThemeMOList(QWidget* Panel, QString MediaRoot);
  virtual ~TThemeMOList();

  // Nil is ignored; else the heading and title tiles are made anew.
  void SetTheme(IMultimediaTheme_ptr Theme);
  IMultimediaTheme_ptr Theme() const { return theme_.in(); }
  void SetLeft(int Value);
  void SetTop(int Value);
  void SetWidth(int Value);
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  // Places the heading and the tiles from (Left, Top).
  void Layout();
  TThemeMODesktopControl* Header() const { return header_; }
  const std::vector<TMODesktopControl*>& Tiles() const { return tiles_; }

 protected:
  virtual TThemeMODesktopControl* CreateThemeControl();
  virtual TMODesktopControl* CreateObjectControl();

 private:
  void Rebuild();
  void FreeTiles();

  QWidget* panel_;
  QString mediaRoot_;
  IMultimediaTheme_var theme_;
  TThemeMODesktopControl* header_ = nullptr;
  std::vector<TMODesktopControl*> tiles_;
  int top_ = 0;
  int left_ = 0;
  int width_ = 0;
};

class TGlobalMultimediaObjectLoader {
 public:
  // Prepares the older titles' settings files (a warning when that fails) and makes a theme
  // list of width 300 for every multimedia theme of the server.
  TGlobalMultimediaObjectLoader(QWidget* Panel, const TZynLegacyTitleSettings& Legacy, QString MediaRoot);
  virtual ~TGlobalMultimediaObjectLoader();

  // The first list whose theme has that icon set; nil when none.
  TThemeMOList* FindThemeList(int IconSet) const;
  const std::vector<std::unique_ptr<TThemeMOList>>& ThemeLists() const { return themeLists_; }
  QString MediaRoot() const { return mediaRoot_; }

 private:
  TZynLegacyTitleSettings legacy_;
  QString mediaRoot_;
  std::vector<std::unique_ptr<TThemeMOList>> themeLists_;
};

class TfrmMultimediaObjects : public TfrmZynARMPSForm, public IZynVintorPage {
  Q_OBJECT
 public:
  explicit TfrmMultimediaObjects(QWidget* Owner = nullptr);
  ~TfrmMultimediaObjects() override;

  std::int32_t GetHelpContext() const override;
  QWidget* SectionSheet() override { return tsMultimeduaObjects_; }
  void SetPageColor(std::int32_t Color) override;
  QWidget* Panel() const { return pnlMO_; }
  TGlobalMultimediaObjectLoader* Loader() const { return loader_.get(); }

 protected:
  void FormCreate() override;
  virtual std::unique_ptr<TGlobalMultimediaObjectLoader> CreateLoader();
  void PlaceThemeList(int IconSet, int Left, int Top, int Width);

 private:
  QPointer<QWidget> tsMultimeduaObjects_;
  QWidget* pnlMO_ = nullptr;
  std::unique_ptr<TGlobalMultimediaObjectLoader> loader_;
  std::int32_t color_ = -1;
};

// This workstation's page: a frame with pictured corners, the columns moved inside it.
class TfmZynVintorMO : public TfrmMultimediaObjects {
  Q_OBJECT
 public:
  using TfrmMultimediaObjects::TfrmMultimediaObjects;

 protected:
  void FormCreate() override;
};

// The frame and the four corner pictures of a desktop page's panel, kept in the corners.
void AddDesktopFrame(QWidget* Panel);
