#include "ZynPDELessonsThemeCBViewer.h"

#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QVariant>

#include <utility>

// Item objects -----------------------------------------------------------------------------

TBaseObjectObject::TBaseObjectObject(IBaseObject_ptr Object) : Item(IBaseObject::_duplicate(Object)) {}

void TBaseObjectObject::ReadID() { ID = CORBA::is_nil(Item) ? 0 : std::int32_t(Item->GetID()); }

void TBaseObjectObject::GetName(QString& Name) {
  if (GetNeedsRefresh()) RefreshData();
  Name = ItemName;
}

void TThemeObject::ReadID() {
  TBaseObjectObject::ReadID();
  Theme = ITheme::_nil();
  IntfToTheme(Item.in(), Theme);
  if (!CORBA::is_nil(Theme)) Order = Theme->GetOrder();
}

void TThemeObject::RefreshData() {
  if (CORBA::is_nil(Theme)) return;
  const CORBA::String_var name = Theme->GetName();
  ItemName = QString::fromUtf8(name.in());
  NeedsRefresh = false;
}

// Sorters ----------------------------------------------------------------------------------

void TComboViwerSorter::Sort() {
  if (Items.size() > 1) QuickSort(0, int(Items.size()) - 1);
}

int TComboViwerSorter::Compare(int I, int J) {
  QString a, b;
  Items[size_t(I)]->GetName(a);
  Items[size_t(J)]->GetName(b);
  return QString::compare(a.toLower(), b.toLower(), Qt::CaseSensitive);
}

void TComboViwerSorter::Swap(int I, int J) { std::swap(Items[size_t(I)], Items[size_t(J)]); }

int TThemeViewerSorter::Compare(int I, int J) {
  auto order = [this](int K) {
    auto* theme = dynamic_cast<TThemeObject*>(Items[size_t(K)].get());
    return theme ? theme->Order : 0;
  };
  const std::int32_t a = order(I), b = order(J);
  return a < b ? -1 : (a > b ? 1 : 0);
}

// Viewer -----------------------------------------------------------------------------------

TZynCustomComboBoxViewer::TZynCustomComboBoxViewer() = default;

TZynCustomComboBoxViewer::~TZynCustomComboBoxViewer() { ClearItems(); }

std::unique_ptr<TBaseObjectObject> TZynCustomComboBoxViewer::CreateItemObject(IBaseObject_ptr Object) {
  if (CORBA::is_nil(Object)) return nullptr;
  auto item = std::make_unique<TBaseObjectObject>(Object);
  item->ReadID();
  return item;
}

bool TZynCustomComboBoxViewer::AcceptItem(TBaseObjectObject* Item) { return Item && !CORBA::is_nil(Item->Item); }

void TZynCustomComboBoxViewer::SortItemObjects(TBaseObjectObjects& Items) { TComboViwerSorter(Items).Sort(); }

int TZynCustomComboBoxViewer::CompareItems(TBaseObjectObject* A, TBaseObjectObject* B) {
  QString a, b;
  if (A) A->GetName(a);
  if (B) B->GetName(b);
  return QString::compare(a.toLower(), b.toLower(), Qt::CaseSensitive);
}

void TZynCustomComboBoxViewer::GetUsesAttributes(TNotifyAttrFilter& Filter) { ClearNotifyAttrFilter(Filter); }

bool TZynCustomComboBoxViewer::IsValidIndex(int Index) { return ComboBox && Index >= 0 && Index < ComboBox->count(); }

TBaseObjectObject* TZynCustomComboBoxViewer::ItemObject(int Index) {
  if (!IsValidIndex(Index)) return nullptr;
  return static_cast<TBaseObjectObject*>(ComboBox->itemData(Index).value<void*>());
}

TBaseObjectObject* TZynCustomComboBoxViewer::GetCurrentItem() {
  if (!ComboBox) return nullptr;
  return ItemObject(ComboBox->currentIndex());
}

void TZynCustomComboBoxViewer::ClearItems() {
  if (!ComboBox) return;
  const QSignalBlocker quiet(ComboBox.data());
  for (int i = 0; i < ComboBox->count(); ++i) {
    delete static_cast<TBaseObjectObject*>(ComboBox->itemData(i).value<void*>());
    ComboBox->setItemData(i, QVariant());
  }
  ComboBox->clear();
}

void TZynCustomComboBoxViewer::FillItems() {
  if (!ComboBox) return;
  ClearItems();
  TBaseObjectObjects items;
  GetItemObjects(items);
  SortItemObjects(items);
  const QSignalBlocker quiet(ComboBox.data());
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!AcceptItem(it->get())) continue;
    QString name;
    (*it)->GetName(name);
    ComboBox->addItem(name, QVariant::fromValue<void*>(it->get()));
    it->release();
  }
  // Nothing is chosen until the owner chooses.
  ComboBox->setCurrentIndex(-1);
}

TZynPDELessonsThemeCBViewer::TZynPDELessonsThemeCBViewer() { NotifyEnabled = false; }

bool TZynPDELessonsThemeCBViewer::GetThemeList(IBriefCaseList_var& Container) {
  Container = IBriefCaseList::_nil();
  if (CORBA::is_nil(ServerRoot)) return false;
  Container = ServerRoot->GetPDEThemes();
  return !CORBA::is_nil(Container);
}

std::unique_ptr<TBaseObjectObject> TZynPDELessonsThemeCBViewer::CreateItemObject(IBaseObject_ptr Object) {
  if (CORBA::is_nil(Object)) return nullptr;
  auto item = std::make_unique<TThemeObject>(Object);
  item->ReadID();
  return item;
}

void TZynPDELessonsThemeCBViewer::GetItemObjects(TBaseObjectObjects& Items) {
  Items.clear();
  if (!GetThemeList(CourseContainer)) return;
  const CORBA::Long count = CourseContainer->GetCount();
  for (CORBA::Long i = 0; i < count; ++i) {
    const ITheme_var theme = CourseContainer->GetTheme(i);
    if (std::unique_ptr<TBaseObjectObject> item = CreateItemObject(theme.in())) Items.push_back(std::move(item));
  }
}

void TZynPDELessonsThemeCBViewer::SortItemObjects(TBaseObjectObjects& Items) { TThemeViewerSorter(Items).Sort(); }

bool TZynPDELessonsThemeCBViewer::GetCurrentCourse(ITheme_var& Course) {
  Course = ITheme::_nil();
  auto* item = dynamic_cast<TThemeObject*>(GetCurrentItem());
  if (!item || CORBA::is_nil(item->Theme)) return false;
  Course = ITheme::_duplicate(item->Theme.in());
  return true;
}
