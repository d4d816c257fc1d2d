#pragma once

#include <QString>
#include <vector>

// A settings file of "[Section]" headers and "Key=Value" lines, held in memory between an explicit Load()
// and Save(). Section and key names compare without letter case; the spelling seen first is the one
// written back. Sections and keys keep the order they were read or added in, and comment (';') and blank
// lines stay where they were, so saving an unchanged file reproduces it. A header repeated later in the
// file continues the first section of that name (the repeated header line is dropped on save).
//
// On disk the file is Windows-1251; a file starting with a UTF-8 byte-order mark is read and written back
// as UTF-8 with the mark, so none of its characters is lost.
//
// Nothing written through this class can add or change another key or section when the file is read back:
//  - a value is flattened: control characters (CR, LF, tab, ...) become a blank and surrounding blanks are
//    trimmed, exactly as a read trims them; '[', ']' and '=' are harmless after the key's '='.
//  - a key name holding '=', '[', ']' or a control character, starting with ';', padded with blanks or
//    empty, and a section name holding '[', ']' or a control character, padded or empty, are refused:
//    the write changes nothing and returns false.
class TIniFile {
 public:
  explicit TIniFile(QString fileName = QString());

  const QString& FileName() const { return fileName_; }

  // Replaces the content with the file's. A missing file reads as empty and succeeds; a file that cannot
  // be read leaves the content empty and returns false.
  bool Load();
  // Writes to a temporary file and renames it over the old one, so a failed save keeps the old file.
  // False when the file cannot be written, and when the file or its folder is marked read-only (no
  // write permission for anyone), even for a user the system would let write.
  [[nodiscard]] bool Save() const;

  bool IsEmpty() const { return sections_.empty(); }
  bool SectionExists(const QString& section) const;
  bool ValueExists(const QString& section, const QString& key) const;

  QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
  // The default also when the value is not a decimal 32-bit integer.
  int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
  // "1"/"0", or "true"/"false" in any letter case; the default for anything else.
  bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;

  bool WriteString(const QString& section, const QString& key, const QString& value);
  bool WriteInteger(const QString& section, const QString& key, int value);
  bool WriteBool(const QString& section, const QString& key, bool value);  // "1" or "0"

  void EraseSection(const QString& section);
  void DeleteKey(const QString& section, const QString& key);

 private:
  struct Line {
    QString text;  // the line as it is written back
    QString key;   // empty for comments, blank lines and anything else that is not "key=value"
    QString value;
  };
  struct Section {
    QString name;
    QString header;
    std::vector<Line> lines;
  };

  void Parse(const QString& text);
  QString Compose() const;
  Section* FindSection(const QString& name);
  const Section* FindSection(const QString& name) const;
  const Line* FindLine(const QString& section, const QString& key) const;

  QString fileName_;
  std::vector<Line> preamble_;  // lines before the first header; keys there belong to no section
  std::vector<Section> sections_;
  bool utf8_ = false;  // read as UTF-8 with a byte-order mark, so written back so
  QString lineBreak_ = QStringLiteral("\r\n");
  bool finalLineBreak_ = true;
};
