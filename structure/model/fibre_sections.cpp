/*
 * Reads the fibre sections in two passes over the same input, and prints the summed properties of
 * each section. The count pass of READ_FIBERM records where the fibres of each section and the
 * states of each member begin; the data pass fills the fibre records and follows those ranges to
 * number the states by family. The order is therefore allocate_index, count pass, allocate_tables,
 * data pass, since the fibre and state tables are sized from the counts. Each pass needs the input
 * to stand at the section count. FibreSectionTables holds the storage, and type_arrays gives the
 * per-type views that READ_FIBERM works on.
 */
#include "structure/model/fibre_sections.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "casehub/fibre_section_file.h"
#include "casehub/input_values.h"
#include "structure/casefiles/message_log.h"
#include "structure/model/model_io.h"

namespace dyn {

using namespace model_io;

namespace {

// A code carried in a real of the file, as an integer; a value that is not
// a number or lies beyond the integers is no code (0).
int32_t whole_code(double v)
{
    // The limits lie just outside the integer range and are themselves excluded, so the truncating
    // cast cannot overflow: 2147483647.5 still becomes 2147483647. A NaN fails the comparison and
    // gives 0.
    if (!(v > -2147483649.0 && v < 2147483648.0)) return 0;
    return static_cast<int32_t>(v);
}

// Single-precision constants of the fibre rules, widened.
constexpr double k1e5 = 9.999999747378752e-6;
constexpr double k1e6 = 9.999999974752427e-7;
constexpr double k1e4 = 9.999999747378752e-5;
constexpr double k06 = 0.6000000238418579;
constexpr double k0001 = 0.0010000000474974513;

// Index of a fibre member type in FIBRE_TYPES, -1 for other types.
int fibre_type_index(int32_t m_type)
{
    for (std::size_t i = 0; i < FIBRE_TYPES.size(); ++i)
        if (FIBRE_TYPES[i].m_type == m_type) return static_cast<int>(i);
    return -1;
}

// Elements of these types take their sections from the NewElementEntry list, while the types in
// FIBRE_TYPES take them from N_SECTION of the element.
bool arbitrary(int32_t m_type) { return m_type >= 51 && m_type <= 70; }


// Reading context shared by both passes.
struct Reader {
    // Bound to the error argument of READ_FIBERM, so fail and refuse set its result directly. Both
    // return nothing, which allows "return rd.fail(...)" in a void function.
    int& error;
    void fail(int o, const char* where)
    {
        error = 1;
        log_format("(3A)", " エラー：ファイバーデータの", where,
                   o == kEnd ? "でファイルが終わっている。" : "にエラーがある。");
    }
    void refuse(const char* what, int value)
    {
        error = 1;
        log_format("(2A,I8)", " エラー：ファイバーデータ：", what, value);
    }
};

struct SectionHeader {
    int32_t number = 0, n = 0;
    std::array<double, 20> params{};   // SECTION_PARAMS(1..20) at [0..19]
    double param(int k) const { return params[static_cast<std::size_t>(k - 1)]; }
};

int read_header(SectionHeader& h)
{
    int o = entry(h.number, h.n, h.params);
    if (o != kRead) return o;
    // A section holds no negative count of parts.
    if (h.n < 0) return kBad;
    // A 14th parameter of exactly 1 announces a second line of 20 values. Nothing uses them, but
    // they have to be read, or the first component would be taken from that line.
    if (h.param(14) == 1.0) {
        std::array<double, 20> second{};
        o = entry(second);
    }
    return o;
}

struct Component {
    int32_t number = 0, code = 0;
    std::array<double, 9> p{};       // p1..p9 at [0..8]
    std::array<double, 9> e{};       // e1..e9 at [0..8]
    // Tells an extra value that is absent from one that is 0, as both read 0 in e; codes 3 and 16
    // depend on the difference.
    int n_extra = 0;
    double P(int k) const { return p[static_cast<std::size_t>(k - 1)]; }
    double E(int k) const { return e[static_cast<std::size_t>(k - 1)]; }
};

// A line whose values no material or hinge has is refused here, in the
// counting pass, before anything is sized from the file.
int read_component(Component& c, int32_t section, double section_8)
{
    int o = entry(c.number, c.code, c.p);
    if (o != kRead) return o;
    if (const std::string why = casehub::fibre_line_refusal(section, c.number, c.code, c.p.data()); !why.empty()) {
        note_refusal(why);
        return kBad;
    }
    // Both passes have to give the same section parameter here, or they would disagree on whether
    // a line of extra values follows.
    c.n_extra = casehub::FIBRE_EXTRA_VALUES(c.code, section_8, c.P(9));
    if (c.n_extra == 0) return kRead;
    std::vector<double> extra(static_cast<std::size_t>(c.n_extra), 0.0);
    o = entry(extra);
    // Relies on n_extra being at most 9, the number of places in e.
    std::copy(extra.begin(), extra.end(), c.e.begin());
    return o;
}

struct Options {
    int IRC_NANKA, opt15, opt16, IRC_RCC_OUT, IRC_RCW_OUT, IRC_SHEAR_BANE, second_stiffness;
    // Taken from the second parameter of a section whose first parameter is 99. It is not reset
    // afterwards, so it also holds for the sections that follow, until another such section
    // changes it.
    double kind99;
};

// The slots of one fibre record from its component line and extra values.
void fill_record(double* s, const Component& comp, const Options& o, bool& isolation)
{
    const int32_t c = comp.code;
    auto p = [&](int k) { return comp.P(k); };
    auto e = [&](int k) { return comp.E(k); };
    // The code that ends up in slot 0. It differs from the code in the file in one case: code 15
    // with opt15 = 2 is stored as 17.
    int32_t stored = c;
    // Slots 12 to 16 are filled for every code; code 32 later replaces them with its angle terms.
    s[12] = p(1);
    s[13] = p(8);
    s[14] = p(9);
    s[15] = p(2);
    s[16] = p(3);
    // The common layout: p4, p5, p6 and p7 go to slots 1, 2, 4 and 11. It has to run before the
    // code's own assignments, because many codes overwrite some of these slots.
    auto base = [&] {
        s[1] = p(4);
        s[2] = p(5);
        s[4] = p(6);
        s[11] = p(7);
    };
    auto zero = [&](std::initializer_list<int> slots) {
        for (int k : slots) s[k] = 0.0;
    };
    if (c <= 10) {
        base();
        if (c <= 1) {
            zero({3, 5, 6, 7, 8, 9, 10});
            // Replaces p5 by about 1e-5 of p4: p4 = 20000 gives 0.2.
            if (o.opt15 == 1) s[2] = p(4) * k1e5;
        } else if (c == 2 || c == 6) {
            s[3] = e(1);
            s[5] = e(2);
            zero({6, 7, 8, 9, 10});
        } else if (c == 3) {
            // Without a sixth extra value, 0.6 of p6 is used: p6 = 300 gives about 180. The value
            // only reaches slot 10 when opt16 is not 1.
            const double e6 = comp.n_extra >= 6 ? e(6) : p(6) * k06;
            s[5] = e(3);
            s[6] = e(4);
            s[8] = e(2);
            // Adds up the deformation over three straight branches: to e3 at slope p4, on to e4 at
            // slope p5, and on to e5 at slope e1. For p4 = 100, p5 = 50, e1 = 10, e3 = 100, e4 =
            // 150 and e5 = 160 this is 1 + 1 + 1 = 3.
            s[9] = e(3) / p(4) + (e(4) - e(3)) / p(5) + (e(5) - e(4)) / e(1);
            if (o.IRC_NANKA == 1) {
                // Flattens the third branch to about 1e-4 of p4 but keeps its end at the
                // deformation in slot 9, so the level in slot 7 has to be worked out again. With
                // the numbers above the slope is 0.01 and the level 150 + 10 * 0.01 / 10 = 150.01.
                s[3] = p(4) * k1e4;
                s[7] = e(4) + (e(5) - e(4)) * (p(4) * k1e4) / e(1);
            } else {
                s[3] = e(1);
                s[7] = e(5);
            }
            if (o.opt16 == 1) {
                s[4] = k0001;
                s[10] = k0001;
            } else {
                s[10] = e6;
            }
        } else if (c == 4) {
            s[3] = e(1);
            s[5] = e(2);
            s[6] = e(3);
            s[7] = e(4);
            zero({8, 9, 10});
        } else if (c == 5) {
            s[6] = p(4);
            zero({3, 5, 7, 8, 9, 10});
        } else if (c == 7) {
            s[3] = e(1);
            s[6] = e(2);
            s[7] = e(3);
            s[8] = e(4);
            s[9] = e(5);
            zero({5, 10});
        } else if (c == 8) {
            // Code 8 brings nine extra values, but only seven of the slots 3 to 10 are free beside
            // the common layout, so e2 and e7 go to slots 22 and 23.
            s[3] = e(1);
            s[22] = e(2);
            s[5] = e(3);
            s[6] = e(4);
            s[7] = e(5);
            s[8] = e(6);
            s[23] = e(7);
            s[9] = e(8);
            s[10] = e(9);
        }
    } else if (c <= 20) {
        base();
        if (c >= 11 && c <= 13) {
            s[1] = p(1);
            s[3] = p(3);
            s[4] = p(4);
            s[5] = p(5);
            zero({6, 7, 8, 9, 10});
            // A p2 of 0 is replaced by about 1e-6 of p1: p1 = 5000000 gives about 5.
            s[2] = p(2) != 0.0 ? p(2) : p(1) * k1e6;
        } else if (c == 15) {
            s[6] = p(4);
            zero({3, 5, 7, 8, 9, 10});
            if (o.opt15 == 1) s[2] = p(4) * k1e5;
            if (o.opt15 == 2) stored = 17;
        } else if (c == 16) {
            s[3] = e(1);
            s[5] = e(2);
            s[6] = e(3);
            s[7] = e(4);
            s[8] = e(5);
            s[9] = e(6);
            s[10] = e(7);
            s[22] = comp.n_extra >= 8 ? e(8) : 0.0;
        } else if (c == 19) {
            s[6] = p(7);
            // A p8 of 0 means that the line gives no pair of its own: slot 7 then takes the fixed
            // value and slot 3 falls back to p4.
            if (p(8) != 0.0) {
                s[7] = p(8);
                s[3] = p(9);
            } else {
                s[7] = -10000.0;
                s[3] = p(4);
            }
        }
    } else if (c <= 30) {
        base();
        // Codes 21 to 28 have their own order, with p1 in slot 11 and p2 and p3 in slots 1 and 2.
        // Codes 29 and 30 keep the common layout.
        if (c <= 28) {
            s[11] = p(1);
            s[1] = p(2);
            s[2] = p(3);
            switch (c) {
            case 21: s[3] = p(4); s[6] = p(5); s[4] = p(6); break;
            case 22: s[3] = p(4); s[6] = p(5); s[7] = p(6); s[4] = p(7); s[5] = p(8); break;
            case 23: s[4] = p(4); break;
            case 24: s[3] = p(4); s[4] = p(5); s[5] = p(6); break;
            case 25: s[3] = p(4); s[6] = p(5); s[4] = p(6); s[5] = p(7); s[9] = p(8); s[10] = p(9); break;
            case 26: s[3] = p(4); s[6] = p(5); s[7] = p(6); s[4] = p(7); break;
            case 27: s[3] = p(4); s[6] = p(5); s[7] = p(6); s[4] = p(7); s[5] = p(8); s[8] = p(9); break;
            // Only code 28 gets here, as the codes 21 to 27 have their own cases.
            default: s[3] = p(4); s[6] = p(5); s[4] = p(6); s[5] = p(7); s[9] = p(8); s[8] = 0.0; s[10] = 0.0; break;
            }
        }
    } else if (c <= 40) {
        base();
        // Code 40 is left with the common layout; for 31 to 39 the first three values go straight
        // to slots 1 to 3.
        if (c <= 39) {
            s[1] = p(1);
            s[2] = p(2);
            s[3] = p(3);
            switch (c) {
            case 31:
                s[5] = p(5); s[6] = p(6); s[7] = p(7); s[9] = p(8); s[10] = p(9);
                // With the option on, p4 is ignored and slot 4 becomes about 1e-5 of p2: p2 = 1000
                // gives about 0.01. Codes 32 and 34 do the same under IRC_RCC_OUT.
                s[4] = o.IRC_RCW_OUT == 1 ? p(2) * k1e5 : p(4);
                break;
            case 32: {
                s[5] = p(5); s[6] = p(6); s[7] = p(7); s[9] = p(8); s[10] = p(9);
                // The angle is in radians. Its sine, cosine and their products are stored with the
                // fibre: an angle of 0 puts 0, 1, 0, 1 and 0 into slots 12 to 16, where p1, p8,
                // p9, p2 and p3 stood.
                const double a = e(1), sa = std::sin(a), ca = std::cos(a);
                s[11] = a;
                s[12] = sa;
                s[13] = ca;
                s[14] = sa * sa;
                s[15] = ca * ca;
                s[16] = sa * ca;
                s[4] = o.IRC_RCC_OUT == 1 ? p(2) * k1e5 : p(4);
                break;
            }
            case 33: case 37:
                s[4] = p(4); s[5] = p(5); s[6] = p(6); s[7] = p(7); s[9] = p(8); s[10] = p(9);
                break;
            case 34: {
                // Two sets of four values compete, p5 to p8 and p9 with e1 to e3; a p9 of 0 means
                // there is no second set. IRC_SHEAR_BANE = 0 takes the set whose second value is
                // smaller, 1 the one whose second value is larger, and any other value averages
                // them. With p6 = 30 and e1 = 20, slot 6 becomes 20, 30 or 25. Equal values keep
                // the first set.
                std::array<double, 4> q = {p(5), p(6), p(7), p(8)};
                if (p(9) != 0.0) {
                    const std::array<double, 4> second = {p(9), e(1), e(2), e(3)};
                    if (o.IRC_SHEAR_BANE == 0) {
                        if (p(6) > e(1)) q = second;
                    } else if (o.IRC_SHEAR_BANE == 1) {
                        if (e(1) > p(6)) q = second;
                    } else {
                        for (std::size_t k = 0; k < 4; ++k) q[k] = 0.5 * (q[k] + second[k]);
                    }
                }
                s[5] = q[0]; s[6] = q[1]; s[7] = q[2]; s[9] = q[3]; s[10] = p(9);
                s[4] = o.IRC_RCC_OUT == 1 ? p(2) * k1e5 : p(4);
                break;
            }
            case 35: case 36:
                s[4] = p(4); s[5] = p(5); s[6] = p(6); s[7] = p(7); s[8] = p(8); s[9] = p(9);
                break;
            default:   // 38, 39
                s[4] = p(4); s[5] = p(5); s[6] = p(6);
                break;
            }
        }
    } else if (c == 42 || c == 43) {
        s[8] = p(9);
        s[11] = p(1);
        s[4] = p(4);
        s[3] = p(5);
        s[5] = p(6);
        s[6] = p(7);
        s[7] = p(8);
        s[2] = p(3);
        s[10] = o.kind99;
        // A spring without its second stiffness has no ratio.
        s[9] = p(3) != 0.0 ? p(2) / p(3) : 0.0;
        // The choice affects slot 1 only; the ratio in slot 9 is still formed from p2 and p3 of
        // the line.
        s[1] = o.second_stiffness == 1 ? p(3) : p(2);
        // Only ever raised, never cleared here, so one component of code 42 or 43 in any section
        // is enough to set isolation_data_flag.
        isolation = true;
    } else if (c <= 50) {   // 41, 44 below; 45..50 as 41
        if (c == 44) {
            base();
        } else {
            s[11] = p(1);
            s[4] = p(4);
            s[2] = p(3);
            s[1] = o.second_stiffness == 1 ? p(3) : p(2);
        }
    } else {
        base();
    }
    // Slot 0 holds an integer packed into a double, so it has to be read back with word_int or
    // fibre_code and not as a number.
    set_word_int(s[0], stored);
}

// Family of a code: 1, 2, 3, 4 (analogy), 5 (isolator spring), 0 none.
int family(int32_t c, bool arbitrary_member)
{
    if (c == 1 || c == 5 || c == 7) return 1;
    if (c == 2 || c == 6 || c == 8 || (c >= 15 && c <= 19)) return 2;
    if (c == 3 || c == 4) return 3;
    // These tests have to come before the general rule below, which would otherwise claim the same
    // codes: code 32 is family 2 in an arbitrary member and family 1 elsewhere. Codes 9, 10 and 20
    // belong to no family.
    if (arbitrary_member) {
        if (c >= 21 && c <= 40) return 2;
        if (c >= 11 && c <= 13) return 4;
        if (c >= 41 && c <= 50) return 5;
    }
    // The rule of every other code from 11 to 14 and above 20 is code 1's
    // bilinear one, which keeps its band in a record of the first family.
    if ((c >= 11 && c <= 14) || c > 20) return 1;
    return 0;
}

}  // namespace

// ---------------------------------------------------------------------------
void ECHO_SECTION_PROPERTIES(Vec1<const double> records, const int& n)
{
    double A = 0, Sy = 0, Sz = 0, Iy = 0, Iz = 0, Np = 0, Myp = 0, Mzp = 0;
    // Limited to the whole records in the view. An empty view with n = 0 prints a line of zeros.
    const int count = std::min<int>(n, static_cast<int>(records.size() / FIBRE_RECORD_WORDS));
    for (int f = 1; f <= count; ++f) {
        const double* s = records.data() + static_cast<std::ptrdiff_t>(f - 1) * FIBRE_RECORD_WORDS;
        const int32_t c = word_int(s[0]);
        // A single fibre with such a code drops the printout of the whole section. The slots read
        // below do not mean the same for every code: code 32, for one, keeps sines and cosines in
        // them.
        if (c > 10 && c != 19) return;
        const double a = s[12], y = s[15], z = s[16], fy = s[4];
        A += a;
        Sy += a * z;
        Sz += a * y;
        // Each fibre counts as a point area, without an inertia of its own. Two fibres of area 2
        // at z = 3 and z = -3 with fy = 10 give Sy = 0, Iy = 36, Np = 40 and Myp = 120; the
        // absolute values in Myp and Mzp keep the two sides from cancelling.
        Iy += a * z * z;
        Iz += a * y * y;
        Np += fy * a;
        Myp += std::abs(z * fy * a);
        Mzp += std::abs(y * fy * a);
    }
    // The view counts from 1, so this is slot 1 of the first fibre; it stands for the whole
    // section even when the fibres differ.
    const double E = count >= 1 ? records(2) : 0.0;
    log_format("(//4A)", "          E                A        ", "          Sy               Sz       ",
               "          Iy               Iz       ", "          Np               Myp             Mzp");
    log_format("(9E18.8)", E, A, Sy, Sz, Iy, Iz, Np, Myp, Mzp);
    log_text("");
    log_text("");
}

// ---------------------------------------------------------------------------
void READ_FIBERM(const int& pass, int& error, const int& memb, const int& nelem, Vec1<MemberData> members,
                 Vec1<ElementData> elements, ModelTypeTable& t, Vec1<double> fibres, Vec1<double> states,
                 const std::array<SectionTypeArrays, 9>& types, Vec1<double> internal,
                 Vec1<NewElementEntry> new_elements, Vec1<int32_t> arb_ranges, Vec1<double> arb_records,
                 ParameterC& p, const int& IRC_NANKA, const int& fibre_option_15, const int& fibre_option_16,
                 Vec1<int32_t> output_table, int& n_fibre_section, const int& /*IRC_CONC_OUT_ST*/,
                 const int& IRC_RCC_OUT, const int& IRC_RCW_OUT, const int& IRC_SHEAR_BANE,
                 const int& second_stiffness_flag, const FibreReaderForm& form, int* repeated_section,
                 std::vector<int32_t>* section_numbers)
{
    error = 0;
    Reader rd{error};
    // The counts are limited to the sizes of the arrays, so the loops below cannot index past
    // them.
    const int32_t n_elem = std::min<int32_t>(std::max(nelem, 0), static_cast<int32_t>(elements.size()));
    const int32_t n_memb = std::min<int32_t>(std::max(memb, 0), static_cast<int32_t>(members.size()));
    // Model type of an element record (its M_TYPE holds the slot).
    auto model_type = [&](const ElementData& e) {
        return (e.M_TYPE >= 1 && e.M_TYPE <= ModelTypeTable::kSlots) ? t.model_type(e.M_TYPE) : 0;
    };
    auto new_entry = [&](const ElementData& e, int k) -> NewElementEntry* {
        const int32_t q = e.new_element_start() + k - 1;
        if (q < 1 || static_cast<std::size_t>(q) > new_elements.size()) return nullptr;
        return &new_elements(q);
    };
    // Pair k of record r of a type's ranges; nullptr beyond the array.
    auto range_pair = [&](int type, int r, int k) -> int32_t* {
        const auto& L = FIBRE_TYPES[static_cast<std::size_t>(type)];
        // Positions count from 1. With two pairs per record, pair 2 of record 3 starts at 2 * 2 *
        // 2 + 2 + 1 = 11 and takes the words 11 and 12.
        const std::size_t first = static_cast<std::size_t>(r - 1) * L.pairs * 2 + (k - 1) * 2 + 1;
        if (r < 1 || first + 1 > types[static_cast<std::size_t>(type)].ranges.size()) return nullptr;
        return &types[static_cast<std::size_t>(type)].ranges(first);
    };
    auto work_word = [&](int type, int r, int k) -> double* {
        const auto& L = FIBRE_TYPES[static_cast<std::size_t>(type)];
        // Each member has member_words words, in which the blocks of its sections lie block_words
        // apart. Only the first word of the block is checked against the array, so a caller may
        // rely on that word alone.
        const std::size_t w = static_cast<std::size_t>(r - 1) * L.member_words + (k - 1) * L.block_words + 1;
        if (r < 1 || w > types[static_cast<std::size_t>(type)].work.size()) return nullptr;
        return &types[static_cast<std::size_t>(type)].work(w);
    };
    auto record_word = [](Vec1<double> table, int words, int r) -> double* {
        const std::size_t w = static_cast<std::size_t>(r - 1) * words + 1;
        // The whole record has to fit, not just its first word.
        if (r < 1 || w + words - 1 > table.size()) return nullptr;
        return &table(w);
    };

    if (pass == 0) {
        // Cleared by the count pass and only raised by the data pass, so the two have to run in
        // this order.
        p.isolation_data_flag = 0;
        int32_t ns = 0;
        int o = entry(ns);
        if (o != kRead) return rd.fail(o, "断面数");
        n_fibre_section = ns;
        if (repeated_section) *repeated_section = 0;
        if (section_numbers) section_numbers->clear();
        std::unordered_set<int32_t> seen;
        int32_t total = 0, arb_used = 0;
        for (int32_t i = 1; i <= ns; ++i) {
            SectionHeader h;
            if ((o = read_header(h)) != kRead) return rd.fail(o, "断面の見出し");
            // Only the first repeated number is reported, and reading goes on. For an element that
            // uses the number, the later section replaces the range of the earlier one.
            if (!seen.insert(h.number).second && repeated_section && *repeated_section == 0)
                *repeated_section = h.number;
            if (section_numbers) section_numbers->push_back(h.number);
            const int32_t first = total + 1;
            // Counts the elements of each fibre type met so far. It restarts for every section, so
            // an element gets the same record number each time. The data pass finds that record
            // through model_ordinal, which must therefore number the elements of a type in element
            // order.
            std::array<int32_t, 9> cursor{};
            for (int32_t j = 1; j <= n_elem; ++j) {
                ElementData& e = elements(j);
                const int32_t mt = model_type(e);
                const int type = fibre_type_index(mt);
                if (type >= 0) {
                    const int r = ++cursor[static_cast<std::size_t>(type)];
                    const int pairs = FIBRE_TYPES[static_cast<std::size_t>(type)].pairs;
                    for (int k = 1; k <= pairs; ++k) {
                        // The loop goes on after a match, since one element may use the same
                        // section at several pairs.
                        if (e.N_SECTION(k) != h.number) continue;
                        int32_t* pair = range_pair(type, r, k);
                        if (!pair) return rd.refuse("要素の断面範囲が領域を超える。要素：", j);
                        e.section_fibre_count(k) = h.n;
                        // First fibre and fibre count: a section of 5 fibres that follows 12
                        // counted ones is stored as 13 and 5.
                        pair[0] = first;
                        pair[1] = h.n;
                    }
                    // Only the fibre count is set for this third section number; no range is
                    // written for it here.
                    if (mt == 15 && e.N_SECTION(3) == h.number) e.section_fibre_count(3) = h.n;
                } else if (arbitrary(mt)) {
                    for (int k = 1; k <= e.new_element_count(); ++k) {
                        NewElementEntry* ne = new_entry(e, k);
                        if (!ne) return rd.refuse("要素リストが範囲外。要素：", j);
                        if (ne->section != h.number) continue;
                        // A section number repeated in the file moves the
                        // entry's pair to the later section, as it does for
                        // the element records, instead of taking a new pair.
                        const int32_t r = ne->arb_index != 0 ? ne->arb_index : ++arb_used;
                        if (static_cast<std::size_t>(2 * r) > arb_ranges.size())
                            return rd.refuse("任意モデルの断面範囲が領域を超える。要素：", j);
                        ne->arb_index = r;
                        arb_ranges(2 * r - 1) = first;
                        arb_ranges(2 * r) = h.n;
                    }
                }
            }
            // Nothing is kept from these lines, but they have to be read to reach the next
            // section, and read_component checks them on the way.
            for (int32_t k = 1; k <= h.n; ++k) {
                Component c;
                if ((o = read_component(c, h.number, h.param(8))) != kRead) return rd.fail(o, "構成要素");
            }
            total += std::max(h.n, 0);
        }
        // allocate_tables sizes the fibre table from this total.
        t.n_fibre = total;

        // Fibres are shared between members, states are not. Two members on the same section of 10
        // fibres, with one pair each, use the same 10 fibre records but the states 1 to 10 and 11
        // to 20.
        int32_t states_total = 0, arb_records_used = 0;
        for (int32_t m = 1; m <= n_memb; ++m) {
            const MemberData& md = members(m);
            if (md.nm_element < 1 || md.nm_element > n_elem) continue;
            const ElementData& e = elements(md.nm_element);
            const int32_t mt = model_type(e);
            const int type = fibre_type_index(mt);
            if (type >= 0) {
                for (int k = 1; k <= FIBRE_TYPES[static_cast<std::size_t>(type)].pairs; ++k) {
                    double* w = work_word(type, md.n_model_type, k);
                    if (!w) return rd.refuse("部材の断面作業領域が範囲外。部材：", m);
                    set_word_pair(*w, states_total + 1, e.section_fibre_count(k));
                    states_total += e.section_fibre_count(k);
                }
            } else if (arbitrary(mt)) {
                for (int k = 1; k <= e.new_element_count(); ++k) {
                    NewElementEntry* ne = new_entry(e, k);
                    double* rec = ne ? record_word(internal, INTERNAL_ELEMENT_RECORD_WORDS, md.n_model_type + k - 1)
                                     : nullptr;
                    if (!rec) return rd.refuse("内部要素の記録が範囲外。部材：", m);
                    // An inner element without a section gets the record number 0 and uses up no
                    // section record; the data pass skips it by the same test.
                    if (ne->section == 0) {
                        set_word_int(*rec, 0);
                        continue;
                    }
                    // This number links the inner element's record to its section record, which in
                    // turn holds the first state. The data pass follows the same two steps back.
                    const int32_t q = ++arb_records_used;
                    double* arb = record_word(arb_records, ARB_SECTION_RECORD_WORDS, q);
                    if (!arb) return rd.refuse("任意モデルの断面記録が領域を超える。部材：", m);
                    set_word_int(*rec, q);
                    set_word_int(*arb, states_total + 1);
                    // An entry whose arb_index is still 0 matched no section in the file and adds
                    // no states.
                    if (ne->arb_index >= 1 && static_cast<std::size_t>(2 * ne->arb_index) <= arb_ranges.size())
                        states_total += arb_ranges(2 * ne->arb_index);
                }
            }
        }
        t.n_fibre_state = states_total;
        return;
    }

    // Data pass.
    int32_t ns = 0;
    int o = entry(ns);
    if (o != kRead) return rd.fail(o, "断面数");
    if (form.section_count_line) log_format("(A,I4)", " Number of sections:", ns);
    Options opt{IRC_NANKA, fibre_option_15, fibre_option_16, IRC_RCC_OUT, IRC_RCW_OUT, IRC_SHEAR_BANE,
                second_stiffness_flag, 0.0};
    bool isolation = false;
    int32_t total = 0;
    // The capacity comes from the table itself, so a file that now yields more fibres than the
    // count pass found is refused before anything is written past the end.
    const auto n_fibres = static_cast<int32_t>(fibres.size() / FIBRE_RECORD_WORDS);
    for (int32_t i = 1; i <= ns; ++i) {
        SectionHeader h;
        if ((o = read_header(h)) != kRead) return rd.fail(o, "断面の見出し");
        const int32_t K = whole_code(h.param(1));
        const int32_t out_fibres = whole_code(h.param(5));
        if (static_cast<std::size_t>(2 * i) > output_table.size()) return rd.refuse("断面数が計数と一致しない：", i);
        output_table(2 * i - 1) = ((K >= 1 && K <= 6) || K >= 100) ? 1 : 0;
        // The second word is a fibre number within the section, counted from 1: K = 5 with 20
        // fibres and out_fibres = 4 gives 17, the first of the last four. In the other cases it is
        // 1.
        output_table(2 * i) = (K >= 4 && K <= 6 && out_fibres != 0) ? h.n - out_fibres + 1 : 1;
        // Has to come before the components of the section, because fill_record copies the value
        // into codes 42 and 43.
        if (K == 99) opt.kind99 = h.param(2);
        const int32_t first = total + 1;
        for (int32_t k = 1; k <= h.n; ++k) {
            Component c;
            if ((o = read_component(c, h.number, h.param(8))) != kRead) return rd.fail(o, "構成要素");
            if (total + 1 > n_fibres) return rd.refuse("ファイバー数が計数を超える。断面：", h.number);
            ++total;
            fill_record(&fibre_slot(fibres, total, 0), c, opt, isolation);
        }
        if (h.n > 0)
            ECHO_SECTION_PROPERTIES(Vec1<const double>(&fibre_slot(fibres, first, 0),
                                                       static_cast<std::size_t>(h.n) * FIBRE_RECORD_WORDS),
                                    h.n);
        else
            ECHO_SECTION_PROPERTIES(Vec1<const double>(), 0);
    }
    if (isolation) p.isolation_data_flag = 1;

    // Family numbering of the state records.
    int32_t N1 = 0, N2 = 0, N3 = 0, NA = 0;
    const auto n_states = static_cast<int32_t>(states.size() / SPRING_STATE_RECORD_WORDS);
    // Gives state s the next number in the family of fibre f. The counters run on over all
    // members, so the numbers of a family are consecutive through the whole model. A fibre without
    // a family leaves the state untouched and still returns true; false means that f or s lies
    // outside the tables.
    auto number = [&](int32_t f, int32_t s, bool arbitrary_member, bool hinge) -> bool {
        if (f < 1 || f > n_fibres || s < 1 || s > n_states) return false;
        double* state = &states(static_cast<std::size_t>(s - 1) * SPRING_STATE_RECORD_WORDS + 1);
        const int32_t c = fibre_code(fibres, f);
        // In hinge members only the codes 11 to 13 are numbered, as analogy models; the other
        // codes get no number there.
        const int fam = hinge ? (c >= 11 && c <= 13 ? 4 : 0) : family(c, arbitrary_member);
        switch (fam) {
        case 1: set_word_int(state[0], ++N1); break;
        case 2: set_word_int(state[0], ++N2); break;
        case 3: set_word_int(state[0], ++N3); break;
        case 4: set_word_int(state[0], ++NA); break;
        case 5:
            ++t.n_isolator_spring;
            // An isolator spring is numbered twice: among the second family in word 0, and by its
            // own count in word 12. That own count goes on from the value it has on entry.
            set_word_int(state[0], ++N2);
            state[12] = t.n_isolator_spring;
            break;
        default: break;
        }
        return true;
    };
    for (int32_t m = 1; m <= n_memb; ++m) {
        const MemberData& md = members(m);
        if (md.nm_element < 1 || md.nm_element > n_elem) continue;
        const ElementData& e = elements(md.nm_element);
        const int32_t mt = model_type(e);
        const int type = fibre_type_index(mt);
        if (type >= 0) {
            const int pairs = FIBRE_TYPES[static_cast<std::size_t>(type)].pairs;
            // When only the first end of type 15 is numbered, the states the count pass reserved
            // for its further pairs remain without a number.
            const int ends = (mt == 15 && !form.type15_both_ends) ? 1 : pairs;
            const bool hinge = form.hinge_analogy_only && mt >= 31 && mt <= 33;
            for (int k = 1; k <= ends; ++k) {
                const int32_t* pair = range_pair(type, e.model_ordinal, k);
                const double* w = work_word(type, md.n_model_type, k);
                if (!pair || !w) return rd.refuse("部材の断面範囲が範囲外。部材：", m);
                int32_t s_first = 0, s_count = 0;
                get_word_pair(*w, s_first, s_count);
                // Fibres and states advance together: a range of 13 and 5 with the first state 21
                // joins the fibres 13 to 17 to the states 21 to 25.
                for (int32_t j = 1; j <= pair[1]; ++j)
                    if (!number(pair[0] + j - 1, s_first + j - 1, false, hinge))
                        return rd.refuse("ファイバーまたは状態記録が範囲外。部材：", m);
            }
        } else if (arbitrary(mt)) {
            for (int k = 1; k <= e.new_element_count(); ++k) {
                NewElementEntry* ne = new_entry(e, k);
                if (!ne || ne->section == 0 || ne->arb_index < 1) continue;
                const double* rec = record_word(internal, INTERNAL_ELEMENT_RECORD_WORDS, md.n_model_type + k - 1);
                if (!rec || static_cast<std::size_t>(2 * ne->arb_index) > arb_ranges.size())
                    return rd.refuse("内部要素の記録が範囲外。部材：", m);
                // The stored number is the one given out in the count pass; a 0 yields no record
                // and is refused on the next line.
                const double* arb = record_word(arb_records, ARB_SECTION_RECORD_WORDS, word_int(*rec));
                if (!arb) return rd.refuse("任意モデルの断面記録が範囲外。部材：", m);
                const int32_t f_first = arb_ranges(2 * ne->arb_index - 1), f_count = arb_ranges(2 * ne->arb_index);
                const int32_t s_first = word_int(*arb);
                for (int32_t j = 1; j <= f_count; ++j)
                    if (!number(f_first + j - 1, s_first + j - 1, true, false))
                        return rd.refuse("ファイバーまたは状態記録が範囲外。部材：", m);
            }
        }
    }
    t.n_hysteresis_1 = N1;
    t.n_hysteresis_2 = N2;
    t.n_hysteresis_3 = N3;
    t.n_analogy = NA;
    log_format("(A,I8)", " 履歴NO.1:", N1);
    log_format("(A,I8)", " 履歴NO.2:", N2);
    log_format("(A,I8)", " 履歴NO.3:", N3);
    log_format("(A,I8)", " アナロジーモデル:", NA);
}

// ---------------------------------------------------------------------------
void FibreSectionTables::allocate_index(const ModelTypeTable& t, const ParameterC& p)
{
    // These arrays depend only on element and member counts, so they can be made before the
    // section file is read. A negative count is taken as 0.
    for (std::size_t i = 0; i < FIBRE_TYPES.size(); ++i) {
        const auto& L = FIBRE_TYPES[i];
        // Two integers for each pair: the first fibre and the number of fibres.
        ranges[i].assign(static_cast<std::size_t>(std::max(t.element_count(L.slot), 0)) * L.pairs * 2, 0);
        work[i].assign(static_cast<std::size_t>(std::max(t.member_count(L.slot), 0)) * L.member_words, 0.0);
    }
    ARB_SECTION_RANGES.assign(static_cast<std::size_t>(std::max(t.n_internal_element_inelastic, 0)) * 2, 0);
    ARB_SECTION_RECORD.assign(static_cast<std::size_t>(std::max(t.n_internal_member_inelastic, 0)) *
                                  ARB_SECTION_RECORD_WORDS, 0.0);
    INTERNAL_ELEMENT_RECORD.assign(static_cast<std::size_t>(std::max(p.n_internal_total, 0)) *
                                       INTERNAL_ELEMENT_RECORD_WORDS, 0.0);
}

void FibreSectionTables::allocate_tables(const ModelTypeTable& t, int n_fibre_section)
{
    // Needs the totals of the count pass. The zeros matter as well, since fill_record writes only
    // the slots its code uses, and the rest have to read as 0.
    FIBRE_TABLE.assign(static_cast<std::size_t>(std::max(t.n_fibre, 0)) * FIBRE_RECORD_WORDS, 0.0);
    FIBRE_STATE_TABLE.assign(static_cast<std::size_t>(std::max(t.n_fibre_state, 0)) * SPRING_STATE_RECORD_WORDS, 0.0);
    SECTION_OUTPUT_TABLE.assign(static_cast<std::size_t>(std::max(n_fibre_section, 0)) * 2, 0);
}

std::array<SectionTypeArrays, 9> FibreSectionTables::type_arrays()
{
    std::array<SectionTypeArrays, 9> a;
    // The views point into the vectors of this object. Calling allocate_index again may move that
    // storage, so the views have to be fetched anew afterwards.
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = {Vec1<int32_t>(ranges[i]), Vec1<double>(work[i])};
    return a;
}

}  // namespace dyn
