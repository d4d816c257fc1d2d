// ZynVUpdater, the program the workstation hands a verified update package to.
#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// It waits for the workstation's process to end before it touches the program folder, then
// unpacks the package over it and removes the package.
TEST(Updater, WaitsForTheProcessThenUnpacksOverTheProgramFolder) {
  QTemporaryDir program, content, packageDir;
  ASSERT_TRUE(program.isValid() && content.isValid() && packageDir.isValid());
  PutFile(program.filePath("vintor.arm"), "old program");
  PutFile(program.filePath("Tal_School.ini"), "[School]\r\nName=1\r\n");
  PutFile(content.filePath("vintor.arm"), "new program");
  ASSERT_TRUE(QDir(content.path()).mkdir("help"));
  PutFile(content.filePath("help/index.html"), "new help");
  const QString package = packageDir.filePath("update.tar");
  ASSERT_EQ(QProcess::execute("tar", {"-c", "-f", package, "-C", content.path(), "vintor.arm", "help"}), 0);
  PutFile(package + ".sig", QByteArray(64, 's'));

  QProcess workstation;  // stands in for the program being replaced
  workstation.start("sleep", {"600"});
  ASSERT_TRUE(workstation.waitForStarted(10000));

  QProcess updater;
  updater.setProcessChannelMode(QProcess::ForwardedChannels);
  updater.start(qEnvironmentVariable("VINTOR_UPDATER"),
                {package, program.filePath("vintor.arm"), program.filePath("Tal_School.ini"),
                 QString::number(workstation.processId())});
  ASSERT_TRUE(updater.waitForStarted(10000));
  // It cannot have finished while the process it waits for still runs.
  EXPECT_FALSE(updater.waitForFinished(500));
  EXPECT_EQ(FileBytes(program.filePath("vintor.arm")), "old program");

  workstation.kill();
  ASSERT_TRUE(workstation.waitForFinished(10000));
  ASSERT_TRUE(updater.waitForFinished(60000));
  EXPECT_EQ(updater.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(updater.exitCode(), 0);
  EXPECT_EQ(FileBytes(program.filePath("vintor.arm")), "new program");
  EXPECT_EQ(FileBytes(program.filePath("help/index.html")), "new help");
  EXPECT_EQ(FileBytes(program.filePath("Tal_School.ini")), "[School]\r\nName=1\r\n");
  EXPECT_FALSE(QFileInfo::exists(packageDir.path()));
}

TEST(Updater, RefusesAnIncompleteCommandLine) {
  QProcess updater;
  updater.start(qEnvironmentVariable("VINTOR_UPDATER"), {"package.tar", "/nowhere/vintor.arm"});
  ASSERT_TRUE(updater.waitForFinished(60000));
  EXPECT_NE(updater.exitCode(), 0);
}

}  // namespace
