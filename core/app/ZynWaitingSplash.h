#pragma once

#include <QString>

class TfrmZynWaitingSplashV3;

// The small window shown on top while the program is busy with something the user has to
// wait for; user input is locked while it is up. One for the whole program.
//
// Calls nest: every ShowWaitingSplash needs one HideWaitingSplash (in every case, also after
// a failure). A show while the splash is up puts its texts into it and counts one level more;
// each hide takes a level away and only the last removes the window. Every show locks input
// once, every hide unlocks it once.
void ShowWaitingSplash(const QString& Title, const QString& Action, const QString& Status, const QString& Hint);
// FinalTitle is shown as the last action line before the window goes.
void HideWaitingSplash(const QString& FinalTitle);

// The older forms: Text is the action line, no status.
void ShowWaitingSplash(const QString& Title, const QString& Text, const QString& Hint = QString());
void HideWaitingSplash();

bool WaitingSplashVisible();
// The splash shown, for status updates; nil when there is none.
TfrmZynWaitingSplashV3* WaitingSplash();
// How many shows the splash is up for (0: none).
int WaitingSplashDepth();
