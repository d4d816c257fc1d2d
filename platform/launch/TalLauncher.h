// Starting an outside program: the one way this program starts another one besides its updater.
#pragma once

#include <QString>
#include <QStringList>

// Starts Program with Arguments in the working folder Folder (empty: the current one) and does not
// wait for it. Program is a path to an executable file: no shell ever reads it or the arguments,
// so their characters mean nothing beyond themselves. False when it could not be started.
bool CreateProcessEx(const QString& Program, const QStringList& Arguments, const QString& Folder);
