#pragma once

#include <QString>

#include <cstdint>

// The two dialogs of the constructor's hyperlink command: where the link goes, and for a web
// address or a file the link's description and address.

// Source kinds answered by ExecuteLinkSourceDialog; 0 when cancelled.
enum : std::int32_t {
  lskNone = 0,
  lskLibrary = 1,
  lskEncyclopedia = 2,
  lskLessonSlide = 3,
  lskPortal = 4,
  lskWebLink = 5,
  lskFileLink = 6,
  lskERCatalog = 7,
};

// Modes of the link dialog.
enum : std::uint8_t {
  clmFile = 0,
  clmWeb = 1,
};

// Shows the teacher's source dialog; the catalogue box is enabled only when asked. Returns the
// chosen source kind after "Выбрать", 0 otherwise.
std::int32_t ExecuteLinkSourceDialog(bool CatalogueEnabled);

// Shows the link dialog filled from Description and Link in the given mode. After OK, Description
// is the typed description and Link the normalised link; after Cancel both are left as they were.
bool ExecuteCreateLinkDialog(QString& Description, QString& Link, std::uint8_t Mode);

// The link as the dialog gives it: in web mode without its "http://" (any case, backslashes
// allowed), empty while only a beginning of the scheme is typed; in any other mode unchanged.
QString NormaliseLink(const QString& Text, std::uint8_t Mode);
