#pragma once

// What slide printing needs of Qt Print Support, from the module vintor-print.so beside the
// executable (or where it was built). The module is loaded with the first use of the printer
// (the printer dialog, a print), so that the program does not load Qt Print Support at start.

#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

struct TSlidesPrinterModule {
  // The program's printer: A4 landscape, high resolution, one copy.
  QPrinter* (*MakePrinter)();
  // The printer as the paged device a painter draws on.
  QPagedPaintDevice& (*Paged)(QPrinter& Printer);
  void (*SetResolution)(QPrinter& Printer, int Dpi);
  int (*Resolution)(QPrinter& Printer);
  void (*SetCopyCount)(QPrinter& Printer, int Count);
  bool (*Abort)(QPrinter& Printer);
  // The file a PDF printer writes; empty for any other printer.
  QString (*PdfFileName)(QPrinter& Printer);
  void (*SetPrinterName)(QPrinter& Printer, const QString& Name);
  QString (*PrinterName)(QPrinter& Printer);
  QStringList (*PrinterNames)();
  // Qt's printer dialog for Printer, modal over Parent.
  void (*ExecPrinterDialog)(QPrinter& Printer, QWidget* Parent);
};

// The module's operations; a missing module ends the program with a message, since every
// installation has it beside the executable.
const TSlidesPrinterModule& SlidesPrinterModule();
