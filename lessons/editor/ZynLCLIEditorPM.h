#pragma once

#include <QMenu>
#include <QPointer>

class QAction;
class TZynLCLIEditor;
struct TZynSkinData;

// The item editor's popup menu over the frame positions of its containers: a hyperlink for the
// selected text and a formula at the caret. It opens only while the editor is editable and a
// container is selected; opening it brings its items up to date (UpdatePopupItems).
class TZynLCLIEditorPM : public QMenu {
  Q_OBJECT
 public:
  TZynLCLIEditorPM(TZynLCLIEditor* Editor, const TZynSkinData* Skin);
  ~TZynLCLIEditorPM() override;

  // Shows the menu at the screen point; whether it was shown.
  bool PopupAt(int X, int Y);

  QAction* miInsertHyperlink;
  QAction* miInsertFormula;
  const TZynSkinData* SkinData;
  QPointer<QWidget> MainForm;
  TZynLCLIEditor* Editor;
};
