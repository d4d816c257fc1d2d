#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class QLabel;
class QWidget;
class TZynImage;
class TZynShape;

// The parts of the main window's caption, as read from the server.
struct TZynCaptionParts {
  QString VersionName;
  bool HasSchool = false;
  QString SchoolName;
  QString SchoolNumber;
  // 0: no user.
  std::int32_t RoleCode = 0;
  // Unset: the user has no teacher view.
  std::optional<bool> HeadTeacher;
  QString UserName;
};

// "ИИП «Тал-Школа» - <version> [<school> ][№ - <number> ]<role>[: <user>]".
QString ComposeMainWindowCaption(const TZynCaptionParts& Parts);
// The caption of the current session: product, version, school, role and user.
void MainWindowCaption(QString& Text);
// The workstation name and " v" with the program's version name.
void WorkstationVersionCaption(QString& Text);
// The workstation name by an executable's file name (name and extension); empty when unknown.
QString WorkstationNameForFile(const QString& FileName);
// The same for the running executable.
void GetWorkstationName(QString& Text);

// The note picture with a centred text over an empty area of Parent; one per parent.
void ShowNoteOverlay(QWidget* Parent, const QString& Text, int FontSize);
void RemoveNoteOverlay(QWidget* Parent);
// Left or Top below 0 centres the note on that axis.
void PlaceNoteOverlay(QWidget* Parent, int Left, int Top);
void SetNoteOverlayVisible(QWidget* Parent, QWidget* HiddenControl, bool Visible, int FontSize, const QString& Text);

// The shadow down the right edge of a framed panel and the two edge lines on its host.
void CreateShadowPlank(QWidget* Panel, QWidget* Host, TZynImage*& Image, TZynShape*& Line1, TZynShape*& Line2);
void LayoutShadowPlanks(TZynImage* Image, TZynShape* TopLine, TZynShape* BottomLine);
