// The document upload against the development server: documents, information objects with their
// viewer types and subtypes, names, the bytes on the server, the dialogs, and what fails.
#include "BriefCaseTestSupport.h"

#include "ZynBriefCaseUpload.h"
#include "fmAddFilesToBriefCase.h"
#include "fmDopInfoFileLink.h"

#include "lists/ZynDSFileLinkGrid.h"

#include "ModalDialogs.h"
#include "ZynFormControls.h"
#include "files/ZynServerFiles.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using namespace briefcase_demo;

class BriefCaseUploadTest : public TBriefCaseSessionTest {
 protected:
  void TearDown() override {
    ReleaseUploadCaches();
    TBriefCaseSessionTest::TearDown();
  }
  // teacher1's tree with «Уроки 5А» selected.
  void BuildSelected() {
    Build();
    if (HasFatalFailure()) return;
    QTreeWidgetItem* node = Node(QStringLiteral("Уроки 5А"));
    ASSERT_NE(node, nullptr);
    tree_->Select(node);
    ASSERT_EQ(tree_->currentItem(), node);
    before_ = ObjectIDs();
  }
  QString Touch(const QString& Name, const QByteArray& Bytes = "bytes") {
    const QString path = QDir(dir_.path()).filePath(Name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Bytes);
    return path;
  }
  // The command with the files chosen in its dialog; Prepare may change them before OK.
  void Upload(const QStringList& Paths, const std::function<void(TfmAddFilesToBriefCase*)>& Prepare = {}) {
    bool shown = false;
    WhenModal<TfmAddFilesToBriefCase>([&](TfmAddFilesToBriefCase* Dialog) {
      shown = true;
      Dialog->Grid->AddFiles(Paths);
      if (Prepare) Prepare(Dialog);
      Dialog->btnOK->Click();
    });
    UploadFilesToBriefCaseFolder(tree_.get());
    EXPECT_TRUE(shown);
  }
  std::set<CORBA::Long> ObjectIDs() {
    std::set<CORBA::Long> ids;
    TBaseObjectSeq_var objects = Folder(kLessons5A)->GetObjects();
    for (CORBA::ULong i = 0; i < objects->length(); ++i) ids.insert(objects[i]->GetID());
    return ids;
  }
  // The information objects filed in «Уроки 5А» since BuildSelected, in filing order.
  std::vector<IInfoObject_var> NewInfoObjects() {
    std::vector<IInfoObject_var> found;
    TBaseObjectSeq_var objects = Folder(kLessons5A)->GetObjects();
    for (CORBA::ULong i = 0; i < objects->length(); ++i) {
      if (before_.count(objects[i]->GetID())) continue;
      found.push_back(AsInfoObject(objects[i].in()));
      EXPECT_FALSE(CORBA::is_nil(found.back()));
    }
    return found;
  }
  static QString Text(const char* Value) { return QString::fromUtf8(Value); }
  static QString GuidOf(IBaseObject_ptr Object) {
    return CORBA::is_nil(Object) ? QString() : Text(CORBA::String_var(Object->GetGUID()).in());
  }

  QTemporaryDir dir_;
  std::set<CORBA::Long> before_;
};

TEST_F(BriefCaseUploadTest, GuidNamesLieInASubFolderOfTheirFirstTwoDigits) {
  const QRegularExpression form(QStringLiteral("^([0-9A-F]{2})\\\\\\{([0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12})\\}$"));
  const QString a = MakeGuidFileName(), b = MakeGuidFileName();
  const QRegularExpressionMatch match = form.match(a);
  ASSERT_TRUE(match.hasMatch()) << a.toStdString();
  EXPECT_EQ(match.captured(1), match.captured(2).left(2));
  EXPECT_NE(a, b);
}

TEST_F(BriefCaseUploadTest, NothingHappensWithoutASelectedFolder) {
  Build("teacher1", false);
  if (HasFatalFailure()) return;
  // A dialog shown by mistake is closed after a while, so the test fails instead of hanging.
  QObject guard;
  bool shown = false;
  QTimer::singleShot(3000, &guard, [&] {
    if (auto* dialog = qobject_cast<TfmAddFilesToBriefCase*>(QApplication::activeModalWidget())) {
      shown = true;
      dialog->btnCancel->Click();
    }
  });
  control_->ResetCallCounts();
  UploadFilesToBriefCaseFolder(nullptr);
  UploadFilesToBriefCaseFolder(tree_.get());  // no folder source
  MakeSource();
  tree_->setCurrentItem(nullptr);
  UploadFilesToBriefCaseFolder(tree_.get());  // no selected node
  EXPECT_FALSE(shown);
  EXPECT_EQ(Calls("IVarnel.CreateObject"), 0);
}

TEST_F(BriefCaseUploadTest, DocumentsAloneBecomeTeacherDocumentsAndLeaveTheFolderUnstored) {
  BuildSelected();
  if (HasFatalFailure()) return;
  const int rows = grid_->GetRowCount();
  control_->ResetCallCounts();
  Upload({Touch(QStringLiteral("План урока.doc")), Touch(QStringLiteral("Задачи.pdf"))});
  TStringSeq_var names = Folder(kLessons5A)->GetDocumentFileNames();
  QStringList documents;
  for (CORBA::ULong i = 0; i < names->length(); ++i) documents << Text(names[i].in()).section(QLatin1Char('\\'), -1);
  EXPECT_TRUE(documents.contains(QStringLiteral("План урока.doc"))) << documents.join(',').toStdString();
  EXPECT_TRUE(documents.contains(QStringLiteral("Задачи.pdf")));
  EXPECT_EQ(Calls("IVarnel.CreateObject"), 0);
  EXPECT_EQ(Calls("IBaseObject.Update"), 0);
  EXPECT_EQ(grid_->GetRowCount(), rows + 2) << "the folder grid shows them at once";
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join('|').toStdString();
}

// Each category gets the viewer type and subtype at its positions in the server's lists; a Flash
// file marked interactive the interactive subtype; an unknown file neither.
TEST_F(BriefCaseUploadTest, ViewerTypesAndSubtypesFollowTheCategory) {
  BuildSelected();
  if (HasFatalFailure()) return;
  TInfoObjectBrowserTypeSeq_var browsers = ServerRoot->GetInfoObjectBrowserTypes();
  TInfoObjectSubTypeSeq_var subtypes = ServerRoot->GetInfoObjectSubTypes();
  ASSERT_GE(browsers->length(), 4u);
  ASSERT_GE(subtypes->length(), 23u);
  control_->ResetCallCounts();
  struct TCase {
    const char* file;
    int browser;  // position, -1 none
    int subtype;
    bool interactive;
  };
  const TCase cases[] = {
      {"Карта.jpg", 0, 6, false},  {"Опыт.avi", 2, 3, false},    {"Песня.mp3", 2, 14, false},
      {"Маятник.swf", 3, 8, false}, {"Конструктор.swf", 3, 22, true}, {"Данные.xyz", -1, -1, false},
  };
  QStringList paths;
  for (const TCase& c : cases) paths << Touch(Text(c.file));
  Upload(paths, [&](TfmAddFilesToBriefCase* Dialog) {
    TRDCBriefCaseFiles files;
    Dialog->Grid->GetFiles(files);
    ASSERT_EQ(files.size(), std::size(cases));
    for (std::size_t i = 0; i < files.size(); ++i) files[i]->Interactive = cases[i].interactive;
  });
  const std::vector<IInfoObject_var> made = NewInfoObjects();
  ASSERT_EQ(made.size(), std::size(cases));
  for (std::size_t i = 0; i < made.size(); ++i) {
    const TCase& c = cases[i];
    SCOPED_TRACE(c.file);
    EXPECT_EQ(Text(CORBA::String_var(made[i]->GetName()).in()), QFileInfo(Text(c.file)).completeBaseName());
    IInfoObject_BrowserType_var browser = made[i]->GetBrowserType();
    IInfoObject_SubType_var subtype = made[i]->GetSubType();
    EXPECT_EQ(GuidOf(browser.in()), c.browser < 0 ? QString() : GuidOf(browsers[CORBA::ULong(c.browser)].in()));
    EXPECT_EQ(GuidOf(subtype.in()), c.subtype < 0 ? QString() : GuidOf(subtypes[CORBA::ULong(c.subtype)].in()));
  }
  EXPECT_EQ(GuidOf(subtypes[22].in()), QStringLiteral("{E7B1042B-0000-4000-8000-00000000042B}"));
  EXPECT_EQ(GuidOf(subtypes[8].in()), QStringLiteral("{E7B10424-0000-4000-8000-000000000424}"));
  EXPECT_EQ(Calls("IVarnel.GetInfoObjectSubTypes"), 1) << "one for the whole run";
  EXPECT_EQ(Calls("IVarnel.GetInfoObjectBrowserTypes"), 1);
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join('|').toStdString();
}

// A renamed picture is named anew, its description and key words keep the old name; a Flash
// file's description is edited in "Дополнительные параметры", whose Cancel changes nothing; the
// bytes on the server are the file's.
TEST_F(BriefCaseUploadTest, NamesDescriptionsAndTheBytesOnTheServer) {
  BuildSelected();
  if (HasFatalFailure()) return;
  QByteArray bytes;
  for (int i = 0; i < 3000; ++i) bytes.append(char(i * 7));
  const QString picture = Touch(QStringLiteral("Лес.jpg"), bytes);
  const QString flash = Touch(QStringLiteral("Маятник.swf"));
  bool checkVisible = false;
  Upload({picture, flash}, [&](TfmAddFilesToBriefCase* Dialog) {
    TRDCBriefCaseFiles files;
    Dialog->Grid->GetFiles(files);
    ASSERT_EQ(files.size(), 2u);
    files[0]->SetLinkName(QStringLiteral("Смешанный лес"));
    auto* flashRow = dynamic_cast<TZynDSFileLinkRow*>(Dialog->Grid->GetRow(2));
    ASSERT_NE(flashRow, nullptr);
    flashRow->CellList();
    auto* button = dynamic_cast<TZynDSBCDopInfoCell*>(flashRow->ButtonCell);
    ASSERT_NE(button, nullptr);
    WhenModal<TfmDopInfoFileLink>([&](TfmDopInfoFileLink* Extra) {
      Extra->edtDescription->setText(QStringLiteral("Затухающие колебания"));
      Extra->chkInteractiveObject->setChecked(true);
      Extra->btnCancel->Click();
    });
    Dialog->Grid->DopInfoCellClick(button);
    EXPECT_EQ(files[1]->Description, QStringLiteral("Маятник"));
    EXPECT_FALSE(files[1]->Interactive);
    WhenModal<TfmDopInfoFileLink>([&](TfmDopInfoFileLink* Extra) {
      checkVisible = Extra->chkInteractiveObject->isVisibleTo(Extra);
      EXPECT_EQ(Extra->edtDescription->text(), QStringLiteral("Маятник"));
      Extra->edtDescription->setText(QStringLiteral("Затухающие колебания"));
      Extra->btnOK->Click();
    });
    Dialog->Grid->DopInfoCellClick(button);
    EXPECT_EQ(files[1]->Description, QStringLiteral("Затухающие колебания"));
  });
  EXPECT_TRUE(checkVisible) << "the interactive box is offered for Flash";
  const std::vector<IInfoObject_var> made = NewInfoObjects();
  ASSERT_EQ(made.size(), 2u);
  TIOBaseData_var data = made[0]->GetBaseData();
  EXPECT_EQ(Text(data->Name.in()), QStringLiteral("Смешанный лес"));
  EXPECT_EQ(Text(data->Description.in()), QStringLiteral("Лес"));
  EXPECT_EQ(Text(data->Keywords.in()), QStringLiteral("Лес"));
  data = made[1]->GetBaseData();
  EXPECT_EQ(Text(data->Description.in()), QStringLiteral("Затухающие колебания"));
  EXPECT_EQ(Text(data->Keywords.in()), QStringLiteral("Маятник"));

  const QString media = Text(CORBA::String_var(made[0]->GetMediaFile()).in());
  ASSERT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F-]{36}\\}\\.jpg$")).match(media).hasMatch())
      << media.toStdString();
  EXPECT_EQ(MediaFilePath(media), QStringLiteral("Media\\") + media.mid(1, 2) + QLatin1Char('\\') + media);
  const QString back = QDir(dir_.path()).filePath(QStringLiteral("back.jpg"));
  ASSERT_TRUE(TftpGet(QStringLiteral("127.0.0.1"), server_->tftpPort(), MediaFilePath(media), back));
  QFile file(back);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), bytes);
}

// No file fails silently: a media file that cannot be read is named after the batch and the
// others go on; a document whose upload fails stops the batch, its reason is shown and what
// was left is named too; the folder is stored for what was made before.
TEST_F(BriefCaseUploadTest, FailuresAreNamedAndADocumentFailureStopsTheBatch) {
  BuildSelected();
  if (HasFatalFailure()) return;
  const QString lost = Touch(QStringLiteral("Пропавший.jpg"));
  Upload({lost, Touch(QStringLiteral("Поле.jpg"))}, [&](TfmAddFilesToBriefCase*) { QFile::remove(lost); });
  EXPECT_EQ(NewInfoObjects().size(), 1u);
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_[0].contains(QStringLiteral("Пропавший.jpg"))) << messages_[0].toStdString();
  EXPECT_FALSE(messages_[0].contains(QStringLiteral("Поле.jpg")));
  messages_.clear();
  before_ = ObjectIDs();

  const QString document = Touch(QStringLiteral("Отчет.doc"));
  control_->ResetCallCounts();
  Upload({Touch(QStringLiteral("Река.jpg")), document, Touch(QStringLiteral("Озеро.jpg"))},
         [&](TfmAddFilesToBriefCase*) { QFile::remove(document); });
  const std::vector<IInfoObject_var> made = NewInfoObjects();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(Text(CORBA::String_var(made[0]->GetName()).in()), QStringLiteral("Река"));
  EXPECT_EQ(Calls("IBaseObject.Update"), 2) << "the object, then the folder";
  ASSERT_EQ(messages_.size(), 2);
  EXPECT_TRUE(messages_[0].contains(QStringLiteral("Отчет.doc"))) << messages_[0].toStdString();
  EXPECT_TRUE(messages_[1].contains(QStringLiteral("Озеро.jpg"))) << messages_[1].toStdString();
  EXPECT_FALSE(messages_[1].contains(QStringLiteral("Река.jpg")));
}

// The dialog: OK once a file is there, "Удалить" while a file row is current.
TEST_F(BriefCaseUploadTest, TheDialogEnablesItsButtonsByTheGrid) {
  BuildSelected();
  if (HasFatalFailure()) return;
  const QString a = Touch(QStringLiteral("a.jpg"));
  bool checked = false;
  WhenModal<TfmAddFilesToBriefCase>([&](TfmAddFilesToBriefCase* Dialog) {
    EXPECT_EQ(Dialog->lblContainerCaption->text(), QStringLiteral("Загрузка документов в папку \"Уроки 5А\""));
    EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Загрузка документов"));
    EXPECT_FALSE(Dialog->btnOK->isEnabled());
    EXPECT_FALSE(Dialog->btnDelete->isEnabled());
    Dialog->Grid->AddFiles({a});
    EXPECT_TRUE(Dialog->btnOK->isEnabled());
    Dialog->Grid->SetCurrentRow(Dialog->Grid->GetRow(1));
    EXPECT_TRUE(Dialog->btnDelete->isEnabled());
    Dialog->btnDelete->Click();
    EXPECT_EQ(Dialog->Grid->GetRowCount(), 1);
    EXPECT_FALSE(Dialog->btnOK->isEnabled());
    EXPECT_FALSE(Dialog->btnDelete->isEnabled());
    const QRect grid = Dialog->Grid->geometry();
    EXPECT_LE(grid.right(), Dialog->pnlContainer->width() - 1) << "the grid keeps inside its container";
    EXPECT_LE(grid.bottom(), Dialog->pnlContainer->height() - 1);
    checked = true;
    Dialog->btnCancel->Click();
  });
  TFileLinks files;
  EXPECT_FALSE(ShowAddFilesToBriefCaseDialog(files, QStringLiteral("Уроки 5А")));
  EXPECT_TRUE(checked);
  EXPECT_TRUE(files.empty());
}

}  // namespace
