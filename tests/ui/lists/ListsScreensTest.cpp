// Pictures of the lists as the X display shows them, against the development server, for a
// reviewer to look at (screens/*.png): an object list of the demo disciplines with "Все",
// numbers, check boxes, the delete button and a hint over a shortened name; a picture list
// with info lines and an extra link; an explorer grid before and after its previews loaded;
// a tree view with the selected-node painting; a library list grid.
#include "DisciplineList.h"
#include "ListsTestSupport.h"

#include "lists/CommonExplorerGrid.h"
#include "lists/CustomDSImageList.h"
#include "lists/DrawSelectedTreeNode.h"
#include "lists/ZynDSBaseObjectList.h"
#include "lists/ZynLibraryGrid.h"
#include "lists/dmGridData.h"

#include "grid/DSCellList.h"

#include "DevControl.h"
#include "DevServer.h"
#include "Orb.h"
#include "ServerSuite.h"
#include "RunLoop.h"
#include "ScreenShots.h"
#include "ZynModules.h"
#include "notify/ZynClientNotifyManager.h"
#include "objects/ZynCObjectsUtils.h"
#include "session/ZynGlobalVariables.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScreen>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Object rows with a check box.
class TCheckedObjectRow : public TZynDSBaseObjectRow {
 public:
  using TZynDSBaseObjectRow::TZynDSBaseObjectRow;
  bool HasCheckCell() override { return Data && Data->ObjectID > 0; }
};

// The disciplines with a check box on each object row.
class TCheckedDisciplineList : public TDisciplineList {
 public:
  using TDisciplineList::TDisciplineList;
  std::unique_ptr<TCommonDSRow> CreateRow(std::unique_ptr<TCustomRowData> Data) override {
    return MakeElement<TCheckedObjectRow>(this, std::move(Data));
  }
};

// A window of the given size holding one control that fills it.
std::unique_ptr<QWidget> Host(const QString& Title, int Width, int Height) {
  auto host = std::make_unique<QWidget>();
  host->setWindowTitle(Title);
  host->resize(Width, Height);
  host->move(20, 20);
  auto* layout = new QVBoxLayout(host.get());
  layout->setContentsMargins(10, 10, 10, 10);
  return host;
}

class ListsScreens : public TServerSuite<ListsScreens> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(startError_.empty()) << startError_;
    LoadFormResources();
    QDir().mkpath(QStringLiteral(VINTOR_SCREENS_DIR));
  }

};

TEST_F(ListsScreens, ObjectList) {
  ServerRoot = ConnectRoot(*server_);
  ASSERT_FALSE(CORBA::is_nil(ServerRoot));
  IVarnelControl_var control = ConnectControl(*server_);
  UserManager = ServerRoot->GetUserManager();
  const CORBA::Long session = control->OpenSession("teacher1");
  CurrentSession = FindSession(UserManager, session);
  CurrentUser = CurrentSession->GetUser();
  ServerRoot = CurrentSession->GetSessionRoot();
  UserManager = ServerRoot->GetUserManager();
  StartClientNotifications();
  {
    auto host = Host(QStringLiteral("Дисциплины"), 380, 330);
    auto list = MakeGrid<TCheckedDisciplineList>(host.get());
    host->layout()->addWidget(list.get());
    list->SetShowAllItemsRow(true);
    list->SetShowDeleteCells(true);
    list->SetNameActive(true);
    // The leading row first, as a derived list's Refresh leaves it: names go after it.
    list->AddAllItemsRow();
    for (int i = 1; i <= 9; ++i) {
      const std::string guid = "{7C1E2A40-0B5D-4E8A-9F31-6A2D0C5E100" + std::to_string(i) + "}";
      IBaseObject_var object = control->FindObjectByGUID(guid.c_str());
      ASSERT_FALSE(CORBA::is_nil(object)) << guid;
      list->AddObject(object);
    }
    // One more, made on the server while the list is shown: it arrives in its place.
    IBaseObject_var made = ServerRoot->CreateObject(kDiscipline);
    made->Update(CurrentUser);
    control->StageText(made->GetID(), "Name", "Естественная история");
    made->Update(CurrentUser);
    ASSERT_TRUE(RunLoopUntil([&] { return list->RowOfID(made->GetID()) >= 0; }));
    list->SetShowNumberCells(true);
    for (int i = list->GetFirstDataRow(); i < list->GetRowCount(); i += 3) {
      if (auto* row = dynamic_cast<TCustomDSListRow*>(list->GetRow(i)); row && row->CheckCell()) row->CheckCell()->SetChecked(true);
    }
    list->Resize();
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    // The selected row is the long name's: its delete button shows, and a hint over the name.
    const int longRow = list->GetRowCount() - 1;
    auto* row = dynamic_cast<TCustomDSListRow*>(list->GetRow(longRow));
    ASSERT_NE(row, nullptr);
    list->SetCurrentRow(row);
    ASSERT_FALSE(row->NameCell()->ShortText().isEmpty()) << "the long name is shortened";
    TDSRect r;
    row->NameCell()->GetActionRect(r);
    const QPoint over(r.Left + 30, (r.Top + r.Bottom) / 2);
    QTest::mouseMove(list.get(), over);
    list->MouseMove(0, over.x(), over.y());
    EXPECT_EQ(list->HintText, row->GetDataName());
    RunLoopFor(1100);
    list->MouseMove(0, over.x(), over.y());
    EXPECT_TRUE(list->CMHintShow());
    RunLoopFor(400);
    // The hint is a window of its own, below and right of the list.
    SaveScreenArea(host.get(), "ObjectList", QMargins(0, 0, 160, 80));
    list->HideGridHint();
  }
  StopClientNotifications();
  control->DropSession(session);
  ReleaseSessionGlobals();
}

// Picture-list items with a pictogram and an info line.
class TPictogramItem : public TRDCImageList {
 public:
  TPictogramItem(const QString& Name, const QString& Info, const char* Picture) : picture_(Picture) {
    this->Name = Name;
    InfoText = Info;
  }
  void LoadBitmap() override {
    Bitmap = LoadResourcePicture(QString::fromLatin1(picture_));
    TRDCImageList::LoadBitmap();
  }

 private:
  const char* picture_;
};

class TInfoNameCell : public TCustomDSILNameCell {
 public:
  using TCustomDSILNameCell::TCustomDSILNameCell;
  bool HasInfoLine() override { return true; }
};

class TPictureRow : public TCustomDSILRow {
 public:
  using TCustomDSILRow::TCustomDSILRow;
  bool HasExtraCell() override { return true; }
  std::unique_ptr<TCommonDSCell> CreateNameCell() override { return MakeElement<TInfoNameCell>(this, Data); }
  void UpdateHeight() override { SetHeight(34); }
};

class TPictureList : public TCustomDSImageList {
 public:
  using TCustomDSImageList::TCustomDSImageList;
  std::unique_ptr<TCommonDSRow> CreateRow(std::unique_ptr<TCustomRowData> Data) override {
    auto* item = dynamic_cast<TRDCImageList*>(Data.get());
    if (!item) return nullptr;
    (void)Data.release();
    return MakeElement<TPictureRow>(this, std::unique_ptr<TRDCImageList>(item));
  }
};

TEST_F(ListsScreens, PictureList) {
  auto host = Host(QStringLiteral("Результаты поиска"), 520, 260);
  auto list = MakeGrid<TPictureList>(host.get());
  host->layout()->addWidget(list.get());
  list->SetColor(0xFFFFFF);
  list->SetExtraText(QStringLiteral("Добавить в урок"));
  struct TItem {
    const char* name;
    const char* info;
    const char* picture;
  };
  const TItem items[] = {
      {"Строение клетки", "Рисунок, биология, 6 класс", "IO_PICTOGRAM_PICTURE"},
      {"Извержение вулкана", "Видео, география, 6 класс", "IO_PICTOGRAM_VIDEO"},
      {"Движение планет Солнечной системы вокруг Солнца и их спутников",
       "Анимация, астрономия, 11 класс", "IO_PICTOGRAM_ANIMATION"},
      {"Кристаллическая решётка", "Модель, химия, 8 класс", "IO_PICTOGRAM_3D"},
      {"Голоса птиц", "Звук, природоведение, 5 класс", "IO_PICTOGRAM_SOUND"},
      {"Опыт с маятником", "Интерактивная модель, физика, 9 класс", "IO_PICTOGRAM_INTERACTIVE"},
  };
  for (const TItem& item : items) {
    list->AddRow(std::make_unique<TPictogramItem>(QString::fromUtf8(item.name), QString::fromUtf8(item.info), item.picture));
  }
  list->SetRowsSelectable(true);
  list->SetCurrentRow(list->GetRow(1));
  list->Resize();
  host->show();
  SaveScreen(host.get(), "PictureList");
}

// Explorer rows: icon, preview, caption, two action captions and a description.
class TDemoData : public TCommonExplorerData {
 public:
  QString Description;
  QColor Tint;
};

class TLinkCell : public TExplorerActionCell {
 public:
  TLinkCell(TCommonDSRow* Row, const QString& Text) : TExplorerActionCell(Row), text_(Text) {}
  QString GetCaption() override { return text_; }
  void PrepareFont() override {
    Font = ListFont(true);
    FontColor = 0x9E632A;
  }

 private:
  QString text_;
};

class TDemoDescription : public TExplorerDescriptionCell {
 public:
  using TExplorerDescriptionCell::TExplorerDescriptionCell;
  QString GetDisplayText() override {
    auto* data = dynamic_cast<TDemoData*>(GetData());
    return data ? data->Description : QString();
  }
  void PrepareFont() override {
    Font = ListFont();
    FontColor = 0x646464;
  }
};

class TBoldCaption : public TExplorerCaptionCell {
 public:
  using TExplorerCaptionCell::TExplorerCaptionCell;
  void PrepareFont() override {
    Font = ListFont();
    Font.setBold(true);
    FontColor = 0x000000;
  }
};

class TDemoRow : public TCommonExplorerRow {
 public:
  using TCommonExplorerRow::TCommonExplorerRow;
  void CreateCells() override {
    Cells->Clear();
    Cells->Add(MakeElement<TExplorerIconCell>(this));
    if (ExplorerGrid && ExplorerGrid->ShowPreviews) Cells->Add(MakeElement<TExplorerPreviewCell>(this));
    Cells->Add(MakeElement<TBoldCaption>(this));
    Cells->Add(MakeElement<TLinkCell>(this, QStringLiteral("Открыть")));
    Cells->Add(MakeElement<TLinkCell>(this, QStringLiteral("В урок")));
    Cells->Add(MakeElement<TDemoDescription>(this));
  }
  // Icon and preview at the left; caption over the description; actions at the right.
  void LayoutCells(int, int) override {
    const TDSRect b = Bounds();
    int left = b.Left + 4;
    const int right = b.Right - 4;
    for (int i = 0; i < Cells->GetCount(); ++i) {
      TCommonDSCell* cell = Cells->GetCell(i);
      if (dynamic_cast<TExplorerIconCell*>(cell)) {
        cell->SetBoundsRect({left, b.Top, left + 24, b.Bottom});
        left += 28;
      } else if (dynamic_cast<TExplorerPreviewCell*>(cell)) {
        cell->SetBoundsRect({left, b.Top + 4, left + 96, b.Top + 76});
        left += 104;
      } else if (dynamic_cast<TBoldCaption*>(cell)) {
        cell->SetBoundsRect({left - 15, b.Top + 4, right - 150, b.Top + 26});
      } else if (auto* link = dynamic_cast<TLinkCell*>(cell)) {
        const bool first = link->GetCaption() == QStringLiteral("Открыть");
        const int x = first ? right - 150 : right - 75;
        cell->SetBoundsRect({x, b.Top + 4, x + 75, b.Top + 26});
      } else {
        cell->SetBoundsRect({left - 15, b.Top + 26, right, b.Bottom - 4});
      }
    }
  }
  void UpdateHeight() override { SetHeight(ExplorerGrid && ExplorerGrid->ShowPreviews ? 80 : 56); }
  void Paint() override {
    if (!Canvas || !Canvas->Painter) return;
    const TDSRect b = Bounds();
    Canvas->Painter->fillRect(b.ToQRect(), GetSelected() ? QColor(0xE4, 0xEC, 0xF4) : QColor(Qt::white));
    Canvas->Painter->setPen(QColor(0xDD, 0xDD, 0xDD));
    Canvas->Painter->drawLine(b.Left, b.Bottom - 1, b.Right - 1, b.Bottom - 1);
  }
};

class TDemoExplorer : public TCommonExplorerGrid {
 public:
  using TCommonExplorerGrid::TCommonExplorerGrid;
  std::unique_ptr<TCommonDSRow> CreateRow(std::unique_ptr<TCommonExplorerData> Data) override {
    if (!Data) return nullptr;
    Data->SetPlaceholder(PlaceholderPreview);
    return MakeElement<TDemoRow>(this, std::move(Data));
  }
  std::unique_ptr<QImage> CreatePlaceholderPreview() override {
    auto picture = std::make_unique<QImage>(96, 72, QImage::Format_RGB32);
    picture->fill(QColor(0xEE, 0xEE, 0xEE));
    QPainter p(picture.get());
    p.setPen(QColor(0x99, 0x99, 0x99));
    p.drawRect(0, 0, 95, 71);
    p.setFont(ListFont());
    p.drawText(picture->rect(), Qt::AlignCenter, QStringLiteral("Загрузка..."));
    return picture;
  }
  TCommonExplorerData* GetNextPreviewData() override {
    for (TCommonExplorerData* data : DataList) {
      if (!data->PreviewLoaded) return data;
    }
    return nullptr;
  }
  void LoadPreview(TCommonExplorerData* Data) override {
    auto* demo = dynamic_cast<TDemoData*>(Data);
    auto picture = std::make_unique<QImage>(96, 72, QImage::Format_RGB32);
    QLinearGradient gradient(0, 0, 96, 72);
    gradient.setColorAt(0, demo ? demo->Tint : QColor(Qt::gray));
    gradient.setColorAt(1, QColor(Qt::white));
    QPainter p(picture.get());
    p.fillRect(picture->rect(), gradient);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawRect(0, 0, 95, 71);
    p.end();
    Data->SetOwnedPreview(std::move(picture));
    TCommonExplorerGrid::LoadPreview(Data);
  }
};

TEST_F(ListsScreens, ExplorerGrid) {
  auto host = Host(QStringLiteral("Информационные объекты"), 620, 420);
  auto grid = MakeGrid<TDemoExplorer>(host.get());
  host->layout()->addWidget(grid.get());
  grid->SetColor(0xFFFFFF);
  static const QImage icons[] = {LoadResourcePicture(QStringLiteral("IO_PICTOGRAM_PICTURE")),
                                 LoadResourcePicture(QStringLiteral("IO_PICTOGRAM_VIDEO")),
                                 LoadResourcePicture(QStringLiteral("IO_PICTOGRAM_VR")),
                                 LoadResourcePicture(QStringLiteral("IO_PICTOGRAM_SOUND"))};
  struct TItem {
    const char* caption;
    const char* description;
    QColor tint;
    bool visible;
  };
  const TItem items[] = {
      {"Строение растительной клетки", "Рисунок с подписями: оболочка, цитоплазма, ядро, вакуоли и хлоропласты.",
       QColor(0x4C, 0xA0, 0x50), true},
      {"Извержение вулкана Этна в 2002 году, съёмка с вертолёта и с борта орбитальной станции",
       "Видеофрагмент длительностью 3 минуты с комментариями вулканолога.", QColor(0xD0, 0x50, 0x30), true},
      {"Скрытый объект", "", QColor(Qt::gray), false},
      {"Панорама Красной площади", "Круговая панорама: Кремль, собор Василия Блаженного, ГУМ.", QColor(0x30, 0x60, 0xC0),
       true},
  };
  int i = 0;
  for (const TItem& item : items) {
    auto data = std::make_unique<TDemoData>();
    data->Caption = QString::fromUtf8(item.caption);
    data->Description = QString::fromUtf8(item.description);
    data->Tint = item.tint;
    data->Visible = item.visible;
    data->SetIcon(&icons[i++ % 4]);
    grid->AddItem(std::move(data));
  }
  // Placeholders first: the loader waits for the event loop.
  grid->Resize();
  grid->SetCurrentRow(grid->GetRow(1));
  host->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
  grid->repaint();
  const QPixmap before = host->grab();
  ASSERT_TRUE(before.save(QStringLiteral(VINTOR_SCREENS_DIR "/ExplorerGridPlaceholders.png")));
  ASSERT_TRUE(RunLoopUntil([&] { return grid->AllPreviewsLoaded; }));
  EXPECT_FALSE(grid->PreviewLoadingActive());
  SaveScreen(host.get(), "ExplorerGrid");
}

TEST_F(ListsScreens, TreeView) {
  auto host = Host(QStringLiteral("Темы"), 360, 260);
  auto* view = new QTreeView(host.get());
  host->layout()->addWidget(view);
  auto* model = new QStandardItemModel(view);
  auto* maths = new QStandardItem(QStringLiteral("Математика"));
  auto* algebra = new QStandardItem(QStringLiteral("Алгебра"));
  algebra->appendRow(new QStandardItem(QStringLiteral("Линейные уравнения")));
  algebra->appendRow(new QStandardItem(QStringLiteral("Квадратные уравнения")));
  maths->appendRow(algebra);
  maths->appendRow(new QStandardItem(QStringLiteral("Геометрия")));
  auto* physics = new QStandardItem(QStringLiteral("Физика"));
  physics->appendRow(new QStandardItem(QStringLiteral("Механика")));
  model->appendRow(maths);
  model->appendRow(physics);
  model->appendRow(new QStandardItem(QStringLiteral("Русский язык")));
  static TDSImageList images;
  images.Width = images.Height = 16;
  images.Images = {LoadResourcePicture(QStringLiteral("IO_PICTOGRAM_PICTURE")), GridData().ilTimeTable.GetImage(0)};
  algebra->setData(1, TSelectedTreeNodeDelegate::SelectedImageRole);
  view->setModel(model);
  view->header()->hide();
  view->setItemDelegate(new TSelectedTreeNodeDelegate(view, &images, true));
  view->expandAll();
  view->setCurrentIndex(algebra->index());
  host->show();
  SaveScreen(host.get(), "TreeView");
}

class TFileRow : public TZynLGRow {
 public:
  using TZynLGRow::TZynLGRow;
  bool HasNumberCell() override { return false; }
  bool HasDeleteCell() override { return false; }
  std::unique_ptr<TCommonDSCell> CreateNameCell() override {
    return Data ? MakeElement<TDSEGSimpleNameCell>(this, Data) : nullptr;
  }
  // The file lists mark the current row inside the row's inner rectangle.
  void DrawDecoration() override {
    if (!GetSelected() || !Canvas || !Canvas->Painter) return;
    TDSRect r;
    GetInnerRect(r);
    Canvas->Painter->fillRect(r.ToQRect(), QColor(0x2A, 0x63, 0x9E));
  }
};

class TFileGrid : public TZynLGGrid {
 public:
  using TZynLGGrid::TZynLGGrid;
  std::unique_ptr<TCommonDSRow> CreateRow(std::unique_ptr<TCustomRowData> Data) override {
    return MakeElement<TFileRow>(this, std::move(Data));
  }
};

TEST_F(ListsScreens, LibraryGrid) {
  auto host = Host(QStringLiteral("Файлы"), 320, 200);
  auto grid = MakeGrid<TFileGrid>(host.get());
  host->layout()->addWidget(grid.get());
  for (const char* name : {"Конспект урока.doc", "Презентация к уроку.ppt", "Карта полушарий.jpg",
                           "Задачи для самостоятельной работы.pdf", "Диктант.txt"}) {
    grid->AddRow(Named(QString::fromUtf8(name)));
  }
  grid->SetCurrentRow(grid->GetRow(1));
  grid->Resize();
  host->show();
  SaveScreen(host.get(), "LibraryGrid");
  grid->DeleteCurrentRow();
  EXPECT_EQ(grid->GetRowCount(), 4);
}

}  // namespace
