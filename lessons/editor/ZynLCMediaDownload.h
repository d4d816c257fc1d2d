#pragma once

#include <QString>

// Fetches the media files of a lesson item into the local cache (one name per line, CR LF
// between lines) on a thread of its own, at most the downloader's wait limit. Meanwhile the
// main thread keeps painting: the waiting splash is up and input locked, and the loop takes no
// input events. Returns as soon as the download thread ends. Nothing when Names holds no name
// or every file is in the cache already.
void DownloadMediaFilesWaiting(const QString& Names);
