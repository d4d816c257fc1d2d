#pragma once

// Choosing a projector: the running sessions the server's user manager reports, one of which
// the user picks; a busy one is refused with a message and the dialog stays open.

#include "fmZynCommonDLGWindowWithImageMini.h"
#include "lists/CustomDSList.h"
#include "lists/CustomDSListRow.h"

#include <Varnel.hh>

#include <cstdint>
#include <memory>

// Row data of one active session; its name is the session's display text (empty without one).
class TZynRDSActiveUser : public TCustomRowData {
 public:
  explicit TZynRDSActiveUser(IActiveUser_ptr Session);

  void GetName(QString& Result) override;
  using TCustomRowData::GetName;

  IActiveUser_var Session;
};

// A list row with an indent cell, no number and no delete cell; selected rows take the list's
// selection colour.
class TZynDSActiveUserListRow : public TCustomDSListRow {
 public:
  using TCustomDSListRow::TCustomDSListRow;

  bool HasDeleteCell() override { return false; }
  bool HasIndentCell() override { return true; }
  bool HasNumberCell() override { return false; }
  std::uint32_t GetRowColor() override;
};

// The active sessions in the server's order, read once per refresh.
class TZynDSProjectorList : public TCustomDSList {
  Q_OBJECT
 public:
  using TCustomDSList::TCustomDSList;

  void LoadData() override;
  std::unique_ptr<TCommonDSRow> CreateRow(std::unique_ptr<TCustomRowData> Data) override;

  // The session of the current row; false (Session nil) when there is none.
  bool GetSelectedSession(IActiveUser_var& Session) const;

  // The colour of a selected row (0xBBGGRR).
  std::uint32_t SelectedColor = 0x959595;
};

class TfrmProjectorDlg : public TfmZynCommonDLGWindowWithImageMini {
  Q_OBJECT
 public:
  explicit TfrmProjectorDlg(QWidget* Owner = nullptr);

  // OK closes the dialog only through its handler.
  int GetOKResult() const override { return 0; }
  void LoadSideOverlay(QImage& Bitmap) override;

  // The session of the list's current row; false (Session nil) when there is none.
  bool GetSelectedSession(IActiveUser_var& Session) const;
  // OK is enabled exactly when a session is selected.
  void UpdateOKButton();
  // OK: a busy session is refused with a message naming it and the dialog stays; a free one
  // ends the dialog with result 1.
  void CheckProjectorFree();

  QWidget* pnlList;
  TZynDSProjectorList* List = nullptr;

 protected:
  void FormCreate() override;
  void pnlContainerResize() override;

 private:
  std::unique_ptr<TZynDSProjectorList> list_;
};

// Shows the dialog modally; true with the chosen session, false with Session nil otherwise.
bool ExecuteProjectorDialog(IActiveUser_var& Session);

// The text shown for a busy projector.
QString ProjectorBusyText(const QString& Name);
