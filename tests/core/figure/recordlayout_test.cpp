/*
 * Checks the table that places each Figure member in the fixed-size binary figure record. The
 * placement must match a separately written list of offsets and widths, and the fields plus three
 * reserved ranges must cover every record byte exactly once. Packing a figure that differs in one
 * field may change only that field's bytes, to an expected little-endian encoding, and unpacking
 * must give the value back. Reserved bytes, the inversion fields and unused text tails must
 * survive packing, and the typed field accessors must agree with raw reads at the same offsets.
 */
#include "figure/recordlayout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "figure/figureops.h"

namespace fylex {
namespace {

// Merges several lambdas into one callable so that a single std::visit can cover each
// member-pointer type the variant holds.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// One expected placement. attractors is 96 bytes wide: six complex values, each a real and an
// imaginary double of 8 bytes.
struct Expected {
    FieldMember member;
    int offset;
    int width;
};

// The stored format, written out independently of the table: a field moved, widened or
// left out of the table shows up here.
const Expected kStoredFormat[] = {
    {&Figure::cr, 0, 8},
    {&Figure::ci, 8, 8},
    {&Figure::rmax, 16, 8},
    {&Figure::rmin, 24, 8},
    {&Figure::imax, 32, 8},
    {&Figure::imin, 40, 8},
    {&Figure::resumecr, 48, 8},
    {&Figure::resumeci, 56, 8},
    {&Figure::resumecol, 64, 8},
    {&Figure::convlimit, 72, 8},
    {&Figure::attractors, 80, 96},
    {&Figure::limit, 176, 8},
    {&Figure::cutoff, 184, 8},
    {&Figure::magnify, 192, 8},
    {&Figure::code1, 200, 4},
    {&Figure::cy, 204, 8},
    {&Figure::cz, 212, 8},
    {&Figure::cw, 220, 8},
    {&Figure::evenonly, 244, 2},
    {&Figure::exclude, 246, 2},
    {&Figure::angleflag, 248, 2},
    {&Figure::solidflag, 250, 2},
    {&Figure::rtl, 252, 8},
    {&Figure::itl, 260, 8},
    {&Figure::biomorph, 332, 2},
    {&Figure::alertflag, 334, 2},
    {&Figure::angleonly, 336, 2},
    {&Figure::autosaveflag, 340, 2},
    {&Figure::backupflag, 342, 2},
    {&Figure::aspectflag, 344, 2},
    {&Figure::warnflag, 346, 2},
    {&Figure::bail, 348, 52},
    {&Figure::init, 400, 52},
    {&Figure::formula, 452, 1024},
    {&Figure::gradflag, 1476, 2},
    {&Figure::fn3, 1478, 2},
    {&Figure::fn4, 1480, 2},
    {&Figure::symmetry, 1482, 2},
    {&Figure::qfactor, 1484, 2},
    {&Figure::decompangle, 1486, 2},
    {&Figure::sliceflag, 1488, 2},
    {&Figure::outline, 1490, 2},
    {&Figure::si, 1492, 8},
    {&Figure::guessleft, 1500, 2},
    {&Figure::guessright, 1502, 2},
    {&Figure::guesstop, 1504, 2},
    {&Figure::guessbottom, 1506, 2},
    {&Figure::epsilon, 1508, 8},
    {&Figure::spinflag, 1516, 2},
    {&Figure::splitflag, 1518, 2},
    {&Figure::rotation, 1520, 2},
    {&Figure::version, 1522, 2},
    {&Figure::seed, 1524, 2},
    {&Figure::deffnflag, 1526, 2},
    {&Figure::fn1, 1528, 2},
    {&Figure::fn2, 1530, 2},
    {&Figure::switchflag, 1532, 2},
    {&Figure::converge, 1534, 2},
    {&Figure::addflag, 1536, 2},
    {&Figure::multflag, 1538, 2},
    {&Figure::arglimit, 1540, 8},
    {&Figure::cx, 1548, 8},
    {&Figure::hj, 1556, 8},
    {&Figure::hk, 1564, 8},
    {&Figure::cj, 1572, 8},
    {&Figure::ck, 1580, 8},
    {&Figure::Ox, 1588, 8},
    {&Figure::Oy, 1596, 8},
    {&Figure::radius, 1604, 8},
    {&Figure::boundflag, 1612, 2},
    {&Figure::zlimit, 1614, 2},
    {&Figure::iterations, 1616, 2},
    {&Figure::sector, 1618, 2},
    {&Figure::rsteps, 1620, 2},
    {&Figure::resumex, 1622, 2},
    {&Figure::invert, 1624, 2},
    {&Figure::attractorcount, 1626, 2},
    {&Figure::julia, 1628, 2},
    {&Figure::continueflag, 1630, 2},
    {&Figure::rise, 1632, 2},
    {&Figure::limitflag, 1634, 2},
    {&Figure::epflag, 1636, 2},
    {&Figure::levelflag, 1638, 2},
    {&Figure::setflag, 1640, 2},
    {&Figure::bioflag, 1642, 2},
    {&Figure::newflag, 1644, 2},
    {&Figure::qflag, 1646, 2},
    {&Figure::preflag, 1648, 2},
    {&Figure::phflag, 1650, 2},
    {&Figure::plot3d, 1652, 2},
    {&Figure::scale3d, 1654, 2},
    {&Figure::colorflag, 1656, 2},
    {&Figure::z, 1658, 81},
    {&Figure::z2, 1739, 81},
    {&Figure::z3, 1820, 61},
};

// Bytes that no field covers.
struct Range {
    // first is inclusive and end is exclusive, so {228, 244} covers the 16 bytes from the end of
    // cw (220 + 8) up to evenonly.
    int first, end;
};
// The gaps are after cw (228 to 244), after itl (268 to 332) and between angleonly and
// autosaveflag (338 to 340).
const Range kReserved[] = {{228, 244}, {268, 332}, {338, 340}};

bool reserved(int i) {
    for (const Range& g : kReserved)
        if (i >= g.first && i < g.end) return true;
    return false;
}

// Equal counts plus exactly one match for each expected member means the table holds no row beyond
// this list.
TEST(RecordLayout, FieldsSitAtTheirStoredOffsets) {
    ASSERT_EQ(std::size(kRecordFields), std::size(kStoredFormat));
    for (const Expected& x : kStoredFormat) {
        SCOPED_TRACE(x.offset);
        int found = 0;
        for (const RecordField& e : kRecordFields) {
            if (e.member != x.member) continue;
            ++found;
            EXPECT_EQ(e.offset, x.offset);
            EXPECT_EQ(e.width(), x.width);
        }
        EXPECT_EQ(found, 1);
    }
}

TEST(RecordLayout, FieldsTileTheRecordAroundTheReservedBytes) {
    // owners counts the fields covering each byte; the assertion stops before an index past the
    // record would be written. For the tiling check to pass, the record must end where z3 ends, at
    // 1820 + 61 = 1881.
    std::vector<int> owners(kFigureRecordSize, 0);
    for (const RecordField& e : kRecordFields)
        for (int i = e.offset; i < e.offset + e.width(); ++i) {
            ASSERT_LT(i, kFigureRecordSize);
            ++owners[i];
        }
    for (int i = 0; i < kFigureRecordSize; ++i) EXPECT_EQ(owners[i], reserved(i) ? 0 : 1) << i;
}

// Little-endian bytes of a value, written out here rather than by the record's accessors.
template <class T>
std::vector<uint8_t> littleendian(T v) {
    // The value's bytes are copied into a 64-bit word and shifted out lowest first, giving sizeof
    // v bytes.
    uint64_t u = 0;
    std::memcpy(&u, &v, sizeof v);
    std::vector<uint8_t> b;
    for (size_t i = 0; i < sizeof v; ++i) b.push_back(static_cast<uint8_t>(u >> (8 * i)));
    return b;
}

// Gives the field's member a value that differs from the defaults and survives the range
// repairs, and returns the bytes that value must have in the record.
std::vector<uint8_t> setdistinct(const RecordField& e, Figure& f) {
    return std::visit(
        Overloaded{
            [&](double Figure::*m) {
                // Doubles get 0.25 plus the offset, so every double field gets its own value. For
                // example, cr at 0 gets 0.25 and epsilon at 1508 gets 1508.25.
                f.*m = 0.25 + e.offset;
                return littleendian(f.*m);
            },
            [&](int16_t Figure::*m) {
                // Short fields take their highest allowed value, which a range repair keeps.
                // Without one they take 3, or 4 when 3 is already the default.
                const int16_t v =
                    e.highest != 0 ? e.highest : (Figure{}.*m == 3 ? int16_t{4} : int16_t{3});
                f.*m = v;
                // A Version field packs kCurrentVersion whatever the member holds.
                return littleendian(e.transfer == Transfer::Version ? kCurrentVersion : v);
            },
            [&](int32_t Figure::*m) {
                // Each of the four bytes differs, so a wrong byte order shows up.
                f.*m = 0x01020304;
                return littleendian(f.*m);
            },
            [&](std::string Figure::*m) {
                // textwidth - 1 letters plus the terminating zero fill the field exactly. The
                // letter comes from the offset: formula at 452 gives 452 % 26 = 10, so 'k'.
                f.*m = std::string(static_cast<size_t>(e.textwidth - 1),
                                   static_cast<char>('a' + e.offset % 26));
                std::vector<uint8_t> b((f.*m).begin(), (f.*m).end());
                b.push_back(0);
                return b;
            },
            [&](Attractors Figure::*m) {
                // The record holds the six real parts first and then the six imaginary parts, 48
                // bytes each.
                std::vector<uint8_t> re, im;
                for (int i = 0; i < 6; ++i) {
                    (f.*m)[i] = {i + 0.5, -i - 0.75};
                    const auto r = littleendian((f.*m)[i].re), j = littleendian((f.*m)[i].im);
                    re.insert(re.end(), r.begin(), r.end());
                    im.insert(im.end(), j.begin(), j.end());
                }
                re.insert(re.end(), im.begin(), im.end());
                return re;
            },
        },
        e.member);
}

bool samevalue(const RecordField& e, const Figure& a, const Figure& b) {
    // Compares the member the variant names in both figures, whatever its type.
    return std::visit([&](auto m) { return a.*m == b.*m; }, e.member);
}

TEST(RecordLayout, EveryFieldPacksAtItsOffsetAndUnpacksBack) {
    for (const RecordField& e : kRecordFields) {
        SCOPED_TRACE(e.offset);
        Session base;
        base.fig.invert = 1;    // so that the inversion fields travel
        base.fig.rsteps = 512;  // a plot that fits a quarter keeps its sector
        // changed starts as a copy of base, so the only difference between the two packs is the
        // field under test.
        Session changed = base;
        const std::vector<uint8_t> want = setdistinct(e, changed.fig);
        ASSERT_EQ(static_cast<int>(want.size()), e.width());

        FigureRecord before, after;
        // Both records start with the same fill, so bytes that packing does not write also compare
        // equal outside the field.
        before.bytes.fill(0xA5);
        after.bytes.fill(0xA5);
        packfigure(base, before);
        packfigure(changed, after);
        for (int i = 0; i < kFigureRecordSize; ++i) {
            if (i >= e.offset && i < e.offset + e.width())
                EXPECT_EQ(after.bytes[i], want[i - e.offset]) << "offset " << i;
            else
                EXPECT_EQ(after.bytes[i], before.bytes[i]) << "offset " << i;
        }

        Session back;
        unpackfigure(back, after);
        // Version unpacks as kCurrentVersion, and a PackOnly field unpacks to the default
        // session's value rather than the packed one. Every other field round-trips to the changed
        // value.
        switch (e.transfer) {
            case Transfer::Version: EXPECT_EQ(back.fig.version, kCurrentVersion); break;
            case Transfer::PackOnly: EXPECT_TRUE(samevalue(e, back.fig, Session{}.fig)); break;
            default: EXPECT_TRUE(samevalue(e, back.fig, changed.fig)); break;
        }
    }
}

TEST(RecordLayout, ReservedBytesAndTextTailsAreKept) {
    FigureRecord r;
    // A fixed linear congruential sequence fills the record, so the untouched bytes are varied yet
    // the same on every run.
    uint32_t x = 12345;
    for (uint8_t& b : r.bytes) {
        x = x * 1103515245u + 12345u;
        b = static_cast<uint8_t>(x >> 16);
    }
    const FigureRecord orig = r;
    Session s;
    s.fig.z = "p0; z^2+c";
    packfigure(s, r);
    // For example, "p0; z^2+c" has 9 characters, so the tail starts 10 bytes into z and runs to
    // the end of its kTextZ bytes.
    const int ztail = recordoffset<&Figure::z> + static_cast<int>(s.fig.z.size()) + 1;
    const int zend = recordoffset<&Figure::z> + kTextZ;
    for (int i = 0; i < kFigureRecordSize; ++i) {
        // The inversion bytes run from Ox at 1588 to the end of radius at 1612, and this pack is
        // expected to leave them untouched.
        const bool inversion =
            i >= recordoffset<&Figure::Ox> && i < recordoffset<&Figure::radius> + 8;
        const bool tail = i >= ztail && i < zend;
        if (reserved(i) || inversion || tail) {
            EXPECT_EQ(r.bytes[i], orig.bytes[i]) << i;
        }
    }
    // Unpacking and packing again changes none of them either.
    FigureRecord again = r;
    // Unpacking and packing again must leave the reserved ranges as they were in the original
    // record.
    unpackfigure(s, again);
    packfigure(s, again);
    for (int i = 0; i < kFigureRecordSize; ++i)
        if (reserved(i)) {
            EXPECT_EQ(again.bytes[i], orig.bytes[i]) << i;
        }
}

TEST(RecordLayout, TypedAccessorsReadAndWriteTheField) {
    FigureRecord r;
    writefield<&Figure::rotation>(r, -370);
    // 70000 does not fit in 16 bits, so the raw i32 read at 200 shows that code1 uses all four
    // bytes.
    writefield<&Figure::code1>(r, 70000);
    writefield<&Figure::epsilon>(r, 0.125);
    writefield<&Figure::z3>(r, "2hr");
    EXPECT_EQ(r.i16(1520), -370);
    EXPECT_EQ(r.i32(200), 70000);
    EXPECT_EQ(r.f64(1508), 0.125);
    EXPECT_EQ(r.text(1820, 61), "2hr");
    EXPECT_EQ(readfield<&Figure::rotation>(r), -370);
    EXPECT_EQ(readfield<&Figure::code1>(r), 70000);
    EXPECT_EQ(readfield<&Figure::epsilon>(r), 0.125);
    EXPECT_EQ(readfield<&Figure::z3>(r), "2hr");
}

}  // namespace
}  // namespace fylex
