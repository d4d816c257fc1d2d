#pragma once

#include "OV_RTIniFileOptionsManager.h"

#include <QString>
#include <QStringList>

// Some older multimedia titles read settings files of their own from one folder, which the
// titles page writes for them and whose other files it moves aside while it is open. The
// names belong to those titles; the folder is empty by default: nothing is prepared.
struct TZynLegacyTitleSettings {
  QString Folder;
  // The titles' general settings (home and work folders) and their cache-file settings.
  QString GeneralFile = QStringLiteral("MMGENERAL.INI");
  QString CacheFile = QStringLiteral("MMCACHE.INI");
  // The two files moved aside as "NAME_BACKUP.EXT" and back.
  QStringList BackupFiles = {QStringLiteral("MMPLAYER.INI"), QStringLiteral("MMVIEWER.INI")};
  // The cache-file lines: key and path under the media folder.
  QStringList CacheKeys = {QStringLiteral("NatureCache"), QStringLiteral("AtlasCache"), QStringLiteral("AtlasMaps")};
  QStringList CachePaths = {QStringLiteral("Nature\\nature.cache"), QStringLiteral("Atlas\\atlas.cache"),
                            QStringLiteral("Atlas\\maps.cache")};
  // The titles named by the warning when the files cannot be written.
  QStringList TitleNames = {QStringLiteral("Энциклопедия природы"), QStringLiteral("Атлас мира"),
                            QStringLiteral("История Отечества")};
};

// The settings file "Tal_School.ini" beside the executable.
class TZynVNOptionsManager : public TOV_RTIniFileOptionsManager {
 public:
  // FileName empty: the program folder's "Tal_School.ini". Loads at once.
  explicit TZynVNOptionsManager(const QString& FileName = QString());

  void SetSchoolName(const QString& Name);

  // The host to connect to first: NameServer, where "localhost" stands for this computer's name.
  QString NameServerHost() const;

  QString NameServer;  // as the file holds it, "localhost" included
  QString IPServer;
  int ORBPort = 42424;
  int CallTimeout = 30000;  // ms any remote call may wait for its reply
  QString SchoolName;
  int CacheMaxSize = 100;
  QString CachePath;    // always ends with a delimiter; default: "Cache" beside the settings file
  QString DSCachePath;  // always ends with a delimiter; default: "DSCache" beside the settings file
  bool FirstRun = false;
  // Ed25519 public key (base64) that update packages must be signed with; empty: no package is run.
  QString UpdatePublicKey;
  // The recipient of the support mail of the screen marker; empty: none configured.
  QString SupportMailAddress;
  // The outside web portal's base address ("[Portal] Address"); empty: its sections show
  // empty pages.
  QString PortalAddress;
  // "[Multimedia]": the older titles' settings files.
  TZynLegacyTitleSettings LegacyTitles;

  static QString ProgramFolder();  // with a trailing delimiter
  // The computer's name: stands for "localhost" and is the name-server default.
  static QString ComputerName();

 protected:
  void ReadOptions(TIniFile& Ini) override;
  void WriteOptions(TIniFile& Ini) override;

 private:
  QString SettingsFolder() const;  // with a trailing delimiter
};
