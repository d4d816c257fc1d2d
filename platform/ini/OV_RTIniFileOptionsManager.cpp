#include "OV_RTIniFileOptionsManager.h"

#include <utility>

TOV_RTIniFileOptionsManager::TOV_RTIniFileOptionsManager(QString fileName) : fileName_(std::move(fileName)) {}

bool TOV_RTIniFileOptionsManager::Load() {
  TIniFile ini(fileName_);
  if (!ini.Load() || ini.IsEmpty()) {
    // The defaults apply whether or not they could be written; false tells of the missing file either way.
    ResetOptions();
    return false;
  }
  ReadOptions(ini);
  return true;
}

bool TOV_RTIniFileOptionsManager::Save() {
  // Start from the file as it is, so comments and keys owned by nobody here survive.
  TIniFile ini(fileName_);
  if (!ini.Load()) return false;
  WriteOptions(ini);
  return ini.Save();
}

bool TOV_RTIniFileOptionsManager::ResetOptions() {
  TIniFile empty(fileName_);
  ReadOptions(empty);
  return Save();
}
