#include "ZynSelfUpdate.h"

#include "ZynMessageDialog.h"
#include "ZynServerFiles.h"
#include "ZynVNApplication.h"
#include "ZynWaitingSplash.h"

#include <openssl/evp.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

QString UpdaterProgramPath;

namespace {

constexpr qint64 kEd25519KeySize = 32;
constexpr qint64 kEd25519SignatureSize = 64;
// Larger than any signature file; a bigger one is not one.
constexpr qint64 kMaxSignatureFile = 1024;

bool Usable(const QString& Path) { return QFileInfo(Path).isFile() && !IsNotFoundStubFile(Path); }

struct TPkeyFree {
  void operator()(EVP_PKEY* Key) const { EVP_PKEY_free(Key); }
};
struct TMdCtxFree {
  void operator()(EVP_MD_CTX* Ctx) const { EVP_MD_CTX_free(Ctx); }
};

bool PackageIsSigned(const QString& Package, const QString& SignatureFile) {
  const QString key = VNApplication() ? VNApplication()->Options().UpdatePublicKey : QString();
  QFile signature(SignatureFile);
  if (key.isEmpty() || signature.size() > kMaxSignatureFile || !signature.open(QIODevice::ReadOnly)) return false;
  return VerifyPackageSignature(Package, signature.readAll(), key);
}

}  // namespace

bool VerifyPackageSignature(const QString& Path, const QByteArray& Signature, const QString& PublicKey) {
  const QByteArray key = QByteArray::fromBase64(PublicKey.trimmed().toLatin1());
  if (key.size() != kEd25519KeySize || Signature.size() != kEd25519SignatureSize) return false;
  QFile file(Path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // Ed25519 signs the whole message in one pass.
  const QByteArray data = file.readAll();
  std::unique_ptr<EVP_PKEY, TPkeyFree> pkey(EVP_PKEY_new_raw_public_key(
      EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(key.constData()), std::size_t(key.size())));
  std::unique_ptr<EVP_MD_CTX, TMdCtxFree> ctx(EVP_MD_CTX_new());
  if (!pkey || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return false;
  return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(Signature.constData()),
                          std::size_t(Signature.size()), reinterpret_cast<const unsigned char*>(data.constData()),
                          std::size_t(data.size())) == 1;
}

bool DownloadUpdateFile(const QString& RemoteName, const QString& LocalPath) {
  if (!VNApplication()) return false;
  QFile::remove(LocalPath);
  QString fetched;
  try {
    FetchCachedFile(RemoteName, QFileInfo(LocalPath).absolutePath(), LocalPath, fetched);
  } catch (const std::exception&) {
    return false;
  } catch (const CORBA::Exception&) {
    return false;
  }
  // The cache hands out the server name for a failed download or a not-found answer.
  return fetched == LocalPath;
}

bool RunSelfUpdate(const QString& UpdateFile) {
  ShowWaitingSplash(QStringLiteral("Обновление системы"), QStringLiteral("Идет копирование файлов обновления."),
                    QString());
  // A folder of our own: nobody else can put a package where the updater will look.
  QTemporaryDir folder;
  const QString local = folder.filePath(QFileInfo(UpdateFile).fileName());
  const QString signature = local + ".sig";
  bool failed = true;
  if (folder.isValid() && !QFileInfo(UpdateFile).fileName().isEmpty()) {
    failed = !DownloadUpdateFile(UpdateFile, local) || !Usable(local) ||
             !DownloadUpdateFile(UpdateFile + ".sig", signature) || !Usable(signature) ||
             !PackageIsSigned(local, signature);
  }
  HideWaitingSplash();

  bool result = false;
  if (failed) {
    ShowMessageDialog(QStringLiteral("Обновление системы прервано. Невозможно скачать файл обновления. "
                                     "Приложение будет закрыто."),
                      dkError, QMessageBox::Ok);
  } else {
    const QString settings = VNApplication()->Options().FileName();
    result = StartUpdater(local, QCoreApplication::applicationFilePath(), settings,
                          QCoreApplication::applicationPid());
    // The updater reads the package after this process is gone; it removes it.
    if (result) folder.setAutoRemove(false);
  }
  if (TZynVNARMApplication* app = VNApplication()) app->Terminate();
  return result;
}

bool StartUpdater(const QString& UpdateFile, const QString& ExePath, const QString& SettingsFile,
                  std::int64_t ProcessId) {
  const QString program = UpdaterProgramPath.isEmpty()
                              ? QCoreApplication::applicationDirPath() + QStringLiteral("/ZynVUpdater")
                              : UpdaterProgramPath;
  return QProcess::startDetached(program, {UpdateFile, ExePath, SettingsFile, QString::number(ProcessId)});
}
