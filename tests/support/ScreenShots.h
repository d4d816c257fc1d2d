#pragma once

// Pictures of windows on a virtual display, kept in the test's screens/ folder for a person to
// look at. For programs made with vintor_screens_test (it defines VINTOR_SCREENS_DIR).
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QMargins>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QWidget>

// Saves the window as screens/NAME.png once it is on the screen and painted.
inline void SaveScreen(QWidget* window, const char* name) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  QTest::qWait(100);
  QDir().mkpath(QStringLiteral(VINTOR_SCREENS_DIR));
  const QString path = QStringLiteral(VINTOR_SCREENS_DIR "/%1.png").arg(QString::fromLatin1(name));
  const QPixmap picture = window->grab();
  ASSERT_FALSE(picture.isNull());
  ASSERT_TRUE(picture.save(path)) << path.toStdString();
}

// Saves the screen over the window, widened by Around, as screens/NAME.png: for what the window
// does not paint itself (video drawn by the platform, a hint in a window of its own).
inline void SaveScreenArea(QWidget* window, const char* name, QMargins around = {}) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  QTest::qWait(200);
  QDir().mkpath(QStringLiteral(VINTOR_SCREENS_DIR));
  const QRect area = QRect(window->mapToGlobal(QPoint(0, 0)), window->size()).marginsAdded(around);
  const QPixmap picture =
      QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
  ASSERT_FALSE(picture.isNull());
  const QString path = QStringLiteral(VINTOR_SCREENS_DIR "/%1.png").arg(QString::fromLatin1(name));
  ASSERT_TRUE(picture.save(path)) << path.toStdString();
}
