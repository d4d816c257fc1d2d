#pragma once

#include <QSize>
#include <QString>

// How a frame shows a position: chosen by the media file's extension (compared without
// letter case), by the view kind only when the name has none. Kind 2 is a text whatever the
// name says, so that the server's not-found answer shows as the text it is. Time-lines (kind 8)
// and panoramas (kind 9) have no player here.
enum class TFrameDisplay {
  None,      // nothing to show
  Picture,   // BMP, GIF (animated), JPEG, PNG
  Text,      // RTF or plain text in the frame's rich edit
  Media,     // sound or video with the player panel
  WebPage,   // HTML
  NoPlayer,  // Flash, Java, 3D, panoramas, time-lines: a preview and a line saying so
};

// The lower-case extension of a server or local name without the dot; empty when the
// file-name part has none.
QString FrameFileExtension(const QString& Name);
TFrameDisplay FrameDisplayOf(const QString& MediaPath, int Kind);
// A sound file: played without a picture.
bool IsSoundFile(const QString& Name);

// Natural fitted proportionally into Box, but never larger than Natural.
QSize FitWithoutEnlarging(const QSize& Natural, const QSize& Box);
