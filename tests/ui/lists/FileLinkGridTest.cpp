// The file-link grids: which files are taken, their names and categories, renaming in place,
// the extra-parameters button, deleting rows and the column layout.
#include "ListsTestSupport.h"

#include "lists/ZynDSFileLinkGrid.h"

#include "grid/DSCellList.h"
#include "grid/DSGridInplaceEdit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FileLinkGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFormResources();
    ASSERT_TRUE(dir_.isValid());
  }
  // A file of that name in the test's folder; its path.
  QString Touch(const QString& Name) {
    const QString path = QDir(dir_.path()).filePath(Name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << Name.toStdString();
    file.write("x");
    return path;
  }
  template <class TGrid>
  std::unique_ptr<TGrid> Grid() {
    auto grid = MakeGrid<TGrid>();
    grid->SetBounds(0, 0, 600, 300);
    return grid;
  }
  static TZynDSFileLinkRow* RowAt(TCustomDSList& Grid, int Index) {
    auto* row = dynamic_cast<TZynDSFileLinkRow*>(Grid.GetRow(Index));
    if (row) row->CellList();
    return row;
  }
  QTemporaryDir dir_;
};

TEST_F(FileLinkGridTest, EachExistingPathIsTakenOnceComparedWithItsLetterCase) {
  auto grid = Grid<TZynDSFileLinkGrid>();
  ASSERT_EQ(grid->GetRowCount(), 1) << "the header";
  EXPECT_EQ(grid->LastFixedTopRow, 0);
  EXPECT_EQ(grid->GetFileLink(0), nullptr) << "the header holds no file";

  const QString lower = Touch("карта.jpg");
  const QString upper = Touch("КАРТА.jpg");
  grid->AddFiles({lower, lower, upper, QDir(dir_.path()).filePath("нет такого.jpg"), dir_.path(), QString()});
  ASSERT_EQ(grid->GetRowCount(), 3);
  ASSERT_NE(grid->GetFileLink(1), nullptr);
  EXPECT_EQ(grid->GetFileLink(1)->Path, lower);
  EXPECT_EQ(grid->GetFileLink(2)->Path, upper);
  EXPECT_EQ(grid->GetFileLink(3), nullptr);
  EXPECT_EQ(grid->RowData.size(), 2u);
}

TEST_F(FileLinkGridTest, NamesAndCategoriesOfTheFilesToUpload) {
  struct TCase {
    const char* file;
    const char* name;
    int category;
  };
  const TCase cases[] = {
      {"Урок 'первый'.doc", "Урок первый", 5},  // apostrophes and extension go
      {"фото.v1.JPG", "фото.v1", 1},            // only the last extension, any case
      {"ролик.avi", "ролик", 2},
      {"звук.wav", "звук", 3},
      {"модель.swf", "модель", 4},
      {"данные.xyz", "данные", 0},  // unknown: an information object all the same
      {"без_расширения", "без_расширения", 0},
  };
  auto grid = Grid<TZynDSBriefCaseFileGrid>();
  for (const TCase& c : cases) grid->AddFile(Touch(QString::fromUtf8(c.file)));
  TRDCBriefCaseFiles files;
  grid->GetFiles(files);
  ASSERT_EQ(files.size(), std::size(cases));
  for (std::size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(cases[i].file);
    EXPECT_EQ(files[i]->LinkName, QString::fromUtf8(cases[i].name));
    EXPECT_EQ(files[i]->Category, cases[i].category);
    EXPECT_EQ(files[i]->AsInfoObject, cases[i].category != 5);
    EXPECT_FALSE(files[i]->Interactive);
    EXPECT_EQ(files[i]->Description, files[i]->LinkName);
    EXPECT_EQ(files[i]->Keywords, files[i]->LinkName);
  }
}

// A document keeps its name and has no extra parameters; an unknown file is renamed in place,
// without apostrophes, its description and key words staying as they were.
TEST_F(FileLinkGridTest, OnlyInformationObjectsAreRenamedAndGetExtraParameters) {
  auto grid = Grid<TZynDSBriefCaseFileGrid>();
  std::vector<TRDCBriefCaseFile*> clicked;
  grid->OnDopInfoClick = [&](TZynDSBriefCaseFileGrid* Sender, TRDCBriefCaseFile* File) {
    EXPECT_EQ(Sender, grid.get());
    clicked.push_back(File);
  };
  grid->AddFiles({Touch("План.doc"), Touch("данные.xyz")});
  grid->Resize();
  TZynDSFileLinkRow* document = RowAt(*grid, 1);
  TZynDSFileLinkRow* unknown = RowAt(*grid, 2);
  ASSERT_TRUE(document && unknown);

  auto* documentName = dynamic_cast<TEditableTextDSCell*>(document->LinkNameCell);
  grid->SetCurrentRow(document);
  grid->SetCurrentCell(documentName);
  EXPECT_FALSE(grid->CanEditCell(documentName));
  EXPECT_EQ(grid->InplaceEditor->Cell, nullptr) << "no editor over a document's name";

  auto* unknownName = dynamic_cast<TEditableTextDSCell*>(unknown->LinkNameCell);
  EXPECT_FALSE(grid->CanEditCell(dynamic_cast<TEditableTextDSCell*>(unknown->FileNameCell)));
  grid->SetCurrentRow(unknown);
  grid->SetCurrentCell(unknownName);
  ASSERT_EQ(grid->InplaceEditor->Cell, unknownName);
  EXPECT_EQ(grid->InplaceEditor->text(), QStringLiteral("данные"));
  EXPECT_EQ(grid->InplaceEditor->maxLength(), 32767) << "no limit in the upload grid";
  grid->InplaceEditor->setText(QStringLiteral("Табли'ца 'роста' учеников пятых классов"));
  grid->InplaceEditor->ApplyText();
  auto* file = dynamic_cast<TRDCBriefCaseFile*>(unknown->Data);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->LinkName, QStringLiteral("Таблица роста учеников пятых классов"));
  EXPECT_EQ(unknownName->Text, file->LinkName);
  EXPECT_EQ(grid->InplaceEditor->text(), file->LinkName);
  EXPECT_EQ(file->Description, QStringLiteral("данные"));
  EXPECT_EQ(file->Keywords, QStringLiteral("данные"));

  // The button: pressed and released inside its picture.
  for (TZynDSFileLinkRow* row : {document, unknown}) {
    auto* button = dynamic_cast<TZynDSBCDopInfoCell*>(row->ButtonCell);
    ASSERT_NE(button, nullptr);
    TDSRect picture;
    button->GetPictureRect(button->GetPicture(), picture);
    const int x = (picture.Left + picture.Right) / 2, y = (picture.Top + picture.Bottom) / 2;
    button->MouseDown(mbLeft, ssLeft, x, y);
    button->MouseUp(mbLeft, 0, x, y);
  }
  EXPECT_FALSE(dynamic_cast<TZynDSBCDopInfoCell*>(document->ButtonCell)->Enabled);
  EXPECT_EQ(dynamic_cast<TZynDSBCDopInfoCell*>(document->ButtonCell)->GetPicture(), &grid->GlyphDisabled);
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ(clicked[0], file);
}

TEST_F(FileLinkGridTest, ThePlainGridRenamesUpToTwentyCharacters) {
  auto grid = Grid<TZynDSFileLinkGrid>();
  grid->AddFile(Touch("Карта.jpg"));
  TZynDSFileLinkRow* row = RowAt(*grid, 1);
  ASSERT_NE(row, nullptr);
  auto* name = dynamic_cast<TEditableTextDSCell*>(row->LinkNameCell);
  grid->SetCurrentRow(row);
  grid->SetCurrentCell(name);
  ASSERT_EQ(grid->InplaceEditor->Cell, name);
  EXPECT_EQ(grid->InplaceEditor->maxLength(), 20);
  TDSRect nameRect, editor;
  dynamic_cast<TZynFileLinkCell*>(name)->GetNameRect(nameRect);
  name->GetEditorRect(QFont(), editor);
  EXPECT_EQ(editor.Top - nameRect.Top, (row->Height() - 21) / 2 + 4);
  EXPECT_EQ(editor.Right, name->Bounds().Right - 3 - 10);
}

TEST_F(FileLinkGridTest, DeletingTakesTheCurrentFileAndNeverTheHeader) {
  auto grid = Grid<TZynDSBriefCaseFileGrid>();
  const QString a = Touch("a.jpg"), b = Touch("b.doc"), c = Touch("c.swf");
  grid->AddFiles({a, b, c});
  grid->DeleteCurrentRow();
  EXPECT_EQ(grid->GetRowCount(), 4) << "no current row";
  grid->CurrentRow = grid->GetRow(0);
  grid->DeleteCurrentRow();
  EXPECT_EQ(grid->GetRowCount(), 4) << "the header stays";
  grid->CurrentRow = nullptr;

  grid->SetCurrentRow(grid->GetRow(2));
  grid->DeleteCurrentRow();
  TRDCBriefCaseFiles files;
  grid->GetFiles(files);
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0]->Path, a);
  EXPECT_EQ(files[1]->Path, c);
  EXPECT_EQ(grid->GetRowCount(), 3);
  EXPECT_EQ(grid->CurrentRow, nullptr);
  grid->AddFile(b);
  EXPECT_EQ(grid->GetRowCount(), 4) << "a deleted path may come again";
}

TEST_F(FileLinkGridTest, ColumnsOfTheRowsAndHeaders) {
  auto plain = Grid<TZynDSFileLinkGrid>();
  plain->AddFile(Touch("a.jpg"));
  plain->Resize();
  auto upload = Grid<TZynDSBriefCaseFileGrid>();
  upload->AddFile(Touch("b.jpg"));
  upload->Resize();

  const auto edges = [](TCommonDSGraphic* Cell) { return std::pair(Cell->Bounds().Left, Cell->Bounds().Right); };
  {
    TZynDSFileLinkRow* row = RowAt(*plain, 1);
    const int r = row->Bounds().Right;
    EXPECT_EQ(edges(row->FileNameCell), std::pair(row->Bounds().Left, r - 150));
    EXPECT_EQ(edges(row->LinkNameCell), std::pair(r - 149, r));
    TDSCellList* header = plain->GetRow(0)->CellList();
    ASSERT_EQ(header->GetCount(), 2);
    EXPECT_EQ(header->GetCell(0)->Bounds().Left, 0);
    EXPECT_EQ(header->GetCell(0)->Bounds().Top, 0);
    EXPECT_EQ(edges(header->GetCell(1)), std::pair(r - 150, r));
    EXPECT_EQ(plain->GetRow(0)->Height(), 28);
  }
  {
    TZynDSFileLinkRow* row = RowAt(*upload, 1);
    const TDSRect b = row->Bounds();
    const int r = b.Right - 1;
    EXPECT_EQ(row->FileNameCell->Bounds(), (TDSRect{b.Left + 1, b.Top + 1, r - 250, b.Bottom}));
    EXPECT_EQ(edges(row->LinkNameCell), std::pair(r - 249, r - 115));
    EXPECT_EQ(edges(row->ButtonCell), std::pair(r - 114, r));
    TDSCellList* header = upload->GetRow(0)->CellList();
    ASSERT_EQ(header->GetCount(), 3);
    EXPECT_EQ(dynamic_cast<TTextDSCell*>(header->GetCell(2))->Text, QStringLiteral("Доп. параметры"));
    EXPECT_EQ(edges(header->GetCell(1)), std::pair(r - 250, r - 115));
    EXPECT_EQ(edges(header->GetCell(2)), std::pair(r - 115, r));
  }
  EXPECT_EQ(upload->GetBorderRect(), (TDSRect{0, 0, 600 - upload->GetVertScrollBarWidth() - 4, 300}));
}

}  // namespace
