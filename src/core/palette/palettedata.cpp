/*
 * Builds the 21 built-in palette blocks from short constant tables of key colours.
 * `builtinpalette` walks each pair of neighbouring keys of a table and fills every entry from the
 * first key to the second, channel by channel, with `between`. It then fills the entries above 235
 * and sets every flags byte. Each call builds a fresh block from constant data, so calls share no
 * state and may come in any order.
 */
#include "palettedata.h"

#include <span>

namespace fylex {
namespace {

// A key colour of a built-in palette: the entry number and the colour as 0xRRGGBB.
struct Key {
    // The block index, 0..235. The keys of a table must have strictly rising entries, because
    // `between` divides by the gap between two neighbouring keys.
    int entry;
    // Red sits in bits 16..23, green in bits 8..15 and blue in bits 0..7; `component` reads them
    // with shifts 16, 8 and 0.
    uint32_t rgb;
};

// The key entries of the 21 built-in palettes. Every table starts at entry 0 and ends
// at entry 235; the entries between two keys lie on the straight line between them.
constexpr Key k0[] = {{0, 0xFFFFFE},   {16, 0x00009D},  {65, 0xAE00AA},
                      {114, 0xBE0900}, {156, 0xBEB100}, {186, 0x64CE00},
                      {208, 0x00CE00}, {234, 0xFFFEFF}, {235, 0xFEFFFF}};
constexpr Key k1[] = {{0, 0x7D1C00},   {60, 0xCA8500},  {106, 0xEEE800}, {124, 0xCAE200},
                      {182, 0x46A700}, {210, 0x238400}, {234, 0x7C1C00}, {235, 0x6D0000}};
constexpr Key k2[] = {{0, 0x7D002C},   {42, 0xAE00AB},  {75, 0x6C00D9},  {101, 0x1E0DEE},
                      {112, 0x002CEE}, {128, 0x005D00}, {144, 0x008DCE}, {168, 0x00AEA5},
                      {210, 0x09823A}, {234, 0x7C002C}, {235, 0x6D0000}};
constexpr Key k3[] = {{0, 0x002C7D},   {42, 0x00ABAE},  {75, 0x00D96C},
                      {101, 0x0DEE1E}, {119, 0x41E700}, {161, 0xAEBB00},
                      {208, 0x8D3C00}, {234, 0x002C7C}, {235, 0x00006D}};
constexpr Key k4[] = {{0, 0x006D00},   {58, 0xABAE00},  {91, 0xD96C00},  {117, 0xEE1E0D},
                      {135, 0xE70041}, {177, 0xBB00AE}, {202, 0x7500A3}, {211, 0x520C8A},
                      {234, 0x016C00}, {235, 0x1C007D}};
constexpr Key k5[] = {{0, 0xBE001C},   {93, 0xFB00E5},  {118, 0xD200F8}, {205, 0x2F00BE},
                      {212, 0x4200A5}, {234, 0xBD001C}, {235, 0xAE0000}};
constexpr Key k6[] = {{0, 0x001C6D},   {102, 0x008387}, {141, 0x008060},
                      {208, 0x006D1C}, {234, 0x001C6C}, {235, 0x00006D}};
constexpr Key k7[] = {{0, 0xFFFF00},   {67, 0xCB5900},  {132, 0x920600}, {200, 0xD67D00},
                      {222, 0xEFCA00}, {234, 0xFEFF00}, {235, 0xEECD00}};
constexpr Key k8[] = {{0, 0xFFEEEE},   {75, 0xC38282},  {122, 0x934C4C}, {188, 0xCA9595},
                      {227, 0xF6DCDC}, {234, 0xFFEDED}, {235, 0xEEEEEE}};
constexpr Key k9[] = {{0, 0xFFFFFF},   {65, 0x050304},  {129, 0xFAFBFC}, {193, 0x030503},
                      {212, 0x5D5D5D}, {234, 0xFEFEFE}, {235, 0x000001}};
constexpr Key k10[] = {{0, 0xFCF8FC}, {233, 0x0C1010}, {234, 0xFCFCFC}, {235, 0xF8FCFC}};
constexpr Key k11[] = {{0, 0x0099A1},   {3, 0x00BE55},   {5, 0x00CE14},   {11, 0x08FF2C},
                       {25, 0x8DFFBA},  {29, 0x85F6FF},  {33, 0x79BAFF},  {41, 0x6DA1FF},
                       {55, 0x3C91FF},  {70, 0x50FFDE},  {78, 0x00F614},  {80, 0x04E200},
                       {85, 0x4CB200},  {96, 0x6D3424},  {120, 0xA16D04}, {145, 0xFF8920},
                       {161, 0xFFBAAE}, {170, 0xFFFFFF}, {187, 0xFF5D55}, {197, 0xFA0800},
                       {198, 0xEE0800}, {200, 0xE23000}, {205, 0x991800}, {223, 0x1804DA},
                       {234, 0x151DC7}, {235, 0x141C12}};
constexpr Key k12[] = {{0, 0x000004},   {31, 0x0004C8},  {64, 0x0CC8FC},  {95, 0xF8FCFC},
                       {144, 0x00F4FC}, {191, 0x0000F4}, {203, 0x0000BC}, {222, 0x010100},
                       {234, 0x050504}, {235, 0x000000}};
constexpr Key k13[] = {{0, 0xA830A8},   {7, 0xE030E0},   {30, 0x3038E0},  {52, 0x30E0D8},
                       {73, 0x30E030},  {95, 0xE0E0E0},  {118, 0xE0D830}, {140, 0xD83030},
                       {161, 0x283030}, {177, 0x9D309D}, {234, 0x040404}, {235, 0x000000}};
constexpr Key k14[] = {{0, 0x9804DC},   {35, 0xEC107C},  {65, 0xF86420},  {97, 0xB4C400},
                       {126, 0x58FC28}, {157, 0x0CE888}, {195, 0x0C80EC}, {228, 0x641CF8},
                       {232, 0x7414F0}, {233, 0x9008E4}, {234, 0x9008E0}, {235, 0x120816}};
constexpr Key k15[] = {{0, 0x383838},   {32, 0xFC0400},  {64, 0xFCFC04},
                       {96, 0xFCF8FC},  {159, 0xFF750C}, {188, 0xF71800},
                       {224, 0x9D0808}, {234, 0x7D1414}, {235, 0x181818}};
constexpr Key k16[] = {{0, 0x55D630},   {13, 0xEAE64C},  {26, 0xFF8D69},  {39, 0xFFA138},
                       {41, 0xFEAE30},  {52, 0xFFD60C},  {55, 0xFFFF00},  {63, 0xFED701},
                       {74, 0xFFAA00},  {77, 0xFE9A01},  {85, 0xFF7500},  {86, 0xF6AA08},
                       {88, 0xF2EA14},  {95, 0x48D634},  {97, 0x3CCE55},  {103, 0x4CB2AE},
                       {110, 0x5D6195}, {116, 0x715D81}, {128, 0x506195}, {142, 0x3CAEA5},
                       {148, 0x2CAAAA}, {165, 0x0C0C7D}, {177, 0x440069}, {198, 0x9D009D},
                       {207, 0xAA0485}, {219, 0x81006D}, {221, 0x5D088D}, {225, 0x0C1CA1},
                       {230, 0x1CBABA}, {234, 0x24CE55}, {235, 0x040A06}};
constexpr Key k17[] = {{0, 0x855930},   {32, 0xDAA165},  {42, 0xFFC689},  {55, 0x785424},
                       {76, 0xB82C34},  {89, 0x898D55},  {116, 0x7D4828}, {126, 0x553C85},
                       {150, 0x08BAFF}, {173, 0x342010}, {206, 0x6D4028}, {224, 0x120C06},
                       {234, 0x714828}, {235, 0x080404}};
constexpr Key k18[] = {{0, 0x383038},   {21, 0xD830DC},  {44, 0x3038E0},  {66, 0x30E0D8},
                       {87, 0x34E038},  {109, 0xDCE0D8}, {132, 0xE0D830}, {154, 0xD83030},
                       {165, 0xC24C3C}, {186, 0xB08854}, {194, 0xFC9000}, {196, 0xC00000},
                       {215, 0x0A0408}, {234, 0x5575A1}, {235, 0x000000}};
constexpr Key k19[] = {{0, 0x84884C},   {5, 0x807444},   {6, 0x7D502C},   {45, 0xCC985C},
                       {66, 0x7D5524},  {86, 0xB82C34},  {99, 0x898D55},  {126, 0x7D4828},
                       {157, 0x040000}, {216, 0x6D4028}, {234, 0x080404}, {235, 0x000000}};
constexpr Key k20[] = {{0, 0x48045D},   {88, 0xC695D6},  {118, 0xFCFCF0}, {181, 0xF0F000},
                       {218, 0x8D6D28}, {234, 0x6D4434}, {235, 0x0F0605}};

// Indexed by palette number, so position k must hold table k. Spans let tables of different
// lengths share one element type.
constexpr std::array<std::span<const Key>, kPaletteCount> kKeys{
    k0, k1, k2, k3, k4, k5, k6, k7, k8, k9, k10, k11, k12, k13, k14, k15, k16, k17, k18, k19, k20};

uint8_t component(uint32_t rgb, int shift) { return static_cast<uint8_t>((rgb >> shift) & 0xFF); }

// The point at entry e of the line from (ea, ca) to (eb, cb), rounded to the nearest unit.
uint8_t between(int ca, int cb, int ea, int eb, int e) {
    // Positive for every pair of neighbouring keys, since their entries rise; two keys with the
    // same entry would divide by zero here.
    const int den = eb - ea;
    const int weighted = ca * (eb - e) + cb * (e - ea);  // never negative
    // Adding den before dividing by 2*den rounds halves upward. For example, ca=0, cb=3, ea=0,
    // eb=2 and e=1 give weighted 3 and (6+2)/4 = 2, where plain division would give 1. At e=ea the
    // result is exactly ca, and at e=eb it is exactly cb.
    return static_cast<uint8_t>((2 * weighted + den) / (2 * den));
}

}  // namespace

// `Palettes`' constructor stores the result as each palette's block; the block is nudged only
// later, by `buildpalette`.
PaletteBlock builtinpalette(int k) {
    PaletteBlock block{};
    // A number outside 0..20 yields an all-zero block, flags included, rather than an error.
    if (k < 0 || k >= kPaletteCount) return block;
    const std::span<const Key> keys = kKeys[k];
    // Stopping one short of the end pairs each key with the next. A key shared by two segments is
    // written twice, both times with its own colour, since both ends of a segment come out exact.
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const Key a = keys[i], b = keys[i + 1];
        // Both ends are inclusive, so entries 0..235 are all covered when a table starts at 0 and
        // ends at 235.
        for (int e = a.entry; e <= b.entry; ++e) {
            PaletteEntry& p = block[e];
            p.red = between(component(a.rgb, 16), component(b.rgb, 16), a.entry, b.entry, e);
            p.green = between(component(a.rgb, 8), component(b.rgb, 8), a.entry, b.entry, e);
            p.blue = between(component(a.rgb, 0), component(b.rgb, 0), a.entry, b.entry, e);
        }
    }
    // Entries 236..255 lie beyond every table's last key and would otherwise stay zero.
    for (int e = 236; e < 255; ++e) block[e] = {255, 255, 255, 0};
    block[255] = {0, 0, 0, 0};
    // This runs after the fill loops, so the flags 0 written just above are overwritten. Every
    // entry of a valid block, 236..255 included, ends with kAnimatable.
    for (PaletteEntry& p : block) p.flags = kAnimatable;
    return block;
}

}  // namespace fylex
