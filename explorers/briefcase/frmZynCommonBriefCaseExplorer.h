#pragma once

#include "frmCActiveExplorer.h"

#include "TalGradPageControl.h"
#include "TalTextPageControl.h"
#include "lists/ZynRTDViewers.h"

#include <Varnel.hh>

#include <QPointer>
#include <QString>

#include <QComboBox>
class QFrame;
class QLabel;
class QScrollBar;
class TZynDSExplorerGrid;
class TZynDSExplorerToolbar;

// The explorer of the lessons and media-library pages: on the left a page control with the
// user's briefcase and the rubricator (the catalogue's lesson and media disciplines); on the
// right, besides the folder page, a theme-tree page and a list page with the lessons or
// information objects of the chosen theme (the media ones under a category filter). Choosing a
// discipline shows its theme tree, choosing a theme fills the list. Three switches decide which
// left pages exist; only descendants are made (through MakeForm).
class TfrmZynCommonBriefCaseExplorer : public TfrmCActiveExplorer {
  Q_OBJECT
 public:
  explicit TfrmZynCommonBriefCaseExplorer(QWidget* Owner = nullptr);
  ~TfrmZynCommonBriefCaseExplorer() override;

  // Request 31 goes to the object it carries (GoToObject); others as the content explorer.
  void ExecuteCommand(TZynCommandRequest& Request, bool& Handled) override;
  void ShowRubricatorPage(bool Lessons);
  void ShowListPage(bool Lessons);

  // Texts.
  static const QString BriefCaseText;  // "Индивидуальный портфель"
  static const QString ThemeCaptionPrefix;  // "Тема: "

  TTalGradPageControl* LeftPages() const { return leftPages_; }
  TTalTextPageControl* RubricatorPages() const { return rubricatorPages_; }
  TZynDSRLessonDisciplineViewer* LessonDisciplines() const { return lessonDisciplines_; }
  TZynDSRIODisciplineViewerEx* MediaDisciplines() const { return mediaDisciplines_; }
  TZynRCThemeViewer* LessonThemeTree() const { return lessonThemeTree_; }
  TZynRCThemeViewer* MediaThemeTree() const { return mediaThemeTree_; }
  TZynDSExplorerGrid* LessonListGrid() const { return lessonListGrid_; }
  TZynDSExplorerGrid* MediaListGrid() const { return mediaListGrid_; }
  TZynECViewer* MediaViewer() const { return mediaViewer_; }
  QComboBox* MediaFilter() const { return mediaFilter_; }
  TTalTextPage* RubricatorPage() const { return rubricatorPage_; }
  TTalTextPage* ListPage() const { return listPage_; }
  QWidget* LessonTreePanel() const { return lessonTreePanel_; }
  QWidget* MediaTreePanel() const { return mediaTreePanel_; }
  QWidget* LessonListPanel() const { return lessonListPanel_; }
  QWidget* MediaListPanel() const { return mediaListPanel_; }
  bool LessonRubricatorLoaded() const { return lessonRubricatorLoaded_; }
  bool MediaRubricatorLoaded() const { return mediaRubricatorLoaded_; }

  // Components of the form.
  QFrame* pnlTalRubricator;
  QTabWidget* pcDisciplines;
  QWidget* tsDisciplinesforLessons;
  QWidget* tsDisciplinesforMedia;
  QFrame* pnlBackGroundForRub;
  QFrame* pnlRubLesson;
  QFrame* pnlRubMedia;
  QWidget* tsRLContentTreeView;
  QFrame* pnlRLContentTreeView;
  QScrollBar* VScrollBarCLMTreeView;
  QWidget* tsRMContentTreeView;
  QFrame* pnlRMContentTreeView;
  QScrollBar* VScrollBarCRMTreeView;
  QWidget* tsRLContentViewer;
  QLabel* lbRLThemeCaption;
  QLabel* lbRLCountLessons;
  QPointer<QFrame> pnlRLContentViewer;
  QWidget* tsRMContentViewer;
  QLabel* lbRMThemeCaption;
  QLabel* lbRMCountObjects;
  QPointer<QFrame> pnlRMContentViewer;

 protected:
  void FormCreate() override;
  void AfterConstruction() override;

  // The operations added, in their order.
  virtual bool HasLessonRubricator() { return true; }
  virtual bool HasMediaRubricator() { return true; }
  virtual bool HasBriefCasePage() { return true; }
  virtual void LoadMediaRubricator();
  virtual void LoadLessonRubricator();
  virtual void RubricatorPagesCreated() {}
  virtual void CreateLeftPages();
  virtual void CreateRubricatorPages();
  virtual void FreeRubricatorPages() {}
  virtual void CreateLessonDisciplineViewer();
  virtual void CreateMediaDisciplineViewer();
  virtual void FreeLessonDisciplineViewer();
  virtual void FreeMediaDisciplineViewer();
  virtual void CreateLessonThemeTree();
  virtual void CreateMediaThemeTree();
  virtual void FreeLessonThemeTree();
  virtual void FreeMediaThemeTree();
  virtual void CreateLessonListPage();
  virtual void CreateMediaListPage();
  virtual void FreeLessonListPage();
  virtual void FreeMediaListPage();
  virtual void CreateMediaFilter();
  virtual void FreeMediaFilter();
  virtual void GoToObject(IBaseObject_ptr Object);

  // Overrides.
  void CreateCaptionPage() override;
  void UpdateFolderCaption() override;
  void RefreshView() override;
  void LoadContent() override;
  QString GetTreeCaption() override { return BriefCaseText; }
  QString GetDefaultCaption() override { return BriefCaseText; }
  void LeftPanelResize() override;

  // Handlers.
  void RubricatorPageChanged();
  void ReselectDiscipline(TZynDSRCDisciplineViewer* DisciplineList);
  void LessonDisciplineSelected();
  void MediaDisciplineSelected();
  void LessonThemeSelected();
  void MediaThemeSelected();
  void MediaFilterChanged();
  void LessonListAction(int Code, TCommonExplorerData* RowData);
  void MediaListAction(int Code, TCommonExplorerData* RowData);
  void LocateTheme(TZynDSRCDisciplineViewer* DisciplineList, TZynRCThemeViewer* ThemeTree, IBaseObject_ptr Theme);
  void UpdateThemeCaption(bool Lessons);

  QPointer<TZynDSRLessonDisciplineViewer> lessonDisciplines_;
  QPointer<TZynDSRIODisciplineViewerEx> mediaDisciplines_;
  QPointer<TZynRCThemeViewer> lessonThemeTree_;
  QPointer<TZynRCThemeViewer> mediaThemeTree_;
  QPointer<TTalGradPageControl> leftPages_;
  QPointer<TTalTextPageControl> rubricatorPages_;
  bool lessonRubricatorLoaded_ = false;
  bool mediaRubricatorLoaded_ = false;
  QPointer<TZynECViewer> mediaViewer_;
  QPointer<QComboBox> mediaFilter_;
  QPointer<TZynDSExplorerGrid> lessonListGrid_;
  QPointer<QFrame> lessonListPanel_;
  QPointer<QFrame> lessonTreePanel_;
  QPointer<TZynDSExplorerGrid> mediaListGrid_;
  QPointer<QFrame> mediaListPanel_;
  QPointer<QFrame> mediaTreePanel_;
  TBaseObjectSeq mediaObjects_;
  QPointer<TTalTextPage> rubricatorPage_;
  QPointer<TTalTextPage> listPage_;
  QPointer<TZynDSExplorerToolbar> lessonToolbar_;
  QPointer<TZynDSExplorerToolbar> mediaToolbar_;
};
