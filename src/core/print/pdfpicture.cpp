// A minimal PDF: catalog, page tree, one page, its content stream and one image. The
// cross-reference table needs the byte offset of every object, so the file is built in
// memory and the offsets are taken as the objects are appended.
#include "print/pdfpicture.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "print/pagelayout.h"

namespace fylex {
namespace {

// A4 in points (1/72 inch), rounded as PDF writers usually give it.
constexpr int kPageWidthPt = 595;
constexpr int kPageHeightPt = 842;

// Three fixed decimals with a decimal point whatever the locale, for the coordinates in the
// content stream; for example 419.5 becomes "419.500".
std::string number(double v) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3);
    return std::string(buf, res.ptr);
}

// Collects the whole file in out_, and in offsets_ the byte offset of each object begun. Objects
// are numbered by the order of beginobject() calls, so every "N 0 R" reference depends on the
// objects being begun in that order.
class PdfBuilder {
  public:
    void text(const std::string& s) { out_ += s; }
    void bytes(const std::vector<uint8_t>& b) { out_.append(b.begin(), b.end()); }
    // Starts object number offsets_.size() + 1.
    void beginobject() {
        // The offset is taken before the "N 0 obj" header, because the cross-reference entry must
        // point at the header itself.
        offsets_.push_back(out_.size());
        text(std::to_string(offsets_.size()) + " 0 obj\n");
    }
    void endobject() { text("\nendobj\n"); }
    void stream(const std::string& dict, const std::vector<uint8_t>& data) {
        text("<< " + dict + " /Length " + std::to_string(data.size()) + " >>\nstream\n");
        bytes(data);
        text("\nendstream");
    }
    std::vector<uint8_t> finish(int root) {
        const size_t xref = out_.size();
        // The table starts with object 0, the head of the free list, so it has one entry more than
        // there are objects; /Size below counts the same.
        text("xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n");
        for (size_t off : offsets_) {
            char entry[32];
            // Every entry is exactly 20 bytes: ten offset digits, a blank, the generation 00000, a
            // blank, n, a blank and the line feed.
            std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", off);
            text(entry);
        }
        // startxref gives the byte offset of the xref keyword, taken before the table was written.
        text("trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root " +
             std::to_string(root) + " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n");
        return std::vector<uint8_t>(out_.begin(), out_.end());
    }

  private:
    std::string out_;
    std::vector<size_t> offsets_;
};

// The indexed palette as one hex string: 256 colours, three components each and two digits per
// component, so 1536 digits between the angle brackets.
std::string hextable(const std::array<Rgb, 256>& table) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string s = "<";
    for (const Rgb& c : table)
        for (uint8_t v : {c.red, c.green, c.blue}) {
            s += kHex[v >> 4];
            s += kHex[v & 15];
        }
    return s + ">";
}

}  // namespace

// Encodes for the PDF RunLengthDecode filter. A length byte of 0..127 is followed by that many
// plus one literal bytes. A byte of 129..255 is followed by one byte repeated 257 minus that many
// times. 128 ends the data.
std::vector<uint8_t> runlengthpdf(const uint8_t* data, size_t n) {
    std::vector<uint8_t> out;
    size_t i = 0;
    while (i < n) {
        size_t run = 1;
        while (i + run < n && run < 128 && data[i + run] == data[i]) ++run;
        if (run >= 2) {
            // A run of 5 equal bytes gives 252; the longest run, 128, gives 129.
            out.push_back(static_cast<uint8_t>(257 - run));
            out.push_back(data[i]);
            i += run;
            continue;
        }
        // Literal bytes up to the next pair of equal bytes.
        size_t len = 1;
        // The literal stops before a byte that equals its successor, so that pair can begin a run.
        // For A B C C this writes 1, A, B, then 255, C for the two Cs.
        while (i + len < n && len < 128 && !(i + len + 1 < n && data[i + len] == data[i + len + 1]))
            ++len;
        out.push_back(static_cast<uint8_t>(len - 1));
        out.insert(out.end(), data + i, data + i + len);
        i += len;
    }
    // The end marker is written even for empty input, which then encodes to the single byte 128.
    out.push_back(128);
    return out;
}

std::vector<uint8_t> encodepicturepdf(const Image8& image, const std::array<Rgb, 256>& table,
                                      std::string* reason) {
    const int w = image.width(), h = image.height();
    if (w <= 0 || h <= 0) {
        if (reason) *reason = "there is no image to write";
        return {};
    }
    // The A4 page in pixels at kPdfDpi, so pictureplace() applies the same rules as for a printer
    // page, with one inch of kPdfDpi pixels above the picture.
    const int pagew = kPageWidthPt * kPdfDpi / 72, pageh = kPageHeightPt * kPdfDpi / 72;
    const PicturePlace p = pictureplace(pagew, pageh, kPdfDpi, w, h);
    const double pt = 72.0 / kPdfDpi;
    const double width = p.scale * w * pt, height = p.scale * h * pt;
    // PDF measures y upward from the bottom edge while PicturePlace measures from the top, so the
    // picture's bottom is the page height less its top offset and its height.
    const double left = p.x * pt, bottom = kPageHeightPt - p.y * pt - height;
    // The cm operator maps the image's unit square to width by height points at (left, bottom),
    // and Do paints the image there.
    const std::string content = "q " + number(width) + " 0 0 " + number(height) + " " +
                                number(left) + " " + number(bottom) + " cm /Im1 Do Q\n";

    PdfBuilder pdf;
    // The comment line of bytes above 127 after the header marks the file as binary.
    pdf.text("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    pdf.beginobject();  // 1
    pdf.text("<< /Type /Catalog /Pages 2 0 R >>");
    pdf.endobject();
    pdf.beginobject();  // 2
    pdf.text("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    pdf.endobject();
    pdf.beginobject();  // 3
    pdf.text("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(kPageWidthPt) + " " +
             std::to_string(kPageHeightPt) +
             "] /Resources << /XObject << /Im1 4 0 R >> >> /Contents 5 0 R >>");
    pdf.endobject();
    pdf.beginobject();  // 4
    // The stored bytes go out unchanged, colour offset included, so the table is indexed by byte
    // value rather than by colour index.
    pdf.stream("/Type /XObject /Subtype /Image /Width " + std::to_string(w) + " /Height " +
                   std::to_string(h) + " /ColorSpace [/Indexed /DeviceRGB 255 " + hextable(table) +
                   "] /BitsPerComponent 8 /Filter /RunLengthDecode",
               runlengthpdf(image.bytes().data(), image.bytes().size()));
    pdf.endobject();
    pdf.beginobject();  // 5
    pdf.stream("", std::vector<uint8_t>(content.begin(), content.end()));
    pdf.endobject();
    // Object 1, the catalog, is the root.
    return pdf.finish(1);
}

bool writepicturepdf(const std::filesystem::path& file, const Image8& image,
                     const std::array<Rgb, 256>& table, std::string* reason) {
    const std::vector<uint8_t> bytes = encodepicturepdf(image, table, reason);
    // On an empty image, encodepicturepdf() has already set the reason.
    if (bytes.empty()) return false;
    // Writing to a temporary file and renaming it onto `file` means `file` is touched only after
    // every byte has been written. On either failure the temporary file is removed and `reason`
    // names the target.
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            if (reason) *reason = "cannot write " + file.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        if (reason) *reason = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace fylex
