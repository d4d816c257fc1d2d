#include "dtmdlZynSkinData.h"

#include "ZynFormControls.h"

#include "ZynModules.h"

#include <QCoreApplication>
#include <QFile>
#include <QResource>
#include <QWidget>

#include <map>
#include <memory>

namespace {

const QString SkinMount = QStringLiteral("/zynSysLSR");

std::unique_ptr<TdtmdlZynSkinData>& SkinModule() {
  static std::unique_ptr<TdtmdlZynSkinData> module;
  return module;
}

QString ReadResourceText(const QString& Name) {
  QFile file(':' + SkinMount + '/' + Name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

std::map<int, QCursor>& CursorTable() {
  static std::map<int, QCursor> table;
  return table;
}

}  // namespace

TdtmdlZynSkinData::TdtmdlZynSkinData() = default;

bool TdtmdlZynSkinData::LoadStoredSkin(const QString& Path) {
  skndtTalSchool = TZynSkinData();
  if (!QFile::exists(Path) || !QResource::registerResource(Path, SkinMount)) return false;
  skndtTalSchool.StyleSheet = ReadResourceText(QStringLiteral("SkinData"));
  const QStringList lines = ReadResourceText(QStringLiteral("SkinIni")).split('\n');
  for (const QString& line : lines) {
    const QString trimmed = line.trimmed();
    const qsizetype equals = trimmed.indexOf('=');
    if (trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('[') || equals <= 0) continue;
    skndtTalSchool.Settings.insert(trimmed.left(equals).trimmed(), trimmed.mid(equals + 1).trimmed());
  }
  // The resources are copied out; the file itself is not kept open.
  QResource::unregisterResource(Path, SkinMount);
  skndtTalSchool.HasStoredSkin = !skndtTalSchool.StyleSheet.isEmpty();
  return skndtTalSchool.HasStoredSkin;
}

TZynSkinData* GetSkinData() {
  auto& module = SkinModule();
  if (!module) {
    module = std::make_unique<TdtmdlZynSkinData>();
    module->LoadStoredSkin(QCoreApplication::applicationDirPath() + '/' + SkinLibraryFileName);
  }
  return &module->skndtTalSchool;
}

bool ReloadSkinData(const QString& Path) {
  auto& module = SkinModule();
  if (!module) module = std::make_unique<TdtmdlZynSkinData>();
  return module->LoadStoredSkin(Path);
}

void AssignSkinData(QWidget* Form, const TZynSkinData* Skin) {
  if (!Form || !Skin || !Skin->HasStoredSkin) return;
  Form->setStyleSheet(Skin->StyleSheet);
}

void MapFormFonts() {
  static const bool mapped = [] {
    // Liberation Sans has the metrics of Arial; the old sans-serif faces are close enough to it.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
    return true;
  }();
  (void)mapped;
}

QFont FormFont(const QString& Name, int PixelSize, bool Bold) {
  MapFormFonts();
  QFont font(Name);
  font.setPixelSize(PixelSize);
  font.setBold(Bold);
  return font;
}

void SetStandardFont(QWidget* Control, int Size, unsigned Style, std::uint32_t ColorBgr, const QString& Name) {
  if (!Control) return;
  MapFormFonts();
  QFont font = Control->font();
  font.setFamily(Name);
  font.setPointSize(Size);
  font.setBold(Style & fsBold);
  font.setItalic(Style & fsItalic);
  font.setUnderline(Style & fsUnderline);
  font.setStrikeOut(Style & fsStrikeOut);
  Control->setFont(font);
  SetTextColor(Control, ColorBgr);
}

void SetLinkFont(QWidget* Control) {
  SetStandardFont(Control, 8, fsUnderline, 0x9E632A, QStringLiteral("Microsoft Sans Serif"));
}

void LoadZoomCursor() { CursorTable()[crZoom] = LoadResourceCursor(QStringLiteral("CURSORZOOM")); }

QCursor ScreenCursor(int Number) {
  const auto& table = CursorTable();
  const auto found = table.find(Number);
  return found == table.end() ? QCursor(Qt::ArrowCursor) : found->second;
}
