#pragma once

#include <QImage>
#include <QString>

#include <memory>

// The preview picture of an object, owned by the caller: "PreviewSound" for sound objects
// (type 13, subtype 6, 7 or 8; nil when the picture cannot be loaded); nil for an empty GUID,
// without asking the server; else the cached copy in the cache folder's "Preview" folder, or the
// server's preview, cached; else "PreviewNotExists". Only a GUID-shaped key names a cache file:
// any other key is fetched and not cached. A cached copy that does not decode is fetched again;
// the cache file is written under a temporary name and renamed.
std::unique_ptr<QImage> GetPreviewBitmap(const QString& GUID, int ObjectType, int SubType);
