/*
 * Writes result files and reads them back: groups of reals, section forces, fibre stresses and
 * strains, and two kinds of text line. Writer and reader depend on the same record order, and for
 * section forces on the same count and scaling rules, so a layout change has to reach both sides.
 * Apart from the fibre output header's, the readers return 0 for success, -1 when the file ends
 * before the group starts and 1 for other failures, which lets a caller tell a regular end from a
 * damaged group. The plasticity ratio is also computed here, capped to what a 32-bit real can
 * hold.
 */
#include "structure/output/result_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <sstream>
#include <string>

#include "platform/recio/recio.h"

namespace statsolve {

namespace {

// Applied to one chosen item of certain section force records: multiplied in on writing and
// divided out on reading, so both sides must use the same value.
constexpr double STATE_SCALE = 1.0e-5;
// Upper limit the header reader accepts; a larger count is taken as damage before any array is
// sized from it.
constexpr int MAX_LISTED_MEMBERS = 10;

// 0 read; -1 end of file when `first` (the group's first record); 1 else.
int outcome(const recio::Result& r, bool first)
{
    if (r.ok()) return 0;
    return (r.end() && first) ? -1 : 1;
}

// The values of one text line, free-format; the line's own values only, so
// that a damaged line never borrows from the next. 0 read; -1 no line left;
// 1 the line holds fewer values or something that is not a number.
template <std::size_t N>
int read_line_values(int unit, std::array<float, N>& v)
{
    std::string line;
    const recio::Result r = recio::try_read_line(unit, line);
    if (!r.ok()) return r.end() ? -1 : 1;
    for (char& ch : line)
        if (ch == '\r') ch = ' ';
    std::istringstream in(line);
    for (float& x : v)
        if (!(in >> x)) return 1;
    // Anything left after the last expected value makes the line count as damaged, so a line with
    // too many columns is not accepted in part.
    std::string rest;
    return in >> rest ? 1 : 0;
}

bool arbitrary(int element_type) { return element_type >= 51 && element_type <= 70; }

}  // namespace

// Only whole records are written: 10 values with 4 per record give two records, and the last two
// values stay out. A per_record of zero or less writes nothing.
void WRITE_REAL_GROUP_STATIC(const int& unit, Vec1<const double> values, const int& per_record)
{
    if (per_record <= 0) return;
    std::vector<float> rec(static_cast<std::size_t>(per_record));
    const std::size_t records = values.size() / static_cast<std::size_t>(per_record);
    recio::RecordBlock& block = recio::thread_record_block();
    for (std::size_t r = 0; r < records; ++r) {
        for (std::size_t k = 0; k < rec.size(); ++k)
            rec[k] = static_cast<float>(values(r * rec.size() + k + 1));
        block.add(rec);
    }
    recio::write_record_block(unit, block);
}

int READ_REAL_GROUP_STATIC(const int& unit, Vec1<float> values, const int& per_record)
{
    if (per_record <= 0) return 1;
    const auto per = static_cast<std::size_t>(per_record);
    const std::size_t records = values.size() / per;
    // With no whole record to read the file position is left alone, and &values(1) below is not
    // formed on an empty array.
    if (records == 0) return 0;
    // A group is thousands of equal records: one run read, the records read
    // before a failure kept in place.
    std::size_t got = 0;
    const recio::Result r = recio::try_read_record_run(unit, std::span<float>(&values(1), records * per), per, got);
    if (r.ok()) return 0;
    // got tells a file that ended between groups (-1) from one cut off inside this group (1).
    return (r.end() && got == 0) ? -1 : 1;
}

// Number of records a member has in the section force file. Nothing in the file states it, so the
// reader needs the same element type and section count as the writer. Types 18 and 19 have three
// whatever sections says; types 51 to 70 have one per section but at least two, so sections = 1
// gives 2 and 5 gives 5.
int STSP_RECORD_COUNT(const int& element_type, const int& sections)
{
    if (element_type >= 2 && element_type <= 10) return 2;
    if (element_type == 18 || element_type == 19) return 3;
    if (arbitrary(element_type)) return sections < 2 ? 2 : sections;
    return sections == 3 ? 3 : 2;
}

// Items count from 1 with the record's code as item 1, so item 2 is v[0] and item 5 is v[3]. 0
// means that nothing in the record is scaled.
int STSP_SCALED_ITEM(const int& element_type, const int& record)
{
    if ((element_type == 3 || element_type == 4) && record == 2) return 2;
    if ((element_type == 18 || element_type == 19) && record == 3) return 5;
    return 0;
}

namespace {

// The axial quotient squared plus the root of the summed squares of the two moment quotients.
// Quotients of 0.5, 0.6 and 0.8 give 0.25 + 1.0 = 1.25. A capacity of exactly 0 drops its term
// instead of dividing by zero.
double plasticity_ratio(const double& N, const double& My, const double& Mz, const double& Np, const double& Mpy,
                        const double& Mpz)
{
    auto q = [](double a, double b) { return b == 0.0 ? 0.0 : a / b; };
    const double a = q(N, Np) * q(N, Np);
    const double b = q(My, Mpy) * q(My, Mpy) + q(Mz, Mpz) * q(Mz, Mpz);
    return a + std::sqrt(b);
}

constexpr double LARGEST_RECORD_REAL = double(std::numeric_limits<float>::max());

}  // namespace

double PLASTICITY_VALUE(const double& N, const double& My, const double& Mz, const double& Np,
                        const double& Mpy, const double& Mpz)
{
    // A capacity far below the forces makes the quotients overflow: the
    // displays show a section far beyond its capacity, never an infinity.
    return std::min(plasticity_ratio(N, My, Mz, Np, Mpy, Mpz), LARGEST_RECORD_REAL);
}

// Same capped ratio as PLASTICITY_VALUE, but the first member whose ratio does not fit a 32-bit
// real is noted in first, with the uncapped ratio. member == 0 marks the note as still empty, so
// the caller sets it to 0 beforehand and numbers members from 1. first may be null when no note is
// wanted.
double RECORDED_RATIO(const double& N, const double& My, const double& Mz, const double& Np, const double& Mpy,
                      const double& Mpz, const int& m, UnrecordableRatio* first)
{
    const double ratio = plasticity_ratio(N, My, Mz, Np, Mpy, Mpz);
    // Written as a negated <= so that a NaN is noted too; a plain > would let it pass.
    if (!(ratio <= LARGEST_RECORD_REAL) && first && first->member == 0) {
        first->member = m;
        first->ratio = ratio;
    }
    return std::min(ratio, LARGEST_RECORD_REAL);
}

void WRITE_SECTION_FORCES_STATIC(const int& unit, const std::vector<MemberSectionForces>& members, int& status)
{
    status = 0;
    // All members are checked before anything is written, so status 1 leaves no partial group in
    // the file.
    for (const MemberSectionForces& m : members)
        if (static_cast<int>(m.records.size()) != STSP_RECORD_COUNT(m.element_type, m.sections)) {
            status = 1;
            return;
        }
    recio::RecordBlock& block = recio::thread_record_block();
    for (const MemberSectionForces& m : members) {
        for (std::size_t r = 0; r < m.records.size(); ++r) {
            // A copy is scaled, so the caller's records keep their unscaled values. For example,
            // 250000 in the scaled item is stored as 2.5.
            SectionForceRecord rec = m.records[r];
            const int item = STSP_SCALED_ITEM(m.element_type, static_cast<int>(r) + 1);
            if (item >= 2) {
                float& v = rec.v[static_cast<std::size_t>(item - 2)];
                v = static_cast<float>(static_cast<double>(v) * STATE_SCALE);
            }
            block.add(rec.code, rec.v);
        }
    }
    recio::write_record_block(unit, block);
}

// The caller supplies the members in file order with element_type and sections set; their records
// are replaced. After a failure, members already read keep their values.
int READ_SECTION_FORCES_STATIC(const int& unit, std::vector<MemberSectionForces>& members)
{
    bool first = true;
    for (MemberSectionForces& m : members) {
        const int n = STSP_RECORD_COUNT(m.element_type, m.sections);
        m.records.assign(static_cast<std::size_t>(n), SectionForceRecord{});
        for (int r = 1; r <= n; ++r) {
            SectionForceRecord& rec = m.records[static_cast<std::size_t>(r - 1)];
            const int o = outcome(recio::try_read_record(unit, rec.code, rec.v), first);
            // Cleared after the very first record of the group, not per member, so an end of file
            // at a later member gives 1 rather than -1.
            first = false;
            if (o != 0) return o;
            const int item = STSP_SCALED_ITEM(m.element_type, r);
            if (item >= 2) {
                float& v = rec.v[static_cast<std::size_t>(item - 2)];
                v = static_cast<float>(static_cast<double>(v) / STATE_SCALE);
            }
        }
    }
    return 0;
}

// Types 51 to 70 take the given section count, with negative counts treated as 0; types not listed
// have no sections here.
int STBM_SECTION_COUNT(const int& element_type, const int& sections)
{
    switch (element_type) {
    case 11: case 13: return 2;
    case 18: return 1;
    case 12: case 14: return 3;
    default: return arbitrary(element_type) ? (sections > 0 ? sections : 0) : 0;
    }
}

void WRITE_FIBRE_OUTPUT_HEADER_STATIC(const int& unit, const FibreOutputHeader& h)
{
    const auto m = static_cast<std::int32_t>(h.members.size());
    recio::write_record(unit, m);
    // An empty list is the single record 0, and the reader stops at the same point.
    if (m == 0) return;
    recio::write_record(unit, h.members);
    recio::write_record(unit, h.section_counts);
    recio::write_record(unit, static_cast<std::int32_t>(h.section_numbers.size()));
    recio::write_record(unit, h.section_numbers);
    recio::write_record(unit, h.fibre_counts);
}

int READ_FIBRE_OUTPUT_HEADER_STATIC(const int& unit, FibreOutputHeader& h)
{
    h = FibreOutputHeader{};
    std::int32_t m = 0;
    // The count is checked before it sizes the arrays. An end of file here gives 1 as well, since
    // the header is required.
    if (!recio::try_read_record(unit, m).ok() || m < 0 || m > MAX_LISTED_MEMBERS) return 1;
    if (m == 0) return 0;
    h.members.assign(static_cast<std::size_t>(m), 0);
    h.section_counts.assign(static_cast<std::size_t>(m), 0);
    if (!recio::try_read_record(unit, h.members).ok()) return 1;
    if (!recio::try_read_record(unit, h.section_counts).ok()) return 1;
    // A 64-bit sum cannot overflow with at most ten 32-bit counts. Negative counts are refused one
    // by one, as they could cancel out and still match the stored total.
    std::int64_t sum = 0;
    for (std::int32_t c : h.section_counts) {
        if (c < 0) return 1;
        sum += c;
    }
    std::int32_t s = 0;
    if (!recio::try_read_record(unit, s).ok() || s != sum) return 1;
    h.section_numbers.assign(static_cast<std::size_t>(s), 0);
    h.fibre_counts.assign(static_cast<std::size_t>(s), 0);
    if (s == 0) return 0;
    if (!recio::try_read_record(unit, h.section_numbers).ok()) return 1;
    if (!recio::try_read_record(unit, h.fibre_counts).ok()) return 1;
    for (std::int32_t f : h.fibre_counts)
        if (f < 0) return 1;
    return 0;
}

// Two records per section: the stresses alone, then the section value followed by the strains.
// Fibre counts are not repeated here, so they must match the header's.
void WRITE_FIBRE_OUTPUT_GROUP_STATIC(const int& unit, const std::vector<FibreSectionState>& sections)
{
    for (const FibreSectionState& s : sections) {
        recio::write_record(unit, s.stress);
        recio::write_record(unit, s.section, s.strain);
    }
}

int READ_FIBRE_OUTPUT_GROUP_STATIC(const int& unit, const FibreOutputHeader& h,
                                   std::vector<FibreSectionState>& sections)
{
    sections.assign(h.fibre_counts.size(), FibreSectionState{});
    for (std::size_t k = 0; k < sections.size(); ++k) {
        FibreSectionState& s = sections[k];
        // The header's count sizes both arrays before the reads, so the header has to be read
        // first.
        const auto f = static_cast<std::size_t>(h.fibre_counts[k]);
        s.stress.assign(f, 0.0f);
        s.strain.assign(f, 0.0f);
        int o = outcome(recio::try_read_record(unit, s.stress), k == 0);
        if (o != 0) return o;
        o = outcome(recio::try_read_record(unit, s.section, s.strain), false);
        if (o != 0) return o;
    }
    return 0;
}

void WRITE_FIBRE_VALUES_HEADER_STATIC(const int& unit, const int& concrete_stress_out, const int& bane_out)
{
    // Two switches packed into one number: 1 and 1 give 11, 0 and 1 give 10. The reader hands the
    // number back unsplit.
    recio::write_record(unit, static_cast<std::int32_t>(concrete_stress_out + 10 * bane_out));
}

void WRITE_FIBRE_VALUES_STATIC(const int& unit, Vec1<const double> values)
{
    for (std::size_t k = 1; k <= values.size(); ++k) recio::write_record(unit, static_cast<float>(values(k)));
}

int READ_FIBRE_VALUES_HEADER_STATIC(const int& unit, int& header)
{
    std::int32_t h = 0;
    const recio::Result r = recio::try_read_record(unit, h);
    if (!r.ok()) return r.end() ? -1 : 1;
    header = h;
    return 0;
}

int READ_FIBRE_VALUES_STATIC(const int& unit, Vec1<float> values)
{
    // One record per value, matching the writer. Values read before a failure stay in the array.
    for (std::size_t k = 1; k <= values.size(); ++k) {
        float v = 0.0f;
        const int o = outcome(recio::try_read_record(unit, v), k == 1);
        if (o != 0) return o;
        values(k) = v;
    }
    return 0;
}

void WRITE_LOAD_FACTOR_LINE_STATIC(const int& unit, const double& s1, const double& s2)
{
    // The two leading zeros fill columns that the reader parses but ignores; the factors are the
    // third and fourth values.
    recio::write(unit, "(4E14.6,A)", 0.0, 0.0, s1, s2, "\r");
}

int READ_LOAD_FACTOR_LINE_STATIC(const int& unit, float& s1, float& s2)
{
    std::array<float, 4> v{};
    const int o = read_line_values(unit, v);
    if (o != 0) return o;
    s1 = v[2];
    s2 = v[3];
    return 0;
}

void WRITE_ENERGY_LINE_STATIC(const int& unit, const double& step, const double& s1, const double& s2,
                              const double& energy, const double& work1, const double& work2)
{
    recio::write(unit, "(6E16.8,A)", step, s1, s2, energy, work1, work2, "\r");
}

int READ_ENERGY_LINE_STATIC(const int& unit, std::array<float, 6>& values)
{
    // Read into a local array first, so a damaged line leaves the caller's values as they were.
    std::array<float, 6> v{};
    const int o = read_line_values(unit, v);
    if (o != 0) return o;
    values = v;
    return 0;
}

}  // namespace statsolve
