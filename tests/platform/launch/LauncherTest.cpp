// The launcher starts an existing program with its arguments as they are, in the folder asked for,
// and refuses what is no executable file; a recording script stands in for the program.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include "TalLauncher.h"

namespace {

// A script that writes its working folder and then each argument on a line of its own.
QString WriteRecorder(const QString& Folder, const QString& Record) {
  const QString path = Folder + "/recorder.sh";
  QFile script(path);
  EXPECT_TRUE(script.open(QIODevice::WriteOnly));
  script.write(QString("#!/bin/sh\n{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '%1.tmp'\n"
                       "mv '%1.tmp' '%1'\n")
                   .arg(Record)
                   .toUtf8());
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

QStringList WaitForRecord(const QString& Record) {
  QElapsedTimer timer;
  timer.start();
  while (!QFile::exists(Record) && timer.elapsed() < 10000) QThread::msleep(20);
  QFile file(Record);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

TEST(Launcher, StartsTheProgramInItsFolderWithItsArgumentsUntouchedByAShell) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.path() + "/программа";
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString record = dir.path() + "/record.txt";
  const QString program = WriteRecorder(folder, record);

  const QStringList arguments = {"\\Ln3", "a b; touch '" + dir.path() + "/injected'", "$(id)", "*"};
  ASSERT_TRUE(CreateProcessEx(program, arguments, folder));
  const QStringList lines = WaitForRecord(record);
  ASSERT_EQ(lines.size(), 5) << lines.join('|').toStdString();
  EXPECT_EQ(QDir(lines[0]).canonicalPath(), QDir(folder).canonicalPath());
  EXPECT_EQ(lines.mid(1), arguments);
  EXPECT_FALSE(QFile::exists(dir.path() + "/injected"));
}

TEST(Launcher, RefusesWhatIsNoExecutableFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile plain(dir.path() + "/plain.txt");
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  for (const QString& program : {QString(), dir.path() + "/missing", dir.path() + "/plain.txt", dir.path(),
                                 QString("sh")}) {
    EXPECT_FALSE(CreateProcessEx(program, {}, dir.path())) << program.toStdString();
  }
}

}  // namespace
