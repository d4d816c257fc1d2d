#pragma once

#include "frmZynARMMainForm.h"

#include "ZynVintorPages.h"

#include <array>
#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;
class QStackedWidget;
class TZynClickLabel;
class TfmVintorStart;

// The knowledge-base workstation's main window: a borderless 1024 x 768 frame with the strip
// of nine section tabs and the page control in which the sections appear. Each section's page
// comes from the page factory the first time it is shown and is kept to the end.
class TfrmVintor : public TfrmZynARMMainForm {
  Q_OBJECT
 public:
  explicit TfrmVintor(QWidget* Owner = nullptr);
  ~TfrmVintor() override;

  std::int32_t GetHelpContext() const override;
  bool WantsNotifications() const override { return false; }
  void SelectSection(std::int32_t Index) override;
  void LoadWorkAreaPicture() override;
  void CreateSectionTabs() override;
  void ArrangeControls() override;

  // Shows the start page modally (made on the first call).
  void ShowVintorStartPage();
  void ShowStartPage(std::function<void(TfmVintorStart*)> OnClose,
                     std::function<void(TfmVintorStart*, int)> OnSelect);
  void StartPageSelect(TfmVintorStart* Page, int Tag);
  void StartPageClose(TfmVintorStart* Page);
  void CloseStartPage();
  TfmVintorStart* StartPage() const { return startPage_.get(); }
  // Takes the start page the program made and showed before this window; its clicks come here
  // as if ShowVintorStartPage had shown it, and later calls show it again.
  void AdoptStartPage(std::unique_ptr<TfmVintorStart> Page);

  // The page window of a section; nil until the section was first shown.
  TfrmZynARMHForm* SectionPage(int Section) const { return pages_[std::size_t(Section)]; }

  // The tabs' left edges.
  static constexpr std::array<int, VintorSectionCount> TabPositions = {0, 51, 160, 301, 389, 482, 652, 746, 822};

  QStackedWidget* pcMain;
  QWidget* tsStart;
  QLineEdit* edtSearch;
  QPushButton* btnSearch;
  // In order: lblLessons, lblEnc, lblPDE, lblIO, lblTalProjects, lblTutors, lblLibrary,
  // lblITTrennings, lblQelvo; each label's tag is its section.
  std::array<TZynClickLabel*, VintorSectionCount> SectionLinks{};

 protected:
  void AfterConstruction() override;
  void FormCreate() override;
  void lbStartWorkClick() override;

 private:
  void ShowSectionPage();
  // The page of the current section, made on first use; nil when the factory has none.
  IZynVintorPage* EnsurePage(int Section, bool& Created);
  void MoveSheet(IZynVintorPage* Page);

  std::array<TfrmZynARMHForm*, VintorSectionCount> pages_{};
  std::unique_ptr<TfmVintorStart> startPage_;
};
