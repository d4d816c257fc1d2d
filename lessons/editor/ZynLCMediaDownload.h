#pragma once

#include <QString>

#include <chrono>

// Fetches the media files of a lesson item into the local cache (one name per line, CR LF
// between lines) on a thread of its own, at most the downloader's wait limit. Meanwhile the
// main thread keeps painting and takes no input events; once the download has taken longer
// than MediaSplashDelay, the waiting splash is up. Returns as soon as the download thread ends.
// Nothing when Names holds no name or every file is in the cache already.
void DownloadMediaFilesWaiting(const QString& Names);

inline constexpr std::chrono::milliseconds MediaSplashDelay{300};
