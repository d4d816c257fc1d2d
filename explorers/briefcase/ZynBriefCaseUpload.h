#pragma once

// Putting local files into a briefcase folder: the new-document command of the content
// explorers. Office documents become teacher documents of the folder; every other file is
// uploaded under a new GUID name into the media folder and becomes an information object filed
// in the folder.

#include <Varnel.hh>

#include <QString>

#include <cstdint>
#include <vector>

class TBriefCaseTree;
class TRDCBriefCaseFile;

// One chosen file, in the order of the dialog's grid.
struct TFileLink {
  QString Path;
  // The edited display name.
  QString Name;
  QString Description;
  QString Keywords;
  bool Interactive = false;
  // 0..5 as GetFileCategoryByExtension gives it; 5 is a document.
  std::uint8_t Category = 0;
};
using TFileLinks = std::vector<TFileLink>;

// The command: asks for files with "Загрузка документов" and uploads them into the folder
// selected in Tree. Nothing without a selected folder or without chosen files. Files that could
// not be uploaded are named in one message after the batch; a document whose upload fails ends
// the batch and its reason is shown.
void UploadFilesToBriefCaseFolder(TBriefCaseTree* Tree);

// The dialog "Загрузка документов" for a folder of that name; true after OK, with the files.
bool ShowAddFilesToBriefCaseDialog(TFileLinks& Files, const QString& FolderName);
// The dialog "Дополнительные параметры" for a file of the upload grid; true after OK, which
// stores the description and (for Flash files) the interactive flag in File. Nothing for nil.
bool ShowExtraParamsDialog(TRDCBriefCaseFile* File);

// The server's viewer type for a file category (positions 0, 2, 2, 3 of its list for the
// categories 1 to 4); false and nil for none or a position outside the list.
bool GetIOBrowserByFileCategory(int Category, IInfoObject_BrowserType_var& BrowserType);
// The server's subtype for a file (positions 6, 3, 14 of its list for pictures, video and
// sound; 8 for Flash, 22 for interactive Flash); false and nil for none or outside the list.
bool GetIOSubTypeByFileLink(const TFileLink& File, IInfoObject_SubType_var& SubType);
// The two server lists are fetched on first use and kept; this lets them go (before the ORB).
void ReleaseUploadCaches();

// "XX\{GUID}": a new braced upper-case GUID text after its first two hexadecimal digits and a
// backslash; empty when no GUID can be made.
QString MakeGuidFileName();
// Positions in the server's lists, -1 for none (the tables of the upload).
int BrowserTypePositionOfCategory(int Category);
int SubTypePositionOfFile(int Category, bool Interactive);
