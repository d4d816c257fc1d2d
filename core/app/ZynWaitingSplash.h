#pragma once

#include <QString>

// The small window shown while the program is busy with something the user has to wait for.
// One at a time: showing it again replaces its texts.
void ShowWaitingSplash(const QString& Title, const QString& Text, const QString& Hint = QString());
void HideWaitingSplash();
bool WaitingSplashVisible();
