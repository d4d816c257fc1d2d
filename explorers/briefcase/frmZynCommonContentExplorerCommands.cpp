// The folder commands of the content explorer: cut, copy, paste, delete, rename, new folder and
// new document, each a test (Can...) and a step (Do...).
#include "frmZynCommonContentExplorer.h"

#include "ZynBCTreeView.h"
#include "ZynBriefCaseUpload.h"
#include "ZynBriefCaseUtils.h"
#include "ZynContentBuffer.h"
#include "ZynDSThemeExplorerGrid.h"
#include "dmBriefCaseData.h"

#include "ActionLinkedList.h"
#include "RTZMMPictureButton.h"
#include "ZynMessageDialog.h"
#include "ZynModules.h"
#include "frmZynRenameDlg.h"
#include "grid/DSRowList.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <algorithm>
#include <utility>

namespace {

class THourGlass {
 public:
  THourGlass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~THourGlass() { QApplication::restoreOverrideCursor(); }
  THourGlass(const THourGlass&) = delete;
  THourGlass& operator=(const THourGlass&) = delete;
};

bool Confirmed(const QString& Question, const QString& Name) {
  return ShowMessageDialog(QString(Question).replace(QStringLiteral("%s"), Name), dkConfirmation,
                           TZynMsgDlgButtons{mbYes, mbNo}) == 6;
}

bool IsFolderRow(TCommonExplorerData* Data) {
  auto* data = dynamic_cast<TZynDSExplorerData*>(Data);
  return data && data->ObjectType == 7;
}

}  // namespace

// Selection --------------------------------------------------------------------------------

bool TfrmZynCommonContentExplorer::TreeFocused() const { return tree_ && tree_->currentItem() && tree_->hasFocus(); }

TCommonExplorerData* TfrmZynCommonContentExplorer::CurrentRowData() const {
  auto* row = folderGrid_ ? dynamic_cast<TCommonExplorerRow*>(folderGrid_->GetCurrentRow()) : nullptr;
  return row ? row->Data : nullptr;
}

// Tests ------------------------------------------------------------------------------------

bool TfrmZynCommonContentExplorer::CanDelete() {
  if (TreeFocused()) return CanChangeFolder();
  TCommonExplorerData* data = CurrentRowData();
  // Nothing leaves a folder the user may not change.
  return data && data->CanDelete() && CanChangeFolder();
}

bool TfrmZynCommonContentExplorer::CanRename() {
  if (TreeFocused()) return CanChangeFolder();
  TCommonExplorerData* data = CurrentRowData();
  return data && data->CanRename();
}

bool TfrmZynCommonContentExplorer::CanCopy() { return TreeFocused() || CurrentRowData(); }

bool TfrmZynCommonContentExplorer::CanAddDocument() {
  ITheme_var folder;
  return themeSource_ && themeSource_->GetSelectedTheme(folder);
}

bool TfrmZynCommonContentExplorer::CanPaste() {
  TZynContentBuffer* buffer = ContentBuffer();
  if (!buffer || !themeSource_) return false;
  ITheme_var folder;
  themeSource_->GetSelectedTheme(folder);
  try {
    if (!buffer->CanPasteTo(folder.in())) return false;
  } catch (const CORBA::Exception&) {
    return false;
  }
  TZynBufferObject* item = buffer->Item();
  switch (item->GetKind()) {
    case bkLink:
      return false;
    case bkDocument:
      return true;
    default: {
      auto* object = dynamic_cast<TZynBOBufferObject*>(item);
      return !folderGrid_ || !object || !folderGrid_->GetDataByObjectID(object->ObjectID);
    }
  }
}

// Enabled states ---------------------------------------------------------------------------

void TfrmZynCommonContentExplorer::UpdateCommandStates() {
  acDelete->setEnabled(CanDelete());
  acRename->setEnabled(CanRename());
  acCopy->setEnabled(CanCopy());
  acCut->setEnabled(CanCut());
  acAddTheme->setEnabled(CanAddFolder());
  acPaste->setEnabled(CanPaste());
  acAddDocument->setEnabled(CanAddDocument());
  // Every button follows its action, the new-document button too.
  const std::pair<TRTZMMPictureButton*, QAction*> pairs[] = {
      {btnCut, acCut},       {btnCopy, acCopy},         {btnPaste, acPaste},          {btnDelete, acDelete},
      {btnRename, acRename}, {btnCreateTheme, acAddTheme}, {btnAddDocument, acAddDocument}};
  for (const auto& [button, action] : pairs) button->setEnabled(action->isEnabled());
}

void TfrmZynCommonContentExplorer::SetupPopupMenu() {
  // Order and pictures of the popup: cut, copy, paste, delete, rename, new folder.
  const std::pair<QAction*, int> items[] = {{pmiCut, 1},    {pmiCopy, 2},   {pmiPaste, 0},
                                            {pmiDelete, 5}, {pmiRename, 3}, {pmiCreateTheme, 4}};
  pmnuBActions->clear();
  const TDSImageList& pictures = BriefCaseData().ilPopupItems;
  for (const auto& [item, index] : items) {
    const QImage picture = pictures.GetImage(index);
    if (!picture.isNull()) item->setIcon(QIcon(QPixmap::fromImage(picture)));
    pmnuBActions->addAction(item);
  }
}

// Handlers ---------------------------------------------------------------------------------

void TfrmZynCommonContentExplorer::acCutExecute() {
  if (CanCut()) DoCut();
}
void TfrmZynCommonContentExplorer::acCopyExecute() {
  if (CanCopy()) DoCopy();
}
void TfrmZynCommonContentExplorer::acPasteExecute() {
  if (CanPaste()) DoPaste();
}
void TfrmZynCommonContentExplorer::acDeleteExecute() {
  if (CanDelete()) DoDelete();
}
void TfrmZynCommonContentExplorer::acAddThemeExecute() {
  if (CanAddFolder()) DoAddFolder();
}
void TfrmZynCommonContentExplorer::acAddDocumentExecute() {
  if (CanAddDocument()) DoAddDocument();
}
void TfrmZynCommonContentExplorer::acRenameExecute() {
  if (CanRename()) DoRename();
}
void TfrmZynCommonContentExplorer::btnAddDocumentMMMouseClick() { acAddDocument->trigger(); }

// Steps ------------------------------------------------------------------------------------

void TfrmZynCommonContentExplorer::DoCut() {
  CopyBriefCaseSelectionToBuffer(ContentBuffer(), this, tree_, true);
  UpdateCommandStates();
}

void TfrmZynCommonContentExplorer::DoCopy() {
  CopyBriefCaseSelectionToBuffer(ContentBuffer(), this, tree_, false);
  UpdateCommandStates();
}

void TfrmZynCommonContentExplorer::DoPaste() {
  PasteBufferIntoBriefCaseFolder(ContentBuffer(), tree_, this, QString(), GetUpdateSearchIndex());
  UpdateCommandStates();
}

void TfrmZynCommonContentExplorer::DoDelete() {
  if (TreeFocused())
    DeleteFolder();
  else
    DeleteObject();
}

void TfrmZynCommonContentExplorer::DeleteFolder() {
  if (!TreeFocused() || !CanChangeFolder() || !themeSource_) return;
  QTreeWidgetItem* node = tree_->currentItem();
  if (!Confirmed(QString::fromUtf8(DeleteFolderQuestion), node->text(0))) return;
  ITheme_var folder;
  GetCurrentFolder(folder);
  BeforeDeleteFolder(folder.in());
  QCoreApplication::processEvents();
  struct TRestore {
    TfrmZynCommonContentExplorer* self;
    THourGlass hourGlass;
    ~TRestore() { self->UpdateCommandStates(); }
  } restore{this, {}};
  try {
    themeSource_->DeleteFolder(node);
  } catch (const CORBA::Exception&) {
    // The source shows nothing: the folder stays.
  }
}

void TfrmZynCommonContentExplorer::DeleteObject() {
  TCommonExplorerData* data = CurrentRowData();
  if (!data || !data->CanDelete() || !folderGrid_) return;
  const bool folderRow = IsFolderRow(data);
  if (!Confirmed(QString::fromUtf8(folderRow ? DeleteFolderQuestion : DeleteObjectQuestion), data->Caption)) return;
  QCoreApplication::processEvents();
  THourGlass hourGlass;
  TCommonDSRow* row = folderGrid_->GetCurrentRow();
  const int index = folderGrid_->Rows->IndexOf(row);
  const std::int32_t folderID = folderRow ? static_cast<TZynDSExplorerData*>(data)->GetObjectID() : -1;
  const int before = folderGrid_->GetRowCount();
  try {
    folderGrid_->DeleteRow(row);
  } catch (const CORBA::Exception&) {
    return;
  }
  // A refused deletion keeps its row and its tree node.
  if (folderGrid_->GetRowCount() == before) return;
  if (folderRow && themeSource_) {
    if (QTreeWidgetItem* node = themeSource_->FindNodeByID(folderID)) tree_->DeleteNode(node);
  }
  const int count = folderGrid_->GetRowCount();
  if (count > 0) folderGrid_->SetCurrentRow(folderGrid_->GetRow(std::min(index, count - 1)));
}

void TfrmZynCommonContentExplorer::DoRename() {
  if (TreeFocused())
    RenameFolder();
  else
    RenameObject();
}

void TfrmZynCommonContentExplorer::RenameFolder() {
  if (!tree_ || !tree_->currentItem() || !themeSource_) return;
  QTreeWidgetItem* node = tree_->currentItem();
  QString name = node->text(0);
  if (!ShowRenameDialog(name, QString())) return;
  QCoreApplication::processEvents();
  if (themeSource_->RenameFolder(node, name) && folderGrid_)
    folderGrid_->RenameFolderRow(themeSource_->GetNodeID(node), node->text(0));
}

void TfrmZynCommonContentExplorer::RenameObject() {
  TCommonExplorerData* data = CurrentRowData();
  if (!data || !folderGrid_) return;
  QString taken;
  if (auto* object = dynamic_cast<TZynDSExplorerData*>(data)) {
    IBaseObject_var value;
    if (object->GetObject(value)) folderGrid_->GetNamesOfTypeText(value.in(), taken);
  } else if (dynamic_cast<TZynDSDocumentData*>(data)) {
    folderGrid_->GetDocumentNamesText(taken);
  }
  QString name = data->Caption;
  if (!ShowRenameDialog(name, taken)) return;
  QCoreApplication::processEvents();
  THourGlass hourGlass;
  if (IsFolderRow(data)) {
    QTreeWidgetItem* node = themeSource_ ? themeSource_->FindNodeByID(static_cast<TZynDSExplorerData*>(data)->GetObjectID()) : nullptr;
    if (!node || !themeSource_->RenameFolder(node, name)) return;
    data->SetCaption(node->text(0));
  } else {
    data->SetCaption(name);
  }
  if (OnObjectRenamed) {
    IBaseObject_var object;
    if (auto* explorer = dynamic_cast<TZynDSExplorerData*>(data)) explorer->GetObject(object);
    OnObjectRenamed(object.in(), data);
  }
}

void TfrmZynCommonContentExplorer::DoAddFolder() {
  if (!themeSource_ || !tree_) return;
  THourGlass hourGlass;
  themeSource_->AddFolder(tree_->currentItem(), QString());
}

void TfrmZynCommonContentExplorer::DoAddDocument() { UploadFilesToBriefCaseFolder(tree_); }
