#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// A help collection opened for reading. The help library (and the database library under it)
// is loaded with the help module on the first help request, not at program start; the module
// lies beside the executable and gives one of these from HelpSourceFactoryName.
class IZynHelpSource {
 public:
  virtual ~IZynHelpSource() = default;
  // False when the file is not a help collection that can be read.
  virtual bool Open(const QString& Collection) = 0;
  // The first page registered for identifier Id; false when there is none.
  virtual bool FindDocument(const QString& Id, QString* Title, QUrl* Url) = 0;
  // A file of the collection (a page, a picture), by its help URL.
  virtual QByteArray FileData(const QUrl& Url) = 0;
};

using TZynHelpSourceFactory = IZynHelpSource* (*)();
inline constexpr char HelpModuleName[] = "vintor-help";
inline constexpr char HelpSourceFactoryName[] = "VintorCreateHelpSource";
