#include "ZynArchiveDialogs.h"

#include "ZynFileCategories.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include <memory>

namespace {

const QString kFilterName = QStringLiteral("Файлы импортированных занятий");

QString WithSeparator(const QString& Folder) {
  if (Folder.isEmpty()) return Folder;
  return Folder.endsWith('/') ? Folder : Folder + '/';
}

QFileDialog* MakeDialog(QWidget* Parent, const QString& Filter) {
  auto* dialog = new QFileDialog(Parent ? Parent : QApplication::activeWindow());
  // Qt's own dialog: the same on every desktop, and one the tests can drive.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setDirectory(GetOSEnvironmentPath(7));
  dialog->setNameFilter(ToFileDialogFilter(Filter));
  return dialog;
}

}  // namespace

QString GetOSEnvironmentPath(int Kind) {
  switch (Kind) {
    case 0:
      return WithSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    case 7:
      return WithSeparator(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    default:
      return QString();
  }
}

bool IsCorrectFileName(const QString& Name) {
  if (Name.isEmpty() || Name.size() > 255 || Name == QLatin1String(".") || Name == QLatin1String("..")) return false;
  for (const QChar c : Name)
    if (c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c)) return false;
  return true;
}

QFileDialog* MakeImportArchiveDialog(QWidget* Parent) {
  QFileDialog* dialog = MakeDialog(Parent, kFilterName + QStringLiteral("|*.tala;*.tala3"));
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  return dialog;
}

QFileDialog* MakeExportArchiveDialog(QWidget* Parent, const QString& ProposedName) {
  QFileDialog* dialog = MakeDialog(Parent, kFilterName + QStringLiteral("|*.tala3"));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setDefaultSuffix(QStringLiteral("tala3"));
  if (!ProposedName.isEmpty()) dialog->selectFile(ProposedName);
  return dialog;
}

bool SelectArchiveToImport(QString& FileName) {
  const std::unique_ptr<QFileDialog> dialog(MakeImportArchiveDialog(nullptr));
  const bool ok = dialog->exec() == QDialog::Accepted;
  const QStringList files = dialog->selectedFiles();
  FileName = ok && !files.isEmpty() ? files.first() : QString();
  return ok;
}

bool SelectArchiveToExport(QString& FileName) {
  if (!IsCorrectFileName(FileName)) FileName.clear();
  const std::unique_ptr<QFileDialog> dialog(MakeExportArchiveDialog(nullptr, FileName));
  if (dialog->exec() != QDialog::Accepted) return false;
  const QStringList files = dialog->selectedFiles();
  if (files.isEmpty()) return false;
  FileName = files.first();
  return true;
}
