// The print module: Qt Print Support loads with the first use of the printer.
#include "SlidesPrinterModule.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

const TSlidesPrinterModule kModule{
    [] {
      auto* printer = new QPrinter(QPrinter::HighResolution);
      printer->setPageSize(QPageSize(QPageSize::A4));
      printer->setPageOrientation(QPageLayout::Landscape);
      printer->setCopyCount(1);
      return printer;
    },
    [](QPrinter& Printer) -> QPagedPaintDevice& { return Printer; },
    [](QPrinter& Printer, int Dpi) { Printer.setResolution(Dpi); },
    [](QPrinter& Printer) { return Printer.resolution(); },
    [](QPrinter& Printer, int Count) { Printer.setCopyCount(Count); },
    [](QPrinter& Printer) { return Printer.abort(); },
    [](QPrinter& Printer) {
      return Printer.outputFormat() == QPrinter::PdfFormat ? Printer.outputFileName() : QString();
    },
    [](QPrinter& Printer, const QString& Name) { Printer.setPrinterName(Name); },
    [](QPrinter& Printer) { return Printer.printerName(); },
    [] { return QPrinterInfo::availablePrinterNames(); },
    [](QPrinter& Printer, QWidget* Parent) {
      QPrintDialog dialog(&Printer, Parent);
      dialog.exec();
    },
};

}  // namespace

extern "C" Q_DECL_EXPORT const TSlidesPrinterModule* VintorSlidesPrinterModule() { return &kModule; }
