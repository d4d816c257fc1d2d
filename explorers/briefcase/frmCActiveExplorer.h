#pragma once

#include "frmZynCommonContentExplorer.h"

#include "ZynECViewer.h"
#include "fZynArticle.h"

#include <Varnel.hh>

#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QTabWidget;
class TCommonExplorerData;
class TZynDSTeacherGroupPopup;

// Keeps an information-object strip at the bottom of its pane, as high as its state makes it,
// and the pane's grid above it.
class TZynStripPlacer : public QObject {
 public:
  TZynStripPlacer(QWidget* Pane, TZynECViewer* Strip, std::function<QWidget*()> Grid);
  void Place();
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  QWidget* pane_;
  QPointer<TZynECViewer> strip_;
  std::function<QWidget*()> grid_;
};

// The content explorer that acts on what its grids show: it opens information objects (in the
// preview strip of the content pane), articles and lessons, conducts a lesson with a class group,
// shows one on a projector, files catalogue objects into the current folder (lessons, victorines
// and presentations copied under a free name, everything else linked) and, when IndexUpkeep is
// on, keeps the personal search index in step with the folder grid. Only descendants are made.
class TfrmCActiveExplorer : public TfrmZynCommonContentExplorer {
  Q_OBJECT
 public:
  explicit TfrmCActiveExplorer(QWidget* Owner = nullptr);
  ~TfrmCActiveExplorer() override;

  // The folder grid's open-item handler: 1 opens by type (a folder row selects its node; lessons,
  // victorines and presentations are not opened while the strip shows an object full screen),
  // 4 conducts the row's lesson with its class group, 5 shows it on a projector.
  void GridAction(int Code, TCommonExplorerData* RowData);
  // Requests 19 and 21 after opening the lesson (request 17); a projector dialog closed without
  // a choice sends nothing.
  void ConductLesson(IBaseObject_ptr Lesson, const TClassGroup& ClassGroup);
  void ShowLessonOnProjector(IBaseObject_ptr Lesson);
  // The folder's node becomes selected again, so that the selection handlers run.
  void SelectFolderByID(std::int32_t ID);
  // The first folder-grid row of that object becomes the current row.
  void SelectObjectRowByID(std::int32_t ID);

  TZynDSTeacherGroupPopup* ClassGroupPopup() const { return classGroupPopup_.get(); }
  TZynECViewer* InfoObjectViewer() const { return infoObjectViewer_; }
  QTabWidget* MainPageControl() const { return mainPageControl_; }
  // What the handler of the last open-lesson request reported (0 for none).
  std::int32_t LessonWindow() const { return lessonWindow_; }
  bool Activating() const { return activating_; }

  // Keep the personal search index current with the folder grid (off here).
  bool IndexUpkeep = false;

  static const QString CopyingText;       // "Идет копирование данных."
  static const QString NothingFoundText;  // "Ничего не найдено." (the teacher explorer's box)
  // The duplicate message for a linked object of that type code already in the named folder.
  static QString DuplicateMessage(std::int32_t TypeCode, const QString& FolderName);

 protected:
  void AfterConstruction() override;

  // The operations added, in their order.
  virtual void CreateTeacherGroupPopup();
  virtual std::int32_t GetOpenLessonMode() { return 0; }
  virtual void ShowArticle(IBaseObject_ptr Article, int InsertMode, TfZynArticle::TInsertEvent InsertCallback);
  virtual void ShowInfoObjectInViewer(IBaseObject_ptr InfoObject, TZynECViewer* Viewer, int Unused1 = 0,
                                      int Unused2 = 0);
  virtual void CreateInfoObjectViewer();
  virtual void FreeInfoObjectViewer();
  virtual void UpdateContentSheet(const QString& /*Caption*/, QWidget* /*Sheet*/, bool /*First*/, bool /*Second*/) {}
  virtual bool CopyObjectToFolder(IBaseObject_ptr Object);
  virtual bool LinkObjectToFolder(IBaseObject_ptr Object);
  virtual bool PutObjectToFolder(IBaseObject_ptr Object);
  virtual bool NeedsCopy(IBaseObject_ptr Object);
  virtual bool GetCurrentTheme(ITheme_var& Folder);
  virtual void AddToUserSearch(IBaseObject_ptr Object, const QString& Name, std::int32_t TypeCode, std::int32_t ID);
  virtual void RemoveFromUserSearch(IBaseObject_ptr Object, std::int32_t ID, std::int32_t TypeCode);
  virtual void UpdateUserSearch(IBaseObject_ptr Object, const QString& Name, std::int32_t TypeCode, std::int32_t ID);
  virtual void ObjectAddedToGrid(TCommonExplorerData* RowData);
  virtual void ObjectRemovedFromGrid(TCommonExplorerData* RowData);
  virtual void ObjectRenamed(IBaseObject_ptr Object, TCommonExplorerData* RowData);

  // Overrides of the content explorer.
  QWidget* CreateContentList() override { return nullptr; }
  void CreateContentView() override;
  void RenameFolder() override;
  void OpenInfoObject(IBaseObject_ptr InfoObject) override;
  void ActivateObject(IBaseObject_ptr Object) override;
  void OpenArticle(IBaseObject_ptr Article) override;
  QString GetDefaultCaption() override { return QString(); }

  // The form owns the popup; the grids only point at it.
  std::unique_ptr<TZynDSTeacherGroupPopup> classGroupPopup_;
  QPointer<TZynECViewer> infoObjectViewer_;
  QPointer<QTabWidget> mainPageControl_;
  std::int32_t lessonWindow_ = 0;
  bool activating_ = false;
};

// Runs the search helper: the link of the teacher explorer's "Ничего не найдено." box.
void OpenSearchHelper(QWidget* Box);
