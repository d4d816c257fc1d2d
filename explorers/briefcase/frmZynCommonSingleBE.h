#pragma once

#include "frmZynTeacherBreifCaseExplorer.h"

#include "ZynVintorPages.h"

#include <QPointer>
#include <QString>

#include <cstdint>

class QFrame;

// The common base of the catalogue pages of the main window (lessons, media library): the
// teacher explorer's search over one category and one discipline list "Дисциплины" on the
// left; the catalogue page and the search results on the right. Everything of the personal
// briefcase (folder tree, folder page, folder toolbar, class groups, picking, scope choice) is
// switched off or taken away right after construction.
class TfrmZynCommonSingleBE : public TfrmZynTeacherBreifCaseExplorer, public IZynVintorPage {
  Q_OBJECT
 public:
  explicit TfrmZynCommonSingleBE(QWidget* Owner = nullptr);
  ~TfrmZynCommonSingleBE() override;

  // IZynVintorPage.
  QWidget* SectionSheet() override { return tsControlPage; }
  // The left panel, the background and the content page control take Color (0xBBGGRR).
  void SetPageColor(std::int32_t Color) override;
  std::int32_t PageColor() const { return pageColor_; }
  QFrame* ColorBackground() const { return shpColorBackground_; }

  std::int32_t GetHelpContext() const override { return 0; }
  bool WantsNotifications() const override { return false; }

 protected:
  void AfterConstruction() override;
  void LeftPanelResize() override;
  void ControlPageResize() override;

  // The operations added, in their order.
  virtual QFrame* GetRubricatorPanel() { return pnlRubLesson; }
  virtual void GetRubricatorCaption(QString& Text) { Text = QStringLiteral("Дисциплины"); }
  virtual void GetContentPageCaption(QString& Text) { Text.clear(); }
  virtual void RemoveBriefCaseParts();

  // Switched off.
  bool CanInsertSelected() override { return false; }
  bool HasSearchScope() override { return false; }
  bool SearchLessons() override { return false; }
  bool SearchMedia() override { return false; }
  bool SearchEncyclopedia() override { return false; }
  std::int32_t GetSearchScope() override { return 0; }
  void UpdateInsertButton() override {}
  void ApplyPickerMode() override {}
  void CreateThemeSource() override {}
  void UpdateCommandStates() override {}
  void UpdateFolderCaption() override {}
  void RefreshView() override {}
  void CreateTeacherGroupPopup() override {}
  bool HasLessonRubricator() override { return false; }
  bool HasMediaRubricator() override { return false; }
  bool HasBriefCasePage() override { return false; }
  void RubricatorPagesCreated() override {}
  void CreateContentView() override;
  void CreateLessonListPage() override;
  void CreateMediaListPage() override;
  void CreateLessonResultsPage() override;
  void CreateMediaResultsPage() override;
  void CreateEncyclopediaResultsPage() override;

 private:
  void ClearGridCells();
  void CoverResultsContainer(int Index);

  QPointer<QFrame> shpColorBackground_;
  std::int32_t pageColor_ = -1;
  bool partsRemoved_ = false;
};

// The lessons page: the lesson disciplines, lessons opened in the teacher player.
class TfrmZynVintorLessonBE : public TfrmZynCommonSingleBE {
  Q_OBJECT
 public:
  explicit TfrmZynVintorLessonBE(QWidget* Owner = nullptr) : TfrmZynCommonSingleBE(Owner) {}

  static const QString OpeningText;  // "Идет открытие урока."

 protected:
  void AfterConstruction() override;
  bool SearchLessons() override { return true; }
  void GetContentPageCaption(QString& Text) override { Text = QStringLiteral("Рубрикатор уроков"); }
  void CreateMediaDisciplineViewer() override {}
  void CreateLessonDisciplineViewer() override;
  // Under the splash "Идет открытие урока.": a lesson opens in the teacher player; anything
  // else opens nothing.
  void ActivateObject(IBaseObject_ptr Object) override;
};

// The media-library page: the extended media discipline list (both groups).
class TfrmZynVintorIOBE : public TfrmZynCommonSingleBE {
  Q_OBJECT
 public:
  explicit TfrmZynVintorIOBE(QWidget* Owner = nullptr) : TfrmZynCommonSingleBE(Owner) {}

 protected:
  void AfterConstruction() override;
  bool SearchMedia() override { return true; }
  std::int32_t GetMediaResultsPage() override { return 1; }
  QFrame* GetRubricatorPanel() override { return pnlRubMedia; }
  void GetContentPageCaption(QString& Text) override { Text = QStringLiteral("Рубрикатор медиатеки"); }
  void CreateLessonDisciplineViewer() override {}
  void CreateMediaDisciplineViewer() override;
};
