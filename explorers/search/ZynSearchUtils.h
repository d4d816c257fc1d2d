#pragma once

#include <Varnel.hh>

#include <QString>

#include <cstdint>

// The personal search index as the workstation keeps it current: it tells the server which
// objects the current user filed in which folder (IUserSearchManager). Objects of other types,
// objects that do not narrow to their interface and nil folders are skipped; server failures
// propagate to the calling command. Main thread.

// The server's manager, fetched from ServerRoot on first use and kept (fetched again when the
// root changed); false when there is no root or the server gives none.
bool GetUserSearchManager(IUserSearchManager_var& Manager);
// Lets the kept manager go (before the ORB goes; also done when the application quits).
void ReleaseUserSearchManager();

// Enters Object, filed in Folder, for the current user: information objects (13) with their
// name, description and codes, articles (16) and lessons, victorines and presentations (20,
// 21, 24) with their name; nothing for other types.
void AddObjectToUserSearch(IBaseObject_ptr Object, IBaseObject_ptr Folder);
// Enters every object of Folder in order, and with Recursive those of every folder below it
// (the folders themselves get no entry).
void AddFolderToUserSearch(ITheme_ptr Folder, bool Recursive);
// Removes the entries of Folder's objects, and with Recursive those of every folder below it,
// depth first in list order.
void RemoveFolderFromUserSearch(ITheme_ptr Folder, bool Recursive);

// Fills an index record; the three codes are given as 0 by every caller and set afterwards
// for information objects.
void FillUserSearchInfo(std::int32_t ObjectID, std::int32_t UserID, std::int32_t ObjectType, TUserSearchInfo& Info,
                        std::int32_t BrowserCode, std::int32_t SubTypeCode, std::int32_t PictogramCode,
                        const QString& Name, std::int32_t FolderType);
// Sends the record with its texts: the name at weight 100 without a description, else the name
// at 90 and the description at 10.
void SubmitUserSearchInfo(const TUserSearchInfo& Info, const QString& Description);
