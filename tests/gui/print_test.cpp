// Printing into PDF files offscreen: the picture and the listing through PrintJob, and
// both commands through their print preview. The files are read back with poppler's
// pdfinfo, pdftotext and pdftoppm.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cctype>
#include <cstdio>

#include "../core/files/filetestutil.h"
#include "commands.h"
#include "displayimage.h"
#include "guitest.h"
#include "print/pagelayout.h"
#include "print/printingdialog.h"
#include "print/printjob.h"

namespace fylex {
namespace {

std::string run(const std::string& cmd) {
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

int pagecount(const QString& pdf) {
    const std::string info = run("pdfinfo '" + pdf.toStdString() + "' 2>&1");
    const std::string pages = testing::reportfield(info, "Pages");
    if (pages.empty() || !std::isdigit(static_cast<unsigned char>(pages[0]))) return -1;
    return std::stoi(pages);
}

// The text of one page (1-based), as laid out on paper.
std::string pagetext(const QString& pdf, int page) {
    const std::string n = std::to_string(page);
    return run("pdftotext -layout -f " + n + " -l " + n + " '" + pdf.toStdString() + "' -");
}

std::vector<std::string> numbered(int n) {
    std::vector<std::string> rows;
    for (int i = 1; i <= n; ++i) rows.push_back("    row " + std::to_string(1000 + i));
    return rows;
}

// How many of the numbered rows a page's text holds.
int rowsonpage(const std::string& text) {
    // "row 1" and three more digits.
    int count = 0;
    for (size_t at = text.find("row 1"); at != std::string::npos; at = text.find("row 1", at + 1)) {
        const auto digit = [&](size_t i) {
            return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
        };
        if (digit(at + 5) && digit(at + 6) && digit(at + 7)) ++count;
    }
    return count;
}

class PrintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_EQ(std::system("command -v pdfinfo >/dev/null && command -v pdftotext >/dev/null"),
                  0)
            << "pdfinfo and pdftotext (poppler-utils) are needed";
    }
    QString file(const char* name) const { return dir.filePath(name); }
    static void topdf(QPrinter& p, const QString& name) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(name);
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageOrientation(QPageLayout::Portrait);
    }

    QTemporaryDir dir;
};

// A 64 x 48 picture: left half red, right half blue.
QImage halves() {
    QImage img(64, 48, QImage::Format_Indexed8);
    img.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) img.setPixel(x, y, x < 32 ? 0 : 1);
    return img;
}

TEST_F(PrintTest, PictureFillsThePageWidthInItsColours) {
    QWidget window;
    PrintJob job(&window);
    QPrinter printer(QPrinter::HighResolution);
    topdf(printer, file("pic.pdf"));
    ASSERT_EQ(job.printpicture(printer, halves()), PrintOutcome::Printed);
    ASSERT_EQ(pagecount(file("pic.pdf")), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Rendered at 144 dpi (two pixels per point). Printer pixels are 1/1200 inch.
    const std::string base = file("pic").toStdString();
    ASSERT_EQ(
        std::system(("pdftoppm -png -r 144 '" + file("pic.pdf").toStdString() + "' '" + base + "'")
                        .c_str()),
        0);
    QImage page(QString::fromStdString(base + "-1.png"));
    ASSERT_FALSE(page.isNull());
    const QRectF area = printer.pageLayout().paintRectPoints();
    const int middle = static_cast<int>(2 * (area.top() + 72 + 100));
    auto colour = [&](int x, int y) { return page.pixelColor(x, y); };
    auto near = [](QColor c, QColor want) {
        return std::abs(c.red() - want.red()) <= 3 && std::abs(c.green() - want.green()) <= 3 &&
               std::abs(c.blue() - want.blue()) <= 3;
    };
    // The picture's extent across the page, and its top, found on the rendered page.
    int left = -1, right = -1, top = -1, bottom = -1;
    for (int x = 0; x < page.width(); ++x)
        if (!near(colour(x, middle), Qt::white)) {
            if (left < 0) left = x;
            right = x;
        }
    for (int y = 0; y < page.height(); ++y)
        if (!near(colour(left + 4, y), Qt::white)) {
            if (top < 0) top = y;
            bottom = y;
        }
    ASSERT_GE(left, 0);
    EXPECT_TRUE(near(colour(left + 4, middle), Qt::red));
    EXPECT_TRUE(near(colour(right - 4, middle), Qt::blue));
    EXPECT_TRUE(near(colour((left + right) / 2 - 4, middle), Qt::red));
    EXPECT_TRUE(near(colour((left + right) / 2 + 4, middle), Qt::blue));
    // One inch below the top of the printable area; centred across it.
    EXPECT_NEAR(top / 2.0, area.top() + 72, 1.0);
    EXPECT_NEAR((left + right + 1) / 4.0, area.center().x(), 1.0);
    // A whole factor of printer pixels, the largest that fits the printable width.
    const double width = (right - left + 1) / 2.0 * 1200 / 72;
    const double factor = std::round(width / 64);
    EXPECT_NEAR(width, 64 * factor, 20.0);
    EXPECT_GT(64 * (factor + 1), printer.width());
    EXPECT_NEAR((bottom - top + 1) / 2.0 * 1200 / 72, 48 * factor, 20.0);
}

TEST_F(PrintTest, CopiesThePdfCannotMakeArePrintedAgain) {
    QWidget window;
    PrintJob job(&window);
    QPrinter printer(QPrinter::HighResolution);
    topdf(printer, file("two.pdf"));
    printer.setCopyCount(2);
    ASSERT_FALSE(printer.supportsMultipleCopies());
    ASSERT_EQ(job.printpicture(printer, halves()), PrintOutcome::Printed);
    EXPECT_EQ(pagecount(file("two.pdf")), 2);
}

TEST_F(PrintTest, ListingPagesWithTheirHeaders) {
    QWidget window;
    PrintJob job(&window);
    QPrinter printer(QPrinter::HighResolution);
    topdf(printer, file("list.pdf"));
    ASSERT_EQ(job.printlisting(printer, numbered(150), "LISTING.FY"), PrintOutcome::Printed);
    const int pages = pagecount(file("list.pdf"));
    ASSERT_GE(pages, 2);
    int total = 0, perpage = 0;
    for (int p = 1; p <= pages; ++p) {
        const std::string text = pagetext(file("list.pdf"), p);
        EXPECT_NE(text.find("LISTING.FY"), std::string::npos) << "page " << p;
        const int n = rowsonpage(text);
        if (p == 1) perpage = n;
        if (p < pages) {
            EXPECT_EQ(n, perpage) << "page " << p;
        }
        total += n;
    }
    EXPECT_EQ(total, 150);
    // A 10 point font on A4: about 60 rows of 12 points on the printable height.
    EXPECT_GT(perpage, 45);
    EXPECT_LT(perpage, 75);
    // The rows are in order and keep their four blanks of indent before the text.
    const std::string first = pagetext(file("list.pdf"), 1);
    EXPECT_LT(first.find("row 1001"), first.find("row 1002"));
    EXPECT_NE(pagetext(file("list.pdf"), 2).find("row " + std::to_string(1001 + perpage)),
              std::string::npos);
}

TEST_F(PrintTest, PageRangeSelectsListingPages) {
    QWidget window;
    PrintJob job(&window);
    QPrinter printer(QPrinter::HighResolution);
    topdf(printer, file("range.pdf"));
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 2);
    ASSERT_EQ(job.printlisting(printer, numbered(150), "RANGE.FY"), PrintOutcome::Printed);
    ASSERT_EQ(pagecount(file("range.pdf")), 1);
    const std::string text = pagetext(file("range.pdf"), 1);
    EXPECT_EQ(text.find("row 1001"), std::string::npos);
    EXPECT_NE(text.find("RANGE.FY"), std::string::npos);
    EXPECT_GT(rowsonpage(text), 0);
}

TEST_F(PrintTest, CancelStopsTheListingAndEndsTheDocument) {
    QWidget window;
    window.show();
    PrintJob job(&window);
    QPrinter printer(QPrinter::HighResolution);
    topdf(printer, file("cancel.pdf"));
    bool seen = false;
    // Runs inside the job, at its first look at the program's events.
    QTimer::singleShot(0, [&] {
        PrintingDialog* box = job.box();
        ASSERT_NE(box, nullptr);
        seen = true;
        EXPECT_TRUE(box->isVisible());
        // The box takes the input: the window is blocked, Cancel works.
        EXPECT_EQ(QApplication::activeModalWidget(), box);
        EXPECT_TRUE(box->cancelbutton()->isEnabled());
        EXPECT_EQ(box->findChildren<QLabel*>().size(), 3);
        EXPECT_EQ(box->findChildren<QLabel*>()[2]->text(), "to print spooler.");
        QTest::mouseClick(box->cancelbutton(), Qt::LeftButton);
    });
    EXPECT_EQ(job.printlisting(printer, numbered(400), "CANCEL.FY"), PrintOutcome::Cancelled);
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(job.box(), nullptr);
    EXPECT_EQ(pagecount(file("cancel.pdf")), 1);
}

// The preview draws its pages without the "Printing" box; printing from it shows the box.
TEST_F(PrintTest, PreviewDrawsWithoutTheBox) {
    QWidget window;
    PrintJob job(&window);
    QPrinter printer(QPrinter::HighResolution);
    topdf(printer, file("fromwidget.pdf"));
    QPrintPreviewWidget preview(&printer);
    std::vector<bool> modes, boxes;
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [&](QPrinter* p) {
        modes.push_back(previewing(*p));
        QTimer::singleShot(0, [&] { boxes.push_back(job.box() != nullptr); });
        job.printlisting(*p, numbered(10), "P.FY");
    });
    preview.updatePreview();
    // The preview's job has not looked at the events: its timer fires only now.
    QApplication::processEvents();
    preview.print();
    EXPECT_EQ(modes, (std::vector<bool>{true, false}));
    EXPECT_EQ(boxes, (std::vector<bool>{false, true}));
    EXPECT_EQ(pagecount(file("fromwidget.pdf")), 1);
}

TEST_F(PrintTest, UnwritableFileDoesNotStart) {
    QWidget window;
    PrintJob job(&window);
    QPrinter printer(QPrinter::HighResolution);
    topdf(printer, "/nonexistent-folder/x.pdf");
    EXPECT_EQ(job.printpicture(printer, halves()), PrintOutcome::NotStarted);
    EXPECT_EQ(job.box(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Runs a print command; `act` gets its preview once it is shown and waits for the user.
void withpreview(TestWindow& t, int id, std::function<void(QPrintPreviewDialog&)> act) {
    t.w.setprinthook([act](QPrintPreviewDialog& d) {
        QTimer::singleShot(0, &d, [&d, act] {
            act(d);
            if (d.isVisible()) d.reject();
        });
    });
    t.w.runcommand(id);
    t.w.setprinthook(nullptr);
}

// Prints from the preview into `pdf`, as its Print button does after the print dialog.
void printfrom(QPrintPreviewDialog& d, const QString& pdf) {
    d.printer()->setOutputFormat(QPrinter::PdfFormat);
    d.printer()->setOutputFileName(pdf);
    auto* widget = d.findChild<QPrintPreviewWidget*>();
    ASSERT_NE(widget, nullptr);
    widget->print();
    d.accept();
}

TEST_F(PrintTest, PrintBitmapCommandPreviewsAndPrints) {
    TestWindow t;
    t.plot(cmd::NewPlot);
    int previewpages = 0;
    withpreview(t, cmd::PrintBitmap, [&](QPrintPreviewDialog& d) {
        auto* widget = d.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(widget, nullptr);
        previewpages = widget->pageCount();
        printfrom(d, file("bitmap.pdf"));
    });
    EXPECT_EQ(previewpages, 1);
    EXPECT_TRUE(t.prompts.empty());
    EXPECT_EQ(pagecount(file("bitmap.pdf")), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(PrintTest, PrintFunctionDataCommandPrintsTheFiguresWithAFormula) {
    TestWindow t;
    Session& s = t.w.session();
    s.fig.z = "p0; z^2+c";
    s.fig.formula = "z=z*z+c";
    int previewpages = 0;
    withpreview(t, cmd::PrintData, [&](QPrintPreviewDialog& d) {
        previewpages = d.findChild<QPrintPreviewWidget*>()->pageCount();
        printfrom(d, file("data.pdf"));
    });
    EXPECT_TRUE(t.prompts.empty());
    ASSERT_EQ(pagecount(file("data.pdf")), previewpages);
    const std::string text = pagetext(file("data.pdf"), 1);
    EXPECT_NE(text.find("fn #1: p0; z^2+c"), std::string::npos) << text;
    EXPECT_NE(text.find("Color Scaling: Escape -- Iterations"), std::string::npos) << text;
    EXPECT_NE(text.find("Formula:"), std::string::npos) << text;
    EXPECT_NE(text.find("z=z*z+c"), std::string::npos) << text;
}

TEST_F(PrintTest, PrinterTroubleWhenTheJobCannotStart) {
    TestWindow t;
    for (int id : {cmd::PrintBitmap, cmd::PrintData}) {
        t.prompts.clear();
        withpreview(t, id,
                    [](QPrintPreviewDialog& d) { printfrom(d, "/nonexistent-folder/p.pdf"); });
        ASSERT_EQ(t.prompts.size(), 1u) << id;
        EXPECT_EQ(t.prompts[0].text, "Printer Trouble:  Unable to proceed!");
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

}  // namespace
}  // namespace fylex
