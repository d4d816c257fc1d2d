#include "ZynBriefCaseUtils.h"

#include "ZynBCTreeView.h"
#include "ZynContentBuffer.h"
#include "ZynDSThemeExplorerGrid.h"

#include "ZynMessageDialog.h"
#include "files/ZynTeacherDocuments.h"

#include <QStringList>

#include <cstdint>

namespace {

TCommonExplorerData* CurrentData(TZynDSThemeExplorerGrid* Grid) {
  auto* row = Grid ? dynamic_cast<TCommonExplorerRow*>(Grid->GetCurrentRow()) : nullptr;
  return row ? row->Data : nullptr;
}

}  // namespace

void CopyBriefCaseSelectionToBuffer(TZynContentBuffer* Buffer, TfrmZynCommonContentExplorer* Explorer,
                                    TBriefCaseTree* Tree, bool Cut) {
  if (!Buffer || !Tree || !Tree->Source) return;
  TThemeSource* source = Tree->Source;
  const std::uint8_t mode = Cut ? bmMove : bmCopy;
  QTreeWidgetItem* node = Tree->currentItem();
  if (node && Tree->hasFocus()) {
    ITheme_var folder, parent;
    source->GetNodeTheme(node, folder);
    if (node->parent()) source->GetNodeTheme(node->parent(), parent);
    Buffer->PutObject(Explorer, parent.in(), mode, folder.in());
    return;
  }
  TZynDSThemeExplorerGrid* grid = Tree->FolderGrid;
  TCommonExplorerData* data = CurrentData(grid);
  if (!data || !grid->hasFocus()) return;
  ITheme_var folder;
  source->GetSelectedTheme(folder);
  if (auto* document = dynamic_cast<TZynDSDocumentData*>(data)) {
    if (document->Document)
      Buffer->PutDocument(Explorer, folder.in(), mode, document->Document->Index, document->FileName());
  } else if (auto* object = dynamic_cast<TZynDSExplorerData*>(data)) {
    IBaseObject_var value;
    if (object->GetObject(value)) Buffer->PutObject(Explorer, folder.in(), mode, value.in());
  }
}

void PasteBufferIntoBriefCaseFolder(TZynContentBuffer* Buffer, TBriefCaseTree* Tree,
                                    TfrmZynCommonContentExplorer* Explorer, const QString& TakenNamesText,
                                    bool IndexFlag) {
  if (!Buffer || !Tree || !Tree->Source || !Buffer->Item()) return;
  TThemeSource* source = Tree->Source;
  TZynDSThemeExplorerGrid* grid = Tree->FolderGrid;
  TZynBufferObject* item = Buffer->Item();
  auto* object = dynamic_cast<TZynBOBufferObject*>(item);
  ITheme_var target;
  source->GetSelectedTheme(target);
  QTreeWidgetItem* selected = CORBA::is_nil(target) ? nullptr : Tree->currentItem();

  QStringList taken;
  bool hasTaken = false;
  const int kind = item->GetKind();
  if (kind == bkFolder) {
    hasTaken = true;
    const int count = selected ? selected->childCount() : Tree->topLevelItemCount();
    for (int i = 0; i < count; ++i) taken.append((selected ? selected->child(i) : Tree->topLevelItem(i))->text(0));
  } else if (!TakenNamesText.isEmpty()) {
    hasTaken = true;
    taken = TakenNamesText.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  } else if (kind == bkObject && grid && object) {
    hasTaken = true;
    grid->GetNamesOfType(object->Object.in(), taken);
  }

  const bool moving = Buffer->Mode() == bmMove;
  if (!Buffer->Paste(target.in(), source->GetFolderTypeCode(), IndexFlag, Explorer, hasTaken ? &taken : nullptr)) {
    ShowMessageDialog(TZynContentBuffer::PasteFailedText, dkError, TZynMsgDlgButtons{mbOK});
    return;
  }
  switch (kind) {
    case bkObject:
    case bkLink:
      if (grid && object) grid->AddObject(object->ResultObject.in());
      break;
    case bkFolder: {
      auto* folder = static_cast<TZynThemeBufferObject*>(item);
      // A moved folder's old node goes before its new one comes.
      if (moving) {
        if (QTreeWidgetItem* old = source->FindNodeByID(folder->ObjectID)) Tree->DeleteNode(old);
      }
      source->AddFolderNode(selected, folder->NewFolder.in());
      if (selected && grid && !CORBA::is_nil(folder->NewFolder)) grid->AddObject(folder->NewFolder.in());
      break;
    }
    case bkDocument:
      if (grid) {
        auto* document = static_cast<TZynDocumentBufferObject*>(item);
        grid->AddDocumentFile(document->ResultFileName, document->NewIndex);
      }
      break;
    default:
      break;
  }
  Buffer->Clear();
}
