#pragma once

#include "ZynDSExplorerGrid.h"

#include "files/ZynQuickSort.h"

#include <Varnel.hh>

#include <QString>

#include <cstdint>
#include <memory>

class TUserTeacherDocument;
class TZynDSThemeExplorerGrid;

// The row data of a document (a plain file) stored in a briefcase folder: the document with
// its index in the folder's list, whether the folder lets it be deleted (asked once), the
// file name without extension as caption and an icon the data owns.
class TZynDSDocumentData : public TCommonExplorerData {
 public:
  // A document of the folder for a server file name at Index of the folder's list; an empty
  // file name makes no document.
  TZynDSDocumentData(ITheme_ptr Folder, std::int32_t Index, const QString& FileName);
  // Takes a document made elsewhere (an upload).
  TZynDSDocumentData(ITheme_ptr Folder, std::unique_ptr<TUserTeacherDocument> Document);
  ~TZynDSDocumentData() override;

  bool CanDelete() override { return DeleteAllowed; }
  // The document's file name (without folder), empty without document.
  QString FileName() const;
  // The icon: the grid's type-0 icon's size, white, with the document's own icon centred.
  void MakeIcon(TZynDSThemeExplorerGrid* Grid);

  std::unique_ptr<TUserTeacherDocument> Document;
  bool DeleteAllowed = false;

 private:
  void Init(ITheme_ptr Folder);
};

// The group of a row's data in a folder's sort order: -1 other types (presentations,
// methodic folders, personal-development lessons), 0 folders, 1 lessons, 2 test works,
// 3 information objects, 4 articles, 5 documents, 6 victorines.
int BriefCaseRowGroup(TCommonExplorerData* Data);

// Sorts a range of the folder grid's rows: by group, then by caption without case. Rows move,
// their data stays with them. A row without data (or not an explorer row) compares by kind: 0
// for an explorer row, -1 for any other.
class TRowsSorter : public TQuickSort {
 public:
  explicit TRowsSorter(TZynDSThemeExplorerGrid* Grid) : Grid(Grid) {}
  TZynDSThemeExplorerGrid* Grid;

 protected:
  int Compare(int I, int J) override;
  void Swap(int I, int J) override;
};

// The content of one briefcase folder: its sub-folders first in the server's order, then its
// objects and documents sorted by TRowsSorter. Deleting a row takes the object out of the
// folder (and deletes what the user may delete) or deletes the document. Made with MakeGrid.
class TZynDSThemeExplorerGrid : public TZynDSExplorerGrid {
  Q_OBJECT
 public:
  explicit TZynDSThemeExplorerGrid(QWidget* Owner = nullptr);
  ~TZynDSThemeExplorerGrid() override;

  void LoadFolder(const TBaseObjectSeq& SubFolders, const TBaseObjectSeq& Objects, ITheme_ptr Folder);
  // A row for the object (nil adds nothing); a folder counts among the sub-folders.
  void AddObject(IBaseObject_ptr Object);
  void AddDocument(std::unique_ptr<TUserTeacherDocument> Document);
  void AddDocumentFile(const QString& FileName, std::int32_t Index);
  // Removes an explorer row with what it stands for on the server (see the source).
  void DeleteRow(TCommonDSRow* Row);
  TCommonDSRow* FindDocumentRow(const QString& FileName);
  // The captions of all document rows, each followed by CR LF.
  void GetDocumentNamesText(QString& Text);
  // Folder rows (the first FolderCount) whose object has that ID get the caption Name.
  void RenameFolderRow(std::int32_t ID, const QString& Name);
  void SortRows();
  // Fetches a local copy and opens it with the desktop (under the hourglass).
  void OpenDocument(TZynDSDocumentData* Data);

  void ClearRows() override;

  ITheme_var Folder;
  int FolderCount = 0;
  TDSEvent<TCommonExplorerData*> OnRowRemoving;
  TDSEvent<TCommonExplorerData*> OnObjectAdded;
  // Focus entering and leaving the grid.
  TDSEvent<> OnEnter;
  TDSEvent<> OnExit;

 protected:
  void focusInEvent(QFocusEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;

 private:
  void AddDocumentData(std::unique_ptr<TZynDSDocumentData> Data);
  // False when the folder refused to let the object go.
  bool DeleteObjectOfRow(TZynDSExplorerData* Data);
};
