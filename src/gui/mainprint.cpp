// The print commands of the main window: Print Bitmap and Print Function Data.
//
// Both open the print preview of what will be printed; its Print button leads to the
// standard print dialog (printer, copies, page range, or a PDF file when there is no
// printer) and then produces the job, with the "Printing" box and its Cancel.
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "commands.h"
#include "displayimage.h"
#include "mainwindow.h"
#include "print/listing.h"
#include "print/printjob.h"

namespace fylex {

namespace {

// The picture as the window shows it: the image bytes through the live colour table.
QImage shownpicture(const DisplayImage& display) {
    const Image8 bytes = display.snapshot();
    QImage img(bytes.width(), bytes.height(), QImage::Format_Indexed8);
    for (int y = 0; y < bytes.height(); ++y)
        std::copy(bytes.row(y), bytes.row(y) + bytes.width(), img.scanLine(y));
    img.setColorTable(display.colortable());
    return img;
}

}  // namespace

void MainWindow::printcommand(int id) {
    Session& s = *session_;
    const bool picture = id == cmd::PrintBitmap;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName("Print Function Request");
    if (!printer.isValid()) {
        // Without a printer the listing quietly does nothing.
        if (picture) ask("Cannot print " + s.title, MsgButtons::Ok, MsgIcon::Error);
        return;
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QImage image = picture ? shownpicture(*display_) : QImage();
    const std::vector<std::string> rows = picture ? std::vector<std::string>() : listingrows(s);
    const std::string name = filename_.toStdString();
    QApplication::restoreOverrideCursor();

    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName("PrintPreview");
    preview.setWindowTitle(picture ? "Print Bitmap" : "Print Function Data");
    PrintJob job(this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* p) {
        const PrintOutcome outcome =
            picture ? job.printpicture(*p, image) : job.printlisting(*p, rows, name);
        if (outcome == PrintOutcome::NotStarted)
            ask("Printer Trouble:  Unable to proceed!", MsgButtons::Ok, MsgIcon::Error);
    });
    if (printhook_) printhook_(preview);
    preview.exec();
}

}  // namespace fylex
