#pragma once

#include <QString>

class TBriefCaseTree;
class TZynContentBuffer;
class TfrmZynCommonContentExplorer;

// The briefcase side of the content buffer: what an explorer's tree and folder grid hand to it
// and take back from it.

// Puts the selection into Buffer, for a move (Cut) or a copy: the focused tree's selected folder
// (its source folder is the parent node's, none at the top), else the focused folder grid's
// current row (a server object or a document of the current folder). Nothing otherwise: the
// buffer keeps what it holds.
void CopyBriefCaseSelectionToBuffer(TZynContentBuffer* Buffer, TfrmZynCommonContentExplorer* Explorer,
                                    TBriefCaseTree* Tree, bool Cut);

// Pastes the buffer's item into the tree's current folder (a folder item with no folder selected:
// at the top). Taken names: for a folder the sibling nodes' texts, else TakenNamesText's lines or,
// without them, for an object the folder grid's names of its type. On success the grid or tree
// shows the result and the buffer is emptied; on failure the paste message shows and the buffer
// keeps its item.
void PasteBufferIntoBriefCaseFolder(TZynContentBuffer* Buffer, TBriefCaseTree* Tree,
                                    TfrmZynCommonContentExplorer* Explorer, const QString& TakenNamesText,
                                    bool IndexFlag);
