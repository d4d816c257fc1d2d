#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
class TfrmZynARMHForm;

// The nine sections of the knowledge-base main window.
inline constexpr int VintorSectionCount = 9;
enum TZynVintorSection : int {
  vsStart = -1, vsLessons = 0, vsEncyclopedias = 1, vsPersonalDevelopment = 2, vsMedia = 3, vsLibrary = 4,
  vsMultimedia = 5, vsTutors = 6, vsTrainings = 7, vsPortal = 8
};

// What the table of sections says of one: the tab text, the page window's class, the sheet
// the main window shows and the help topic.
struct TZynVintorSectionInfo {
  QString TabText;
  const char* PageClass;
  const char* SheetName;
  std::int32_t HelpContext;
};
// Sections 0..8; any other index gives the start view.
TZynVintorSectionInfo VintorSectionInfo(int Section);
// The colour the main window gives its pages: RGB(223, 231, 239) as 0xBBGGRR.
inline constexpr std::int32_t VintorPageColor = 0xEFE7DF;

// What the main window uses of a section page besides its window. The page windows of the
// later libraries implement it; the defaults are for pages that have no such step.
class IZynVintorPage {
 public:
  virtual ~IZynVintorPage() = default;
  // The sheet the main window moves into its page control. The page frees its sheet with
  // itself, wherever the sheet lies by then.
  virtual QWidget* SectionSheet() = 0;
  // Nothing when Color is the page's colour already.
  virtual void SetPageColor(std::int32_t Color) = 0;
  // The library page: its book explorer (once, after construction) and its theme tree.
  virtual void CreateBookExplorer() {}
  virtual bool LibraryLoaded() const { return true; }
  virtual void LoadLibrary() {}
  // The tutors page loads its tree on the first call only.
  virtual void LoadTutors() {}
  // The portal's navigation panel, hidden by the main window.
  virtual QWidget* NavigationPanel() { return nullptr; }
};

// Creates the page window of a section with the main window as owner; the window derives
// from TfrmZynARMHForm and implements IZynVintorPage.
using TZynVintorPageCreator = std::function<std::unique_ptr<TfrmZynARMHForm>(QWidget* Owner)>;

// The page factory: the program fills it at start-up, one creator per section, so that the
// core never links the libraries of the pages. A later registration replaces an earlier one.
void RegisterVintorPage(int Section, TZynVintorPageCreator Creator);
// A new page of Section; nil when no creator is registered.
std::unique_ptr<TfrmZynARMHForm> CreateVintorPage(int Section, QWidget* Owner);
void ClearVintorPages();
