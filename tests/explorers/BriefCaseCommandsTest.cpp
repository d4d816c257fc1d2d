// The folder commands of the content explorer against the development server: the enabled
// states over the selection and the buffer, deleting rows and folders with the question,
// renaming with the names taken, and the actions as the toolbar and keys reach them.
#include "BriefCaseCommandsTestSupport.h"

#include "RTZMMPictureButton.h"
#include "ZynFormControls.h"
#include "frmZynRenameDlg.h"

#include "ModalDialogs.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include <functional>

using namespace briefcase_demo;

namespace {

const char* const kWebLink = "{7C1E42A0-3B5D-4C8E-9F21-0A6B8D4E5F25}";  // «Дроби: тренажёр»

class BriefCaseCommandsTest : public TBriefCaseCommandsTest {
 protected:
  struct TStates {
    bool Delete, Rename, Copy, Cut, AddFolder, Paste, AddDocument;
    bool operator==(const TStates&) const = default;
  };
  TStates States() {
    return {explorer_->CanDelete(), explorer_->CanRename(),    explorer_->CanCopy(),       explorer_->CanCut(),
            explorer_->CanAddFolder(), explorer_->CanPaste(), explorer_->CanAddDocument()};
  }
  static std::string Text(const TStates& S) {
    std::string text;
    for (bool b : {S.Delete, S.Rename, S.Copy, S.Cut, S.AddFolder, S.Paste, S.AddDocument}) text += b ? '1' : '0';
    return text;
  }
};

TEST_F(BriefCaseCommandsTest, EnabledStatesFollowTheSelectionAndTheBuffer) {
  Build();
  if (HasFatalFailure()) return;
  // Put into the buffer: a lesson of «Дроби» (kind 1), the folder «Проценты» (2), a document of
  // «Уроки 5А» (3), the web link of «Уроки 5А» (4).
  const auto putLesson = [this] {
    ContentBuffer()->PutObject(explorer_.get(), Folder(kFractionsFolder), bmCopy,
                               Object("{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B06}"));
  };
  const auto putFolder = [this] {
    ContentBuffer()->PutObject(explorer_.get(), Folder(kLessons5A), bmCopy, Object(kPercent));
  };
  const auto putDocument = [this] {
    ContentBuffer()->PutDocument(explorer_.get(), Folder(kLessons5A), bmCopy, 0, "План урока.docx");
  };
  const auto putLink = [this] { ContentBuffer()->PutObject(explorer_.get(), Folder(kLessons5A), bmCopy, Object(kWebLink)); };
  const auto putFractionsLesson = [this] {
    ContentBuffer()->PutObject(explorer_.get(), Folder(kTests), bmCopy, Object(kFractions));
  };
  struct TCase {
    const char* Label;
    const char* Folder;
    const char* Row;  // nullptr: the tree has the focus; "": the grid, without a current row
    std::function<void()> Put;
    TStates Expected;  // delete, rename, copy, cut, new folder, paste, new document
  };
  const TCase cases[] = {
      {"tree, own folder, empty buffer", "Уроки 5А", nullptr, {}, {1, 1, 1, 1, 1, 0, 1}},
      {"tree, read-only folder", "Материалы к педсовету", nullptr, {}, {0, 0, 1, 0, 1, 0, 1}},
      {"grid without a current row", "Уроки 5А", "", {}, {0, 0, 0, 0, 1, 0, 1}},
      {"grid, a lesson row", "Уроки 5А", "Обыкновенные дроби", {}, {1, 1, 1, 1, 1, 0, 1}},
      {"grid, a document row", "Уроки 5А", "План урока", {}, {1, 1, 1, 1, 1, 0, 1}},
      {"grid, a row of the read-only folder", "Материалы к педсовету", "Части речи", {}, {0, 1, 1, 0, 1, 0, 1}},
      {"buffered object elsewhere", "Уроки 5А", nullptr, putLesson, {1, 1, 1, 1, 1, 1, 1}},
      {"buffered object already in the grid", "Уроки 5А", nullptr, putFractionsLesson, {1, 1, 1, 1, 1, 0, 1}},
      {"buffered object into its own folder", "Дроби", nullptr, putLesson, {1, 1, 1, 1, 1, 0, 1}},
      {"buffered folder elsewhere", "Контрольные работы", nullptr, putFolder, {1, 1, 1, 1, 1, 1, 1}},
      {"buffered folder into itself", "Проценты", nullptr, putFolder, {1, 1, 1, 1, 1, 0, 1}},
      {"buffered document elsewhere", "Проценты", nullptr, putDocument, {1, 1, 1, 1, 1, 1, 1}},
      {"buffered document into its own folder", "Уроки 5А", nullptr, putDocument, {1, 1, 1, 1, 1, 0, 1}},
      {"buffered link", "Проценты", nullptr, putLink, {1, 1, 1, 1, 1, 0, 1}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Label);
    ContentBuffer()->Clear();
    if (c.Put) c.Put();
    SelectFolder(QString::fromUtf8(c.Folder));
    if (c.Row) SelectRow(QString::fromUtf8(c.Row));
    const TStates states = States();
    EXPECT_EQ(Text(states), Text(c.Expected));
    // The actions and all seven buttons show the same.
    explorer_->UpdateCommandStates();
    EXPECT_EQ(explorer_->acPaste->isEnabled(), states.Paste);
    EXPECT_EQ(explorer_->btnPaste->isEnabled(), states.Paste);
    EXPECT_EQ(explorer_->btnDelete->isEnabled(), states.Delete);
    EXPECT_EQ(explorer_->btnAddDocument->isEnabled(), states.AddDocument);
    EXPECT_TRUE(explorer_->btnCreateTheme->isEnabled());
  }
}

TEST_F(BriefCaseCommandsTest, ActionsCarryTheirCaptionsKeysAndPopupPlaces) {
  Build();
  if (HasFatalFailure()) return;
  struct TCase {
    QAction* Action;
    const char* Caption;
    QKeySequence Keys;
    int PopupPlace;  // -1: not in the popup
  };
  const TCase cases[] = {
      {explorer_->acCut, "Вырезать", QKeySequence(Qt::CTRL | Qt::Key_X), 0},
      {explorer_->acCopy, "Копировать", QKeySequence(Qt::CTRL | Qt::Key_C), 1},
      {explorer_->acPaste, "Вставить", QKeySequence(Qt::CTRL | Qt::Key_V), 2},
      {explorer_->acDelete, "Удалить", QKeySequence(Qt::Key_Delete), 3},
      {explorer_->acRename, "Переименовать", QKeySequence(Qt::Key_F2), 4},
      {explorer_->acAddTheme, "Добавить папку", QKeySequence(Qt::Key_F7), 5},
      {explorer_->acAddDocument, "Новый документ", QKeySequence(Qt::CTRL | Qt::Key_D), -1},
  };
  const QList<QAction*> popup = explorer_->pmnuBActions->actions();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Caption);
    EXPECT_EQ(c.Action->text(), QString::fromUtf8(c.Caption));
    EXPECT_EQ(c.Action->toolTip(), c.Action->text());
    EXPECT_EQ(c.Action->shortcut(), c.Keys);
    EXPECT_EQ(c.Action->shortcutContext(), Qt::WidgetWithChildrenShortcut);
    EXPECT_EQ(popup.indexOf(c.Action), c.PopupPlace);
    if (c.PopupPlace >= 0) EXPECT_FALSE(c.Action->icon().isNull());
  }
  // The buttons keep the hints of their own.
  EXPECT_EQ(explorer_->btnCreateTheme->toolTip(), "Создать новую папку");
  EXPECT_EQ(explorer_->btnAddDocument->toolTip(), "Загрузить документ");

  // F7 within the explorer makes a folder under the selected one; an action whose test fails
  // does nothing (Del on the read-only folder).
  SelectFolder("Проценты");
  QTest::keyClick(Tree(), Qt::Key_F7);
  Tree()->EndEditing();
  ASSERT_EQ(Node("Проценты")->childCount(), 1);
  EXPECT_EQ(Node("Проценты")->child(0)->text(0), "Новая папка");
  SelectFolder("Материалы к педсовету");
  explorer_->acDelete->trigger();
  EXPECT_TRUE(messages_.isEmpty());
  EXPECT_FALSE(Folder(kCouncil)->GetIsDeleted());
}

TEST_F(BriefCaseCommandsTest, DeletingRowsMovesTheCurrentRowAndNoChangesNothing) {
  Build();
  if (HasFatalFailure()) return;
  SelectFolder("Уроки 5А");
  const QStringList before = Captions();
  const int documents = 3;
  const int first = before.indexOf("Оценки 5А");
  ASSERT_EQ(before.mid(first, documents), (QStringList{"Оценки 5А", "Памятка родителям", "План урока"}));

  // No: nothing changes.
  answer_ = 7;
  SelectRow("Памятка родителям");
  explorer_->DoDelete();
  EXPECT_EQ(messages_.last(), "Вы действительно хотите удалить объект \r\n \"Памятка родителям\"?");
  EXPECT_EQ(kinds_.last(), dkConfirmation);
  EXPECT_EQ(Captions(), before);
  EXPECT_EQ(TStringSeq_var(Folder(kLessons5A)->GetDocumentFileNames())->length(), 3u);

  // A middle row: the same index becomes current.
  answer_ = 6;
  explorer_->DoDelete();
  EXPECT_EQ(Captions().size(), before.size() - 1);
  EXPECT_EQ(CurrentIndex(), first + 1);
  EXPECT_EQ(TStringSeq_var(Folder(kLessons5A)->GetDocumentFileNames())->length(), 2u);

  // The final row: the new last row becomes current.
  SelectRow(Captions().last());
  const int last = Captions().size() - 1;
  explorer_->DoDelete();
  EXPECT_EQ(CurrentIndex(), last - 1);

  // The only row: none is current.
  SelectFolder("Проценты");
  ASSERT_TRUE(Captions().isEmpty());
  ContentBuffer()->PutObject(explorer_.get(), Folder(kFractionsFolder), bmCopy,
                             Object("{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B06}"));
  explorer_->DoPaste();
  ASSERT_EQ(Captions().size(), 1);
  SelectRow(Captions().first());
  explorer_->DoDelete();
  EXPECT_TRUE(Captions().isEmpty());
  EXPECT_EQ(Grid()->GetCurrentRow(), nullptr);

  // A folder row asks the folder question, and its tree node goes with it.
  SelectFolder("Уроки 5А");
  SelectRow("Проценты");
  explorer_->DoDelete();
  EXPECT_EQ(messages_.last(), "Вы действительно хотите удалить папку \r\n \"Проценты\"?");
  EXPECT_EQ(Node("Проценты"), nullptr);
  EXPECT_TRUE(Folder(kPercent)->GetIsDeleted());
}

TEST_F(BriefCaseCommandsTest, DeletingAFolderFromTheTreeAsksFirst) {
  Build();
  if (HasFatalFailure()) return;
  SelectFolder("Контрольные работы");
  answer_ = 7;
  explorer_->DoDelete();
  EXPECT_EQ(messages_.last(), "Вы действительно хотите удалить папку \r\n \"Контрольные работы\"?");
  EXPECT_FALSE(Folder(kTests)->GetIsDeleted());
  ASSERT_NE(Node("Контрольные работы"), nullptr);
  answer_ = 6;
  FocusTree();
  explorer_->DoDelete();
  EXPECT_TRUE(Folder(kTests)->GetIsDeleted());
  EXPECT_EQ(Node("Контрольные работы"), nullptr);
}

TEST_F(BriefCaseCommandsTest, RenamingALessonIsRefusedOnlyForALessonOfTheSameKind) {
  Build();
  if (HasFatalFailure()) return;
  // «Уроки 5А» gets a second plain lesson, «Сравнение дробей», beside «Обыкновенные дроби» and the
  // test work «Контрольная работа: дроби».
  SelectFolder("Уроки 5А");
  ContentBuffer()->PutObject(explorer_.get(), Folder(kFractionsFolder), bmCopy, Object(kCompare));
  explorer_->DoPaste();
  ASSERT_NE(RowOf("Сравнение дробей"), nullptr);

  // The same kind: the dialog refuses the name and stays open; Cancel leaves the row as it was.
  SelectRow("Сравнение дробей");
  bool stayed = false;
  WhenModal<TfrmZynRenameDlg>([&](TfrmZynRenameDlg* Dialog) {
    Dialog->edtName->setText(QStringLiteral("обыкновенные ДРОБИ"));
    Dialog->btnOK->click();
    stayed = Dialog->isVisible();
    Dialog->btnCancel->click();
  });
  explorer_->DoRename();
  EXPECT_TRUE(stayed);
  EXPECT_EQ(messages_.last(), "Объект с указанным именем уже существует.\r\nЗадайте другое имя.");
  EXPECT_NE(RowOf("Сравнение дробей"), nullptr);

  // The other kind: the test work may take the lesson's name, on the server too.
  SelectRow("Контрольная работа: дроби");
  WhenModal<TfrmZynRenameDlg>([](TfrmZynRenameDlg* Dialog) {
    Dialog->edtName->setText(QStringLiteral("Обыкновенные дроби"));
    Dialog->btnOK->click();
  });
  explorer_->DoRename();
  EXPECT_EQ(Captions().count("Обыкновенные дроби"), 2);
  EXPECT_STREQ(CORBA::String_var(AsLesson(Object(kTestWork))->GetName()).in(), "Обыкновенные дроби");
}

TEST_F(BriefCaseCommandsTest, RenamingAFolderRowRenamesItsNodeButNotToASiblingsName) {
  Build();
  if (HasFatalFailure()) return;
  SelectFolder("Уроки 5А");
  SelectRow("Проценты");
  WhenModal<TfrmZynRenameDlg>([](TfrmZynRenameDlg* Dialog) {
    Dialog->edtName->setText(QStringLiteral("Доли"));
    Dialog->btnOK->click();
  });
  explorer_->DoRename();
  EXPECT_NE(Node("Доли"), nullptr);
  EXPECT_NE(RowOf("Доли"), nullptr);
  EXPECT_EQ(NameOf(Folder(kPercent)), "Доли");

  // A sibling folder's name is among the taken names of the row.
  SelectRow("Доли");
  bool stayed = false;
  WhenModal<TfrmZynRenameDlg>([&](TfrmZynRenameDlg* Dialog) {
    Dialog->edtName->setText(QStringLiteral("Дроби"));
    Dialog->btnOK->click();
    stayed = Dialog->isVisible();
    Dialog->btnCancel->click();
  });
  explorer_->DoRename();
  EXPECT_TRUE(stayed);
  EXPECT_EQ(NameOf(Folder(kPercent)), "Доли");
}

}  // namespace
