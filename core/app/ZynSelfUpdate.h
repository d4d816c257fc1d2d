#pragma once

#include <QString>

#include <cstdint>

// Downloads the update package UpdateFile (a server path) and its detached signature beside it
// into a private folder, checks the signature against the settings' update key and starts the
// updater on it. A package that cannot be had, or is not signed by that key, is not run: the user
// is told the update was aborted. Either way the application terminates. True when the updater
// was started.
bool RunSelfUpdate(const QString& UpdateFile);

// Starts the updater beside the executable (no shell): it waits for ProcessId to end, then
// unpacks UpdateFile over ExePath's folder.
bool StartUpdater(const QString& UpdateFile, const QString& ExePath, const QString& SettingsFile,
                  std::int64_t ProcessId);

// Empty: "ZynVUpdater" in the program folder. Tests point it elsewhere.
extern QString UpdaterProgramPath;

// Download of one server file to exactly LocalPath; false when it could not be had.
bool DownloadUpdateFile(const QString& RemoteName, const QString& LocalPath);

// True when Signature (64 bytes) is the Ed25519 signature of the file at Path by PublicKey
// (32 bytes, base64 as the settings file holds it).
bool VerifyPackageSignature(const QString& Path, const QByteArray& Signature, const QString& PublicKey);
