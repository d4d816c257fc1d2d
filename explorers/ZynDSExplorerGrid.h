#pragma once

#include "lists/CommonExplorerGrid.h"

#include <Varnel.hh>

#include <QFrame>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class QPushButton;
class TDotLineSeparator;
class TZynDSTeacherGroupPopup;
struct TZynSkinData;

// What the grid reads of one knowledge-base search result.
struct TExplorerSearchResult {
  std::int32_t ObjectID = 0;
  QString GUID;
  std::int32_t ObjectType = 0;
  QString Name;
  // The low byte is the pictogram code (type 13) or the test-work flag (type 20).
  std::int32_t SubType = 0;
  QString Text;
  QString SecondText;
};

// What the grid reads of one personal-search record.
struct TExplorerUserSearchRecord {
  std::int32_t ObjectID = 0;
  std::int32_t ObjectType = 0;
  QString Name;
  std::int32_t UserID = 0;
};

// The grid's view of the server's knowledge-base and personal-search records.
TExplorerSearchResult ExplorerSearchResult(const TResultObjectInfo& Info);
TExplorerUserSearchRecord ExplorerUserSearchRecord(const TUserSearchInfo& Info);

// The description of an information object as a row shows it: the first CR LF becomes one
// blank, then every "[NBLPFS]" goes.
QString ExplorerDescriptionText(const QString& Description);
// The picture name of a row's type icon; empty for none. For types 13 and 72 SubType is the
// pictogram code, for 20 and 73 the test-work flag (its low byte).
QString ExplorerIconResourceName(std::int32_t TypeCode, std::int32_t SubType);

// The data of a folder row (type 7, 44) and the base of the other rows' data: the object, its
// id, GUID and type code. Rows made from search results hold only the id and fetch the object
// on first need.
class TZynDSExplorerData : public TCommonExplorerData {
 public:
  TZynDSExplorerData();

  virtual std::int32_t GetObjectID() { return ObjectID; }
  // The GUID; read once from the object when empty.
  virtual bool GetObjectKey(QString& Key);
  // The object, fetched by id once when the row holds none (nil stays nil).
  virtual bool GetObject(IBaseObject_var& Object);
  virtual std::int32_t GetObjectType() { return ObjectType; }
  void SetObject(IBaseObject_ptr Value);

  QString ObjectKey;
  std::int32_t ObjectID = -1;
  std::int32_t SearchUserID = 0;
  std::int32_t ObjectType = 0;
  // Information objects: the pictogram code.
  std::int32_t SubType = 0;

 protected:
  // Writes the caption to the server through the narrowed object (then Update with the current
  // user); false when the row's object cannot be reached, and the caption must stay as it is.
  bool StoreCaptionOnServer(const QString& Value, bool (*Store)(IBaseObject_ptr, const QString&));
  IBaseObject_var object_;
  bool fetched_ = false;
};

class TZynDSInfoObjectData : public TZynDSExplorerData {
 public:
  void SetCaption(const QString& Value) override;
  bool GetInfoObject(IInfoObject_var& Object);

  IInfoObject_var InfoObject;
  bool InfoObjectTried = false;
  QString Description;
  std::int32_t SubTypeCode = 0;
  std::uint8_t MediaCategory = 0;
};

class TZynDSLessonData : public TZynDSExplorerData {
 public:
  void SetCaption(const QString& Value) override;
  bool GetLesson(ILesson_var& Lesson);

  ILesson_var Lesson;
  bool LessonTried = false;
  bool IsTestWork = false;
  // The class group the conduct-lesson cell picked.
  TClassGroup ClassGroup;
};

class TZynDSArticleData : public TZynDSExplorerData {
 public:
  void SetCaption(const QString& Value) override;
  bool GetArticle(IEncyclopedia_var& Article);

  IEncyclopedia_var Article;
  bool ArticleTried = false;
};

// The type icons of one grid, loaded on first use per (type code, subtype) and kept.
class TZynExplorerIconImageList {
 public:
  const QImage* GetIcon(std::int32_t TypeCode, std::int32_t SubType);
  int Count() const { return int(entries_.size()); }

 private:
  struct TEntry {
    std::unique_ptr<QImage> Picture;
    std::int32_t TypeCode;
    std::int32_t SubType;
  };
  std::vector<TEntry> entries_;
};

// The explorer grid: one row per server object, search result or personal-search record, with a
// type icon, caption, a preview loaded one per idle round, an information object's description
// and the action cells of its rows (open 1, copy 2, icon 3, conduct lesson 4, projector 5 through
// OnOpenItem). Made with MakeGrid.
class TZynDSExplorerGrid : public TCommonExplorerGrid {
  Q_OBJECT
 public:
  explicit TZynDSExplorerGrid(QWidget* Owner = nullptr);
  ~TZynDSExplorerGrid() override;

  virtual void SetObjects(const TBaseObjectSeq& Objects);
  void SetSearchResults(const std::vector<TExplorerSearchResult>& Results);
  void SetUserSearchResults(const std::vector<TExplorerUserSearchRecord>& Results);
  void AddObject(IBaseObject_ptr Object);
  virtual void AddSearchResult(const TExplorerSearchResult& Info);
  void AddUserSearchResult(const TExplorerUserSearchRecord& Info);
  void ResetRows();

  // The data makers; nil when the object gives no row.
  virtual std::unique_ptr<TZynDSExplorerData> CreateDataForObject(IBaseObject_ptr Object,
                                                                  const TExplorerUserSearchRecord* Info);
  std::unique_ptr<TZynDSExplorerData> CreateInfoObjectData(IBaseObject_ptr Object,
                                                           const TExplorerUserSearchRecord* Info);
  std::unique_ptr<TZynDSExplorerData> CreateLessonData(IBaseObject_ptr Object, std::int32_t TypeCode,
                                                       const TExplorerUserSearchRecord* Info);
  std::unique_ptr<TZynDSExplorerData> CreateDataForSearchResult(const TExplorerSearchResult& Info);

  TCommonDSRow* FindRowByObjectID(std::int32_t ID);
  TZynDSExplorerData* GetDataByObjectID(std::int32_t ID);
  void GetNamesOfType(IBaseObject_ptr Object, QStringList& Names);
  void GetNamesOfTypeText(IBaseObject_ptr Object, QString& Text);
  void ApplyMediaFilter(std::uint8_t Category);
  void SetAddToFolderText(const QString& Text) { AddToFolderText = Text; }
  void SetTargetFolderName(const QString& Name);
  const QImage* GetIcon(std::int32_t TypeCode, std::int32_t SubType) { return IconList->GetIcon(TypeCode, SubType); }

  std::unique_ptr<TCommonDSRow> CreateRow(std::unique_ptr<TCommonExplorerData> Data) override;
  std::unique_ptr<QImage> CreatePlaceholderPreview() override;
  TCommonExplorerData* GetNextPreviewData() override;
  void LoadPreview(TCommonExplorerData* Data) override;
  void Resize() override;
  void CurrentRowChanged() override;
  void BeforeDrawRows() override;

  std::unique_ptr<TZynExplorerIconImageList> IconList;
  QString AddToFolderText;
  QImage SeparatorLine;
  TZynDSTeacherGroupPopup* ClassGroupPopup = nullptr;
  bool HideObjectActions = false;
  bool ShowConductLessonCell = false;
  bool ShowProjectorCell = false;

 private:
  // Clears the rows, runs Fill inside one update of the rows, Resize, previews.
  template <class F>
  void Fill(F&& Add);
  void WidenSeparatorLine();
};

// The bar above an explorer grid with its "Показывать эскизы" switch; previews off at first.
class TZynDSExplorerToolbar : public QFrame {
  Q_OBJECT
 public:
  explicit TZynDSExplorerToolbar(QWidget* Parent = nullptr);

  void SetGrid(TCommonExplorerGrid* Grid);
  void SetShowPreviews(bool Show);
  void TogglePreviews() { SetShowPreviews(!ShowPreviews); }
  void SetSkinData(const TZynSkinData* SkinData);

  bool ShowPreviews = false;
  TCommonExplorerGrid* Grid = nullptr;
  QPushButton* Button = nullptr;
  TDotLineSeparator* Separator = nullptr;

 protected:
  void resizeEvent(QResizeEvent* Event) override;
};
