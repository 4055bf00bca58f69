#include "print/printjob.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <algorithm>

#include "dialogs/fylexdialog.h"
#include "print/pagelayout.h"
#include "print/printingdialog.h"

namespace fylex {

bool previewing(const QPrinter& printer) {
    // The print preview swaps in an engine that records the pages as pictures.
    const QPaintEngine* engine = printer.paintEngine();
    return engine != nullptr && engine->type() == QPaintEngine::Picture;
}

PrintJob::PrintJob(QWidget* window) : window_(window) {}

PrintJob::~PrintJob() { delete box_; }

QFont PrintJob::listingfont() {
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSize(10);
    return f;
}

bool PrintJob::start(QPrinter& printer, QPainter& painter) {
    printer.setDocName("Print Function Request");
    if (!painter.begin(&printer)) return false;
    if (previewing(printer)) return true;
    // The box takes the program's input for the time of the job: the other windows
    // repaint but do not react, while Cancel does. It sits over the print preview when
    // the job was started there.
    QWidget* parent = QApplication::activeModalWidget();
    if (parent == nullptr) parent = window_;
    box_ = new PrintingDialog(parent);
    box_->setWindowModality(Qt::ApplicationModal);
    box_->show();
    box_->cancelbutton()->setFocus();
    keepgoing();
    return true;
}

void PrintJob::finish(QPainter& painter) {
    painter.end();
    delete box_;
}

bool PrintJob::keepgoing() {
    if (!box_) return true;
    QApplication::processEvents();
    return !box_->printabort();
}

PrintOutcome PrintJob::printpicture(QPrinter& printer, const QImage& picture) {
    QPainter painter;
    if (!start(printer, painter)) return PrintOutcome::NotStarted;
    const PicturePlace place =
        pictureplace(printer.width(), printer.height(), printer.logicalDpiY(), picture.width(),
                     picture.height());
    const QRect target(place.x, place.y, place.scale * picture.width(),
                       place.scale * picture.height());
    // Copies that the printer cannot make itself are printed one after the other.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    PrintOutcome outcome = PrintOutcome::Printed;
    for (int c = 0; c < copies; ++c) {
        if (!keepgoing()) {
            outcome = PrintOutcome::Cancelled;
            break;
        }
        if (c > 0 && !printer.newPage()) {
            outcome = PrintOutcome::PageRefused;
            break;
        }
        // Every picture pixel becomes a whole block of printer pixels in exactly its
        // colour: no smoothing, and no lossy compression in a PDF.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.setRenderHint(QPainter::LosslessImageRendering, true);
        painter.drawImage(target, picture);
    }
    if (outcome == PrintOutcome::Printed && !keepgoing()) outcome = PrintOutcome::Cancelled;
    finish(painter);
    return outcome;
}

PrintOutcome PrintJob::printlisting(QPrinter& printer, const std::vector<std::string>& rows,
                                    const std::string& filename) {
    QPainter painter;
    if (!start(printer, painter)) return PrintOutcome::NotStarted;
    painter.setFont(QFont(listingfont(), painter.device()));
    const QFontMetrics fm(painter.font(), painter.device());
    // A row's height is the character height plus the font's external leading.
    const int lineheight = std::max(1, fm.height() + fm.leading());
    const std::vector<ListingPage> pages =
        paginate(rows, filename, linesperpage(printer.height(), lineheight));

    int first = 1, last = static_cast<int>(pages.size());
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(first, printer.fromPage());
        last = std::min(last, std::max(printer.toPage(), printer.fromPage()));
    }
    // Copies that the printer cannot make itself: the whole range again (collated) or
    // each page several times.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    std::vector<int> order;
    for (int c = 0; c < (printer.collateCopies() ? copies : 1); ++c)
        for (int p = first; p <= last; ++p)
            for (int k = 0; k < (printer.collateCopies() ? 1 : copies); ++k) order.push_back(p);

    PrintOutcome outcome = PrintOutcome::Printed;
    bool firstpage = true;
    for (int p : order) {
        if (!firstpage && !printer.newPage()) {
            outcome = PrintOutcome::PageRefused;
            break;
        }
        firstpage = false;
        const ListingPage& page = pages[p - 1];
        for (size_t r = 0; r < page.size() && outcome == PrintOutcome::Printed; ++r) {
            painter.drawText(0, static_cast<int>(r) * lineheight + fm.ascent(),
                             fromfigure(page[r]));
            if (!keepgoing()) outcome = PrintOutcome::Cancelled;
        }
        if (outcome != PrintOutcome::Printed) break;
    }
    finish(painter);
    return outcome;
}

}  // namespace fylex
