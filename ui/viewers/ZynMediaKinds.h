#pragma once

#include <QString>
#include <QStringList>

// The tables of the information-object viewer that need no screen.

// The caption of a view kind: the full-screen form's caption and the article illustrations'.
QString GetMediaKindCaption(int Kind, int SubKind);

// The extensions of the files fetched beside a media file of kind 5 or 6, in fetch order.
const QStringList& CompanionExtensions();
// Name with its extension replaced (or added) by Extension (".avi").
QString WithExtension(const QString& Name, const QString& Extension);

// The resource name of the waiting picture a frame of that size shows while files come.
QString DownloadSplashName(int Width, int Height);

// A link text that names an encyclopaedia article: at least 9 characters, "_" as the 8th and an
// integer from the 9th on. Number: that integer.
bool ReadsAsArticleReference(const QString& LinkText, int& Number);
// A link that may go to the desktop's opener: an http, https or mailto address and nothing else.
bool IsDesktopAddress(const QString& LinkText);
// A text shaped like a GUID ("{" 8-4-4-4-12 hex digits "}"); only such keys name cache files.
bool IsGuidText(const QString& Text);
