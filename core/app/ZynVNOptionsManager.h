#pragma once

#include "OV_RTIniFileOptionsManager.h"

#include <QString>

// The settings file "Tal_School.ini" beside the executable.
class TZynVNOptionsManager : public TOV_RTIniFileOptionsManager {
 public:
  // FileName empty: the program folder's "Tal_School.ini". Loads at once.
  explicit TZynVNOptionsManager(const QString& FileName = QString());

  void SetSchoolName(const QString& Name);

  QString NameServer;
  QString IPServer;
  int ORBPort = 42424;
  QString SchoolName;
  int CacheMaxSize = 100;
  QString CachePath;    // always ends with a delimiter
  QString DSCachePath;  // always ends with a delimiter
  bool FirstRun = false;

  static QString ProgramFolder();  // with a trailing delimiter
  // The computer's name: stands for "localhost" and is the name-server default.
  static QString ComputerName();

 protected:
  void ReadOptions(TIniFile& Ini) override;
  void WriteOptions(TIniFile& Ini) override;
};
