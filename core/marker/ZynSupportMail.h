#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTemporaryDir;
class QUrl;

// Runs once the mail program is done with a message, or at once when none was started.
using TSupportMailDone = std::function<void()>;

// The recipient of the support mail: the settings file's support address (empty without the
// application object or without a configured address).
QString SupportMailAddress();

// Opens the desktop's mail composer ("xdg-email", started without a shell) on a message to
// SupportMailAddress with Text as its subject, an empty body and Attachments attached, for the
// user to write and send. Where the composer is missing or fails, a "mailto:" link without the
// attachments is opened instead. Without a configured address the user is told so and nothing is
// sent. The hourglass shows while the composer starts.
// Folder, when given, holds the attachments and lives until the composer ends, or until the
// program ends if that comes first; OnDone runs when the composer has ended. False when no
// address is configured or the link could not be opened.
bool SendSupportMail(const QString& Text, const QStringList& Attachments,
                     std::unique_ptr<QTemporaryDir> Folder = nullptr, TSupportMailDone OnDone = {});

// What opens the fallback link; empty: the desktop's opener (tests put their own).
using TMailUrlOpener = std::function<bool(const QUrl& Url)>;
void SetMailUrlOpener(TMailUrlOpener Opener);
