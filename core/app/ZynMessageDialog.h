#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

// The kinds of message box, each with its own caption.
enum TZynDialogKind { dkWarning = 0, dkError = 1, dkInformation = 2, dkConfirmation = 3, dkNone = 4 };

// Shows Text as a modal message box of Kind with Buttons; the button chosen.
int ShowMessageDialog(const QString& Text, int Kind, QMessageBox::StandardButtons Buttons);

// Replaces the box, e.g. where there is no screen to show it on; empty: the box again.
using TMessageDialogHook = std::function<int(const QString& Text, int Kind, QMessageBox::StandardButtons Buttons)>;
void SetMessageDialogHook(TMessageDialogHook Hook);
