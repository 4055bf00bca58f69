// Producing a print job: the picture or the parameter listing drawn on a QPrinter.
//
// A job for a real printer (or a PDF file) shows the "Printing" box while the pages are
// drawn; the box is modal, so the other windows take no input meanwhile. Between rows
// and pages the job lets the program handle its events, so the windows repaint and
// Cancel works. A job for the print preview draws the same pages without the box.
#pragma once

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QString>
#include <string>
#include <vector>

#include "print/printingdialog.h"

class QPrinter;
class QPainter;

namespace fylex {

enum class PrintOutcome {
    Printed,
    Cancelled,    // Cancel in the "Printing" box: the document was ended early
    NotStarted,   // the printer would not start the document
    PageRefused,  // the printer would not start a new page: the document was ended
};

class PrintJob {
  public:
    // `window` is the parent of the job's box (unless a modal window is open).
    explicit PrintJob(QWidget* window);
    ~PrintJob();

    // The picture centred across the page, one inch from the top, enlarged by the
    // largest whole factor that fits.
    PrintOutcome printpicture(QPrinter& printer, const QImage& picture);

    // The listing rows on pages with the header naming `filename`. The printer's
    // page range, when it has one, selects the pages.
    PrintOutcome printlisting(QPrinter& printer, const std::vector<std::string>& rows,
                              const std::string& filename);

    // The fixed-pitch font of the listing.
    static QFont listingfont();

    // The "Printing" box of the job that runs now (the tests press its Cancel).
    PrintingDialog* box() const { return box_; }

  private:
    bool start(QPrinter& printer, QPainter& painter);
    void finish(QPainter& painter);
    // Lets the program handle its events; false once the job is to stop.
    bool keepgoing();

    QPointer<QWidget> window_;
    QPointer<PrintingDialog> box_;
};

// True while `printer` draws into a print preview rather than onto paper or a file.
bool previewing(const QPrinter& printer);

}  // namespace fylex
