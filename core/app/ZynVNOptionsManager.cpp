#include "ZynVNOptionsManager.h"

#include "IniFile.h"
#include "Orb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString PathWithDelimiter(QString Path) {
  if (!Path.endsWith('/') && !Path.endsWith('\\')) Path += '/';
  return Path;
}

}  // namespace

QString TZynVNOptionsManager::ProgramFolder() { return PathWithDelimiter(QCoreApplication::applicationDirPath()); }

QString TZynVNOptionsManager::ComputerName() {
  // The variable the system's other workstations use; where it is missing, the host name.
  const QString name = qEnvironmentVariable("COMPUTERNAME");
  return name.isEmpty() ? QSysInfo::machineHostName() : name;
}

TZynVNOptionsManager::TZynVNOptionsManager(const QString& FileName)
    : TOV_RTIniFileOptionsManager(FileName.isEmpty() ? ProgramFolder() + "Tal_School.ini" : FileName) {
  Load();
}

void TZynVNOptionsManager::SetSchoolName(const QString& Name) { SchoolName = Name; }

QString TZynVNOptionsManager::NameServerHost() const {
  return NameServer.compare("localhost", Qt::CaseInsensitive) == 0 ? ComputerName() : NameServer;
}

QString TZynVNOptionsManager::SettingsFolder() const {
  return PathWithDelimiter(QFileInfo(FileName()).absolutePath());
}

void TZynVNOptionsManager::ReadOptions(TIniFile& Ini) {
  NameServer = Ini.ReadString("SERVER", "NameServer", ComputerName());
  IPServer = Ini.ReadString("SERVER", "IPServer", "127.0.0.1");
  ORBPort = Ini.ReadInteger("Options", "ORBPort", 42424);
  CallTimeout = Ini.ReadInteger("Options", "CallTimeout", TOrb::DefaultCallTimeoutMs);
  SchoolName = Ini.ReadString("School", "Name", QString());
  CacheMaxSize = Ini.ReadInteger("Cache", "MaxSize", 100);
  CachePath = PathWithDelimiter(Ini.ReadString("Cache", "Path", SettingsFolder() + "Cache"));
  DSCachePath = PathWithDelimiter(Ini.ReadString("Cache", "DSPath", SettingsFolder() + "DSCache"));
  FirstRun = Ini.ReadBool("Options", "FirstRun", false);
  UpdatePublicKey = Ini.ReadString("Update", "PublicKey", QString());
  SupportMailAddress = Ini.ReadString("Support", "MailAddress", QString());
  PortalAddress = Ini.ReadString("Portal", "Address", QString());
  TZynLegacyTitleSettings& legacy = LegacyTitles;
  const TZynLegacyTitleSettings defaults;
  legacy.Folder = Ini.ReadString("Multimedia", "LegacySettingsFolder", QString());
  legacy.GeneralFile = Ini.ReadString("Multimedia", "GeneralFile", defaults.GeneralFile);
  legacy.CacheFile = Ini.ReadString("Multimedia", "CacheFile", defaults.CacheFile);
  for (int i = 0; i < 2; ++i)
    legacy.BackupFiles[i] = Ini.ReadString("Multimedia", QString("BackupFile%1").arg(i + 1), defaults.BackupFiles[i]);
  for (int i = 0; i < 3; ++i) {
    legacy.CacheKeys[i] = Ini.ReadString("Multimedia", QString("CacheKey%1").arg(i + 1), defaults.CacheKeys[i]);
    legacy.CachePaths[i] = Ini.ReadString("Multimedia", QString("CachePath%1").arg(i + 1), defaults.CachePaths[i]);
    legacy.TitleNames[i] = Ini.ReadString("Multimedia", QString("TitleName%1").arg(i + 1), defaults.TitleNames[i]);
  }
}

void TZynVNOptionsManager::WriteOptions(TIniFile& Ini) {
  Ini.WriteString("SERVER", "NameServer", NameServer);
  Ini.WriteString("SERVER", "IPServer", IPServer);
  Ini.WriteInteger("Options", "ORBPort", ORBPort);
  Ini.WriteInteger("Options", "CallTimeout", CallTimeout);
  Ini.WriteString("School", "Name", SchoolName);
  Ini.WriteInteger("Cache", "MaxSize", CacheMaxSize);
  Ini.WriteString("Cache", "Path", CachePath);
  Ini.WriteString("Cache", "DSPath", DSCachePath);
  Ini.WriteBool("Options", "FirstRun", FirstRun);
  // Set by the administrator, never by the program: a file without it stays without it.
  if (!UpdatePublicKey.isEmpty()) Ini.WriteString("Update", "PublicKey", UpdatePublicKey);
  if (!SupportMailAddress.isEmpty()) Ini.WriteString("Support", "MailAddress", SupportMailAddress);
  if (!PortalAddress.isEmpty()) Ini.WriteString("Portal", "Address", PortalAddress);
  if (!LegacyTitles.Folder.isEmpty()) Ini.WriteString("Multimedia", "LegacySettingsFolder", LegacyTitles.Folder);
}
