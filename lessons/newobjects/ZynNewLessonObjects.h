#pragma once

// New lesson objects on the server: a lesson, a control work (a lesson with numbered variants) and
// a victorine with its ready grid, filed in a briefcase folder. No screen is needed; the hourglass
// shows only where there is one.

#include <Varnel.hh>

#include <QString>

// Name with the case of Latin letters (A-Z) folded; every other letter is kept as it is, so two
// names that differ only in the case of Cyrillic letters stay different.
QString FoldLatinCase(const QString& Name);
// Whether a name typed for a new object equals Existing: the typed name is taken trimmed, the
// case of Latin letters is ignored.
bool SameObjectName(const QString& Typed, const QString& Existing);
// The variant-count text as an integer; Fallback when it is not one.
int VariantCountOfText(const QString& Text, int Fallback);

// A new lesson (type 20) named with the trimmed Name, stored for the current user and filed in
// Folder (the folder stored too); with VariantCount > 0 it gets that many variants. Lesson nil
// for a nil Folder or when the server's object is no lesson.
void CreateLessonObject(ITheme_ptr Folder, const QString& Name, int VariantCount, ILesson_var& Lesson);
// Count variants (type 46) numbered 1 to Count, attached to Lesson and stored with User. Nothing
// unless both are set. An object that is no variant is skipped, its number too.
void CreateTestVariants(ILesson_ptr Lesson, IUser_ptr User, int Count);
// CreateVictorineWithDefaultGrid, then filed in Folder (the folder stored). Nothing for a nil
// Folder.
void CreateVictorineInFolder(ITheme_ptr Folder, const QString& Name, IVictorine_var& Victorine);
// A new victorine (type 21, victorine type 0) named with the trimmed Name: a hidden theme of order
// -1, then six themes of orders 0 to 5 of five questions each (orders 0 to 4, 10 to 50 points,
// enabled, five minutes for one answer), all stored for the current user.
void CreateVictorineWithDefaultGrid(const QString& Name, IVictorine_var& Victorine);

// The grid of a new victorine.
inline constexpr int VictorineThemeCount = 6;
inline constexpr int VictorineQuestionCount = 5;
// Five minutes as the day fraction the server keeps a time of day in.
inline constexpr double VictorineTimeOneAnswer = 5.0 / (24 * 60);
