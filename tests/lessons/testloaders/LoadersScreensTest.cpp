// The ten demo tests in the constructor on a virtual X display, kept in screens/ for a reviewer:
// question, task and each kind's answer part laid out on the editor.
#include "ZynLCLIEditor.h"

#include "ZynFrameRichEditToolBars.h"

#include "ZynLCLessonObjectsPool.h"

#include "DevControl.h"
#include "DevServer.h"
#include "Orb.h"
#include "ScreenShots.h"
#include "ZynClientNotifyManager.h"
#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynMediaDownloader.h"
#include "ZynModules.h"
#include "ZynVNApplication.h"
#include "dtmdlZynSkinData.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const char* const kFractions = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B01}";
const char* const kSpeech = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B02}";

class LoadersScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DevServer::Options options;
    options.sessionLogins = {"teacher1"};
    server_ = std::make_unique<DevServer>(options);
    QString error;
    ASSERT_TRUE(server_->start(&error)) << error.toStdString();
    CreateVNApplication(QString(), settings_.filePath("Tal_School.ini"));
    VNApplication()->Options().NameServer = "127.0.0.1";
    VNApplication()->Options().ORBPort = server_->port();
    ASSERT_TRUE(VNApplication()->Connect());
    LoginWithParams(server_->sessions()[0], 0);
    control_ = ConnectControl(*server_);
    LoadResourceModuleFile(VINTOR_RESOURCE_LIBRARY);
    CreateLessonObjectsPool();

    // The constructor's window: the toolbars above the panel that hosts the editor.
    window_ = std::make_unique<QWidget>();
    window_->resize(900, 620);
    window_->setWindowTitle(QStringLiteral("Конструктор"));
    host_ = new QWidget(window_.get());
    host_->setGeometry(0, 40, 900, 580);
    editor_ = MakeEditor<TZynLCLIEditor>(host_, GetSkinData());
    editor_->ToolBars()->setParent(window_.get());
    editor_->ToolBars()->setGeometry(0, 0, 900, 40);
    editor_->SetToolBarsVisible(true);
    editor_->SetEditable(true);
    window_->show();
    editor_->AlignToHost();
  }
  void TearDown() override {
    window_.reset();
    FreeLessonObjectsPool();
    WaitForMediaDownloads();
    FreeVNApplication();
    StopClientNotifications();
    control_ = IVarnelControl::_nil();
    ReleaseSessionGlobals();
    TOrb::Shutdown();
  }

  ILessonItem_ptr Item(const char* lesson, int index) {
    ILessonItemList_var items = AsLesson(IBaseObject_var(control_->FindObjectByGUID(lesson)))->GetLessonItems();
    return items->GetLessonItem(index);
  }

  std::unique_ptr<DevServer> server_;
  QTemporaryDir settings_;
  IVarnelControl_var control_;
  std::unique_ptr<QWidget> window_;
  QWidget* host_ = nullptr;
  TZynLCLIEditor* editor_ = nullptr;
};

TEST_F(LoadersScreensTest, EachKindInTheConstructor) {
  const struct {
    int kind;
    const char* lesson;
    int index;
  } tests[] = {{1, kFractions, 7}, {2, kFractions, 8}, {3, kFractions, 9}, {4, kFractions, 10}, {5, kSpeech, 1},
               {6, kFractions, 11}, {7, kSpeech, 2}, {8, kFractions, 12}, {9, kSpeech, 3}, {10, kSpeech, 4}};
  for (const auto& t : tests) {
    SCOPED_TRACE(t.kind);
    ILessonItem_var item = Item(t.lesson, t.index);
    ASSERT_EQ(AsLessonTest(item)->GetLessonTestType(), t.kind);
    editor_->SetItem(item);
    SaveScreen(window_.get(), QStringLiteral("constructor-kind-%1").arg(t.kind, 2, 10, QLatin1Char('0')).toUtf8().constData());
  }
}

}  // namespace
