#pragma once

#include <QString>

#include "IniFile.h"

// Base of an options object kept in a settings file. The derived class reads and writes its values in
// ReadOptions/WriteOptions; this base opens the file for them.
//
// The constructor does not load: virtual calls made while the base is being constructed would not reach the
// derived class, so the derived class calls Load() at the end of its own constructor.
class TOV_RTIniFileOptionsManager {
 public:
  explicit TOV_RTIniFileOptionsManager(QString fileName);
  virtual ~TOV_RTIniFileOptionsManager() = default;
  TOV_RTIniFileOptionsManager(const TOV_RTIniFileOptionsManager&) = delete;
  TOV_RTIniFileOptionsManager& operator=(const TOV_RTIniFileOptionsManager&) = delete;

  const QString& FileName() const { return fileName_; }

  // Reads the values from the settings file. When there is no usable file (missing, unreadable or without
  // any section) ResetOptions() runs instead and false is returned.
  bool Load();
  // Writes the values into the settings file, keeping whatever else the file holds. False when the file
  // could not be read or written (it is then left alone), see TIniFile::Save().
  [[nodiscard]] bool Save();

 protected:
  virtual void ReadOptions(TIniFile& ini) = 0;
  virtual void WriteOptions(TIniFile& ini) = 0;
  // Reads from an empty file, so every value takes its default, and saves, which creates the file.
  // False when the save failed.
  virtual bool ResetOptions();

 private:
  QString fileName_;
};
