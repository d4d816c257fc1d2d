#pragma once

#include <QCursor>
#include <QFont>
#include <QMap>
#include <QString>

#include <cstdint>

class QWidget;

// The skin resource file beside the executable: a Qt binary resource file that holds the
// skin's style sheet ("SkinData") and its settings ("SkinIni", key=value lines).
inline constexpr char SkinLibraryFileName[] = "zynSysLSR.rcc";

// The program's skin: what gives the skinned controls (buttons, edits) their look.
struct TZynSkinData {
  QString StyleSheet;
  QMap<QString, QString> Settings;
  bool HasStoredSkin = false;
};

// The skin data module: one for the run, made on first use.
class TdtmdlZynSkinData {
 public:
  TdtmdlZynSkinData();
  // Reads the stored skin from a skin resource file; false (and no stored skin) when it
  // cannot be read.
  bool LoadStoredSkin(const QString& Path);

  TZynSkinData skndtTalSchool;
};

// The skin every form of the chain gets; loaded from the program folder on first use.
TZynSkinData* GetSkinData();
// Loads the skin from another file (tests); whether a stored skin was found.
bool ReloadSkinData(const QString& Path);
// Gives a form and all its controls the skin.
void AssignSkinData(QWidget* Form, const TZynSkinData* Skin);

// The fonts the forms were drawn with ("MS Sans Serif", "Microsoft Sans Serif", "Arial",
// "Tahoma") mapped to installed fonts of the same metrics; done once, before the first form.
void MapFormFonts();
// A font of the forms by name, pixel height and weight.
QFont FormFont(const QString& Name, int PixelSize, bool Bold = false);

enum TZynFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
// Gives Control's text the font (Size in points) and colour; nothing for nil.
void SetStandardFont(QWidget* Control, int Size, unsigned Style, std::uint32_t ColorBgr, const QString& Name);
// The link look: "Microsoft Sans Serif" 8, underlined, 0x9E632A.
void SetLinkFont(QWidget* Control);

// Screen cursor number 10 is the zoom cursor of the image resource library.
inline constexpr int crZoom = 10;
void LoadZoomCursor();
// A cursor of the program's cursor table; the arrow for an unknown number.
QCursor ScreenCursor(int Number);
