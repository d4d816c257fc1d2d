#pragma once

#include "lists/CustomDSList.h"
#include "lists/CustomDSListCells.h"
#include "lists/CustomDSListRow.h"

#include "notify/ZynAUNProviders.h"

#include <Varnel.hh>

#include <QString>

#include <cstdint>
#include <memory>

class TNotify;
class TZynDSTeacherGroupList;
struct TClientNotifyInfo;

// One class group of a teacher. Its name is the class name alone without a group, else class,
// discipline and group names joined by blanks.
class TRDCTeacherGroup : public TCustomRowData {
 public:
  explicit TRDCTeacherGroup(const TClassGroupEx& Item);

  std::int32_t GetClassID();
  std::int32_t GetGroupID();
  std::int32_t GetDisciplineID();
  void SetClassName(const QString& Value);
  void SetGroupName(const QString& Value);
  void SetDisciplineName(const QString& Value);

  IClass_var Class;
  IGroup_var Group;
  IDiscipline_var Discipline;
  QString ClassName, GroupName, DisciplineName;

 private:
  void UpdateName();
  std::int32_t classID_ = -1, groupID_ = -1, disciplineID_ = -1;
};

// The name in black regular type.
class TZynDSTeacherGroupListNameCell : public TCustomDSListNameCellBlackText {
 public:
  using TCustomDSListNameCellBlackText::TCustomDSListNameCellBlackText;
};

// A row of 16 pixels: an indent of 8 and the name.
class TZynDSTeacherGroupListRow : public TCustomDSListRow {
 public:
  using TCustomDSListRow::TCustomDSListRow;
  bool HasDeleteCell() override { return false; }
  bool HasIndentCell() override { return true; }
  bool HasNumberCell() override { return false; }
  int GetIndentWidth() override { return 8; }
  std::unique_ptr<TCommonDSCell> CreateNameCell() override;
  void UpdateHeight() override { SetHeight(16); }
};

// Reloads the list when a student of the teacher's classes connects or leaves.
class TZynAUNProviderForTGP : public TZynUserConnectionHandler {
 public:
  explicit TZynAUNProviderForTGP(TZynDSTeacherGroupList* List) : List(List) {}
  void UserConnected(IActiveUser_ptr Session) override;
  void UserDisconnected(IActiveUser_ptr Session) override;

  TZynDSTeacherGroupList* List;

 private:
  void SessionChanged(IActiveUser_ptr Session);
};

// The class groups the server assigns to a teacher, kept current by change notifications and
// by the sessions of the teacher's students. Made with MakeGrid.
class TZynDSTeacherGroupList : public TCustomDSList {
  Q_OBJECT
 public:
  explicit TZynDSTeacherGroupList(QWidget* Owner = nullptr);
  ~TZynDSTeacherGroupList() override;

  // Clears the rows and keeps the teacher; the caller then calls RefreshList.
  void SetTeacher(IUserTeacher_ptr Teacher);
  void LoadData() override;
  std::unique_ptr<TCommonDSRow> CreateRow(std::unique_ptr<TCustomRowData> Data) override;
  virtual void HandleNotification(const TClientNotifyInfo& Info);
  // ClearRows and RefreshList.
  void Reload();
  // Whether one of the rows is of that class (the classes the teacher's class groups name).
  bool HasClass(std::int32_t ClassID);
  TRDCTeacherGroup* GroupOfRow(int Index);

  IUserTeacher_var Teacher;
  std::int32_t TeacherID = 0;
  std::unique_ptr<TNotify> Notify;
  std::unique_ptr<TZynAUNProviderForTGP> SessionProvider;

 private:
  void AssignmentChanged(const TClientNotifyInfo& Info);
  void MembershipChanged(const TClientNotifyInfo& Info);
  void NameChanged(const TClientNotifyInfo& Info);
};

// The class-group list as a small window under an explorer row's conduct-lesson cell: shown
// without taking activation or focus, clamped to the screen, closed by a pick.
class TZynDSTeacherGroupPopup : public TZynDSTeacherGroupList {
  Q_OBJECT
 public:
  explicit TZynDSTeacherGroupPopup(QWidget* Owner = nullptr);

  // Nothing while shown; else clamped to the screen, moved, shown without activation and without
  // a current row.
  void ShowAt(int X, int Y);
  void Hide();
  // The current row's class and group; both nil without a current row.
  void GetSelectedClassGroup(TClassGroup& ClassGroup);
  void SetCurrentRow(TCommonDSRow* Row) override;
  void Refresh() override;
  void HandleNotification(const TClientNotifyInfo& Info) override;
  // max(128, the widest name + 16).
  void FitWidth();

  bool AutoSize = false;
  bool Showing = false;
};
