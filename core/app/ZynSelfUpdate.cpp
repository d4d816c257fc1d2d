#include "ZynSelfUpdate.h"

#include "ZynMessageDialog.h"
#include "ZynServerFiles.h"
#include "ZynVNApplication.h"
#include "ZynWaitingSplash.h"

#include <openssl/evp.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <type_traits>

QString UpdaterProgramPath;

namespace {

constexpr qint64 kEd25519KeySize = 32;
constexpr qint64 kEd25519SignatureSize = 64;
// Larger than any signature file; a bigger one is not one.
constexpr qint64 kMaxSignatureFile = 1024;

bool Usable(const QString& Path) { return QFileInfo(Path).isFile() && !IsNotFoundStubFile(Path); }

// The crypto library is loaded for the one signature check of an update, not at program
// start. Null members: the library or one of its functions is missing.
struct TCryptoApi {
  decltype(&EVP_PKEY_new_raw_public_key) PkeyNewRawPublicKey = nullptr;
  decltype(&EVP_PKEY_free) PkeyFree = nullptr;
  decltype(&EVP_MD_CTX_new) MdCtxNew = nullptr;
  decltype(&EVP_MD_CTX_free) MdCtxFree = nullptr;
  decltype(&EVP_DigestVerifyInit) DigestVerifyInit = nullptr;
  decltype(&EVP_DigestVerify) DigestVerify = nullptr;

  bool Complete() const {
    return PkeyNewRawPublicKey && PkeyFree && MdCtxNew && MdCtxFree && DigestVerifyInit && DigestVerify;
  }
};

const TCryptoApi& Crypto() {
  static const TCryptoApi api = [] {
    TCryptoApi loaded;
    QLibrary library(QStringLiteral("crypto"), 3);
    // The library stays loaded until the process ends.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) return loaded;
    auto resolve = [&library](auto* function, const char* name) {
      *function = reinterpret_cast<std::remove_pointer_t<decltype(function)>>(library.resolve(name));
    };
    resolve(&loaded.PkeyNewRawPublicKey, "EVP_PKEY_new_raw_public_key");
    resolve(&loaded.PkeyFree, "EVP_PKEY_free");
    resolve(&loaded.MdCtxNew, "EVP_MD_CTX_new");
    resolve(&loaded.MdCtxFree, "EVP_MD_CTX_free");
    resolve(&loaded.DigestVerifyInit, "EVP_DigestVerifyInit");
    resolve(&loaded.DigestVerify, "EVP_DigestVerify");
    return loaded;
  }();
  return api;
}

struct TPkeyFree {
  void operator()(EVP_PKEY* Key) const { Crypto().PkeyFree(Key); }
};
struct TMdCtxFree {
  void operator()(EVP_MD_CTX* Ctx) const { Crypto().MdCtxFree(Ctx); }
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
  const TCryptoApi& crypto = Crypto();
  // Without the library nothing counts as signed.
  if (!crypto.Complete()) return false;
  std::unique_ptr<EVP_PKEY, TPkeyFree> pkey(crypto.PkeyNewRawPublicKey(
      EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(key.constData()), std::size_t(key.size())));
  std::unique_ptr<EVP_MD_CTX, TMdCtxFree> ctx(crypto.MdCtxNew());
  if (!pkey || !ctx || crypto.DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return false;
  return crypto.DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(Signature.constData()),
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
