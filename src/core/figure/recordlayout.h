// The layout of a FigureRecord: one table that says, for every stored field of a Figure,
// where it lives in the 1881 bytes, how wide it is and how it travels.
//
// `packfigure` writes and `unpackfigure` reads the fields by walking this table; what is
// not a plain copy (the version rules and range repairs) is done by named conversions in
// figureops.cpp. Bytes that no entry covers are reserved: they are never written, so they
// keep whatever the record held. A field is found by its member, e.g.
// `readfield<&Figure::plot3d>(r)`, so no offset is written twice.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include "figure/figure.h"
#include "figure/figurerecord.h"

namespace fylex {

// How a field travels between the working parameters and a record.
enum class Transfer : uint8_t {
    Both,       // packed and unpacked as it stands
    Inversion,  // the inversion centre and radius: only while inversion is on
    Shared,     // an option of the whole run: packed into every slot, unpacked while unlocked
    PackOnly,   // written into the record, never read back
    Version,    // the format version: always written as, and taken to be, the current one
};

// The attractors are stored as six real parts followed by six imaginary parts.
using Attractors = std::array<Complex, 6>;

using FieldMember = std::variant<double Figure::*, int16_t Figure::*, int32_t Figure::*,
                                 std::string Figure::*, Attractors Figure::*>;

struct RecordField {
    int offset;
    FieldMember member;
    int textwidth = 0;    // texts: the capacity, terminator included
    int16_t highest = 0;  // options 0..highest: any other stored value reads as 0 (0: none)
    Transfer transfer = Transfer::Both;

    // The number of bytes the field takes in the record.
    constexpr int width() const {
        switch (member.index()) {
            case 0: return 8;
            case 1: return 2;
            case 2: return 4;
            case 3: return textwidth;
            default: return 2 * 6 * 8;
        }
    }
};

namespace layout {
constexpr RecordField real(int off, double Figure::*m, Transfer t = Transfer::Both) {
    return {off, m, 0, 0, t};
}
constexpr RecordField int16(int off, int16_t Figure::*m, Transfer t = Transfer::Both) {
    return {off, m, 0, 0, t};
}
// A small option 0..highest.
constexpr RecordField option(int off, int16_t Figure::*m, int16_t highest) {
    return {off, m, 0, highest, Transfer::Both};
}
constexpr RecordField int32(int off, int32_t Figure::*m) { return {off, m}; }
constexpr RecordField text(int off, std::string Figure::*m, int capacity) {
    return {off, m, capacity};
}
constexpr RecordField pairs(int off, Attractors Figure::*m) { return {off, m}; }
}  // namespace layout

// Every stored field, by offset.
inline constexpr RecordField kRecordFields[] = {
    layout::real(0, &Figure::cr),
    layout::real(8, &Figure::ci),
    layout::real(16, &Figure::rmax),
    layout::real(24, &Figure::rmin),
    layout::real(32, &Figure::imax),
    layout::real(40, &Figure::imin),
    layout::real(48, &Figure::resumecr),
    layout::real(56, &Figure::resumeci),
    layout::real(64, &Figure::resumecol),
    layout::real(72, &Figure::convlimit),
    layout::pairs(80, &Figure::attractors),
    layout::real(176, &Figure::limit),
    layout::real(184, &Figure::cutoff),
    layout::real(192, &Figure::magnify),
    layout::int32(200, &Figure::code1),
    layout::real(204, &Figure::cy),
    layout::real(212, &Figure::cz),
    layout::real(220, &Figure::cw),
    // 228..243 reserved
    layout::option(244, &Figure::evenonly, 1),
    layout::int16(246, &Figure::exclude),
    layout::option(248, &Figure::angleflag, 2),
    layout::option(250, &Figure::solidflag, 2),
    layout::real(252, &Figure::rtl),
    layout::real(260, &Figure::itl),
    // 268..331 reserved
    layout::int16(332, &Figure::biomorph),
    layout::int16(334, &Figure::alertflag, Transfer::Shared),
    layout::int16(336, &Figure::angleonly, Transfer::PackOnly),
    // 338..339 reserved
    layout::int16(340, &Figure::autosaveflag, Transfer::Shared),
    layout::int16(342, &Figure::backupflag, Transfer::Shared),
    layout::int16(344, &Figure::aspectflag),
    layout::int16(346, &Figure::warnflag, Transfer::Shared),
    layout::text(348, &Figure::bail, kTextBail),
    layout::text(400, &Figure::init, kTextInit),
    layout::text(452, &Figure::formula, kTextFormula),
    layout::int16(1476, &Figure::gradflag),
    layout::int16(1478, &Figure::fn3),
    layout::int16(1480, &Figure::fn4),
    layout::int16(1482, &Figure::symmetry),
    layout::int16(1484, &Figure::qfactor),
    layout::int16(1486, &Figure::decompangle),
    layout::int16(1488, &Figure::sliceflag),
    layout::int16(1490, &Figure::outline),
    layout::real(1492, &Figure::si),
    layout::int16(1500, &Figure::guessleft),
    layout::int16(1502, &Figure::guessright),
    layout::int16(1504, &Figure::guesstop),
    layout::int16(1506, &Figure::guessbottom),
    layout::real(1508, &Figure::epsilon),
    layout::option(1516, &Figure::spinflag, 1),
    layout::int16(1518, &Figure::splitflag),
    layout::int16(1520, &Figure::rotation),
    layout::int16(1522, &Figure::version, Transfer::Version),
    layout::int16(1524, &Figure::seed),
    layout::option(1526, &Figure::deffnflag, 1),
    layout::int16(1528, &Figure::fn1),
    layout::int16(1530, &Figure::fn2),
    layout::option(1532, &Figure::switchflag, 2),
    layout::int16(1534, &Figure::converge),
    layout::int16(1536, &Figure::addflag),
    layout::int16(1538, &Figure::multflag),
    layout::real(1540, &Figure::arglimit),
    layout::real(1548, &Figure::cx),
    layout::real(1556, &Figure::hj),
    layout::real(1564, &Figure::hk),
    layout::real(1572, &Figure::cj),
    layout::real(1580, &Figure::ck),
    layout::real(1588, &Figure::Ox, Transfer::Inversion),
    layout::real(1596, &Figure::Oy, Transfer::Inversion),
    layout::real(1604, &Figure::radius, Transfer::Inversion),
    layout::option(1612, &Figure::boundflag, 1),
    layout::int16(1614, &Figure::zlimit),
    layout::int16(1616, &Figure::iterations),
    layout::int16(1618, &Figure::sector),
    layout::int16(1620, &Figure::rsteps),
    layout::int16(1622, &Figure::resumex),
    layout::option(1624, &Figure::invert, 1),
    layout::int16(1626, &Figure::attractorcount),
    layout::int16(1628, &Figure::julia),
    layout::int16(1630, &Figure::continueflag),
    layout::int16(1632, &Figure::rise),
    layout::int16(1634, &Figure::limitflag),
    layout::int16(1636, &Figure::epflag),
    layout::int16(1638, &Figure::levelflag),
    layout::int16(1640, &Figure::setflag),
    layout::int16(1642, &Figure::bioflag),
    layout::int16(1644, &Figure::newflag),
    layout::int16(1646, &Figure::qflag),
    layout::int16(1648, &Figure::preflag),
    layout::int16(1650, &Figure::phflag),
    layout::int16(1652, &Figure::plot3d),
    layout::int16(1654, &Figure::scale3d),
    layout::int16(1656, &Figure::colorflag),
    layout::text(1658, &Figure::z, kTextZ),
    layout::text(1739, &Figure::z2, kTextZ),
    layout::text(1820, &Figure::z3, kTextZ3),
};

// Records of version 321 held a 512-byte formula further on, where the current formula
// field ends.
inline constexpr int kFormula321Offset = 964;
inline constexpr int kFormula321Width = 512;

namespace layout {
template <class P>
struct MemberOf;
template <class T>
struct MemberOf<T Figure::*> {
    using type = T;
};
template <auto M>
using FieldType = typename MemberOf<decltype(M)>::type;

template <auto M>
consteval const RecordField& find() {
    // Compared as whole variants: std::get_if on a table entry is not a constant
    // expression under the sanitizers' pointer checks.
    constexpr FieldMember wanted{M};
    for (const RecordField& e : kRecordFields)
        if (e.member == wanted) return e;
    throw "this member is not stored in a FigureRecord";
}
}  // namespace layout

// The entry of the field that holds member M.
template <auto M>
inline constexpr const RecordField& recordfield = layout::find<M>();

// The offset of the field that holds member M.
template <auto M>
inline constexpr int recordoffset = recordfield<M>.offset;

// The value that the field of member M holds in `r`.
template <auto M>
layout::FieldType<M> readfield(const FigureRecord& r) {
    using T = layout::FieldType<M>;
    constexpr const RecordField& e = recordfield<M>;
    if constexpr (std::is_same_v<T, double>)
        return r.f64(e.offset);
    else if constexpr (std::is_same_v<T, int16_t>)
        return r.i16(e.offset);
    else if constexpr (std::is_same_v<T, int32_t>)
        return r.i32(e.offset);
    else
        return r.text(e.offset, e.textwidth);
}

// Stores `v` in the field of member M of `r`.
template <auto M>
void writefield(FigureRecord& r, const layout::FieldType<M>& v) {
    using T = layout::FieldType<M>;
    constexpr const RecordField& e = recordfield<M>;
    if constexpr (std::is_same_v<T, double>)
        r.setf64(e.offset, v);
    else if constexpr (std::is_same_v<T, int16_t>)
        r.seti16(e.offset, v);
    else if constexpr (std::is_same_v<T, int32_t>)
        r.seti32(e.offset, v);
    else
        r.settext(e.offset, e.textwidth, v);
}

}  // namespace fylex
