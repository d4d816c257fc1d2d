#include "ZynLCLIEditorPM.h"

#include "ZynLCLIEditor.h"

#include <QAction>

TZynLCLIEditorPM::TZynLCLIEditorPM(TZynLCLIEditor* Editor, const TZynSkinData* Skin)
    : QMenu(Editor), SkinData(Skin), MainForm(Editor->window()), Editor(Editor) {
  setObjectName(QStringLiteral("ZynLCLIEditorPM"));
  miInsertHyperlink = addAction(QStringLiteral("Вставить гиперссылку"));
  miInsertFormula = addAction(QStringLiteral("Вставить формулу"));
  connect(miInsertHyperlink, &QAction::triggered, Editor, [Editor] { Editor->InsertHyperlinkClicked(); });
  connect(miInsertFormula, &QAction::triggered, Editor,
          [Editor] { Editor->InsertFormula(Editor->SelectedContainer()); });
  connect(this, &QMenu::aboutToShow, Editor, [Editor] { Editor->UpdatePopupItems(); });
}

TZynLCLIEditorPM::~TZynLCLIEditorPM() = default;

bool TZynLCLIEditorPM::PopupAt(int X, int Y) {
  if (!Editor || !Editor->Editable() || !Editor->SelectedContainer()) return false;
  popup(QPoint(X, Y));
  return true;
}
