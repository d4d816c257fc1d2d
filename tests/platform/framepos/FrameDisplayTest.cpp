// How a frame picks its display, and the fitting rule, as tables.
#include "FrameDisplay.h"

#include <gtest/gtest.h>

namespace {

struct DisplayCase {
  const char* media;
  int kind;
  TFrameDisplay display;
};

TEST(FrameDisplay, ExtensionDecidesAndKindOnlyWithoutOne) {
  const DisplayCase cases[] = {
      {"a.BMP", 0, TFrameDisplay::Picture},       {"a.gif", 5, TFrameDisplay::Picture},
      {"a.Jpeg", 1, TFrameDisplay::Picture},      {"a.png", 1, TFrameDisplay::Picture},
      {"a.rtf", 1, TFrameDisplay::Text},          {"a.txt", 0, TFrameDisplay::Text},
      {"a.wmv", 1, TFrameDisplay::Media},         {"a.WMA", 0, TFrameDisplay::Media},
      {"a.avi", 0, TFrameDisplay::Media},         {"a.mpg", 0, TFrameDisplay::Media},
      {"a.mpeg", 0, TFrameDisplay::Media},        {"a.mov", 0, TFrameDisplay::Media},
      {"a.qt", 0, TFrameDisplay::Media},          {"a.mp3", 0, TFrameDisplay::Media},
      {"a.wav", 0, TFrameDisplay::Media},         {"a.htm", 0, TFrameDisplay::WebPage},
      {"a.html", 5, TFrameDisplay::WebPage},      {"a.swf", 1, TFrameDisplay::NoPlayer},
      {"a.jar", 0, TFrameDisplay::NoPlayer},      {"a.class", 0, TFrameDisplay::NoPlayer},
      {"a.mtx", 0, TFrameDisplay::NoPlayer},      {"a.mts", 0, TFrameDisplay::NoPlayer},
      {"a.doc", 1, TFrameDisplay::None},
      // Kind 2 shows the file as text whatever its name: the server's not-found answer.
      {"a.jpg", 2, TFrameDisplay::Text},
      // Panoramas and time-lines have no player, whatever the file.
      {"a.bmp", 9, TFrameDisplay::NoPlayer},      {"a.swf", 8, TFrameDisplay::NoPlayer},
      // Without an extension the kind decides; a dot in a folder name is no extension.
      {"Media\\v1.0\\picture", 1, TFrameDisplay::Picture}, {"anim", 3, TFrameDisplay::Picture},
      {"anim", 7, TFrameDisplay::Picture},        {"model", 4, TFrameDisplay::NoPlayer},
      {"film", 5, TFrameDisplay::Media},          {"film", 6, TFrameDisplay::Media},
      {"x", 0, TFrameDisplay::None},              {"  ", 1, TFrameDisplay::None},
  };
  for (const DisplayCase& c : cases) {
    EXPECT_EQ(FrameDisplayOf(QString::fromUtf8(c.media), c.kind), c.display) << c.media << " kind " << c.kind;
  }
}

TEST(FrameDisplay, PicturesAreFittedButNeverEnlarged) {
  EXPECT_EQ(FitWithoutEnlarging({40, 30}, {400, 300}), QSize(40, 30));
  EXPECT_EQ(FitWithoutEnlarging({800, 200}, {400, 300}), QSize(400, 100));
  EXPECT_EQ(FitWithoutEnlarging({300, 600}, {400, 300}), QSize(150, 300));
  EXPECT_EQ(FitWithoutEnlarging({500, 100}, {400, 300}), QSize(400, 80));
  EXPECT_EQ(FitWithoutEnlarging({0, 0}, {400, 300}), QSize(0, 0));
}

}  // namespace
