/*
 * Writes member results to record files step by step, keeps running force extremes and loads
 * initial member forces. A flag and a unit number, both looked up by slot, decide whether and
 * where an output goes. The headers fix the shape of what follows: dibm_header_record gives the
 * record count that WRITE_DIBM_D uses for its header and again for its steps, and
 * WRITE_STBM_D_HEADER fills the table that WRITE_STBM_D_STEP walks, so the header call has to come
 * first. Values stay in double precision until a record is built.
 */
#include "structure/output/member_records.h"

#include <algorithm>
#include <cmath>

#include "structure/beams/member_transforms.h"
#include "structure/beams/element_vectors.h"
#include "structure/casefiles/message_log.h"
#include "structure/output/result_layout.h"
#include "structure/output/result_slots.h"
#include "platform/recio/recio.h"
#include "platform/sys/prefetch.h"

namespace dyn {

namespace {

using StspRecord = std::array<float, 7>;

// Every stsp_d record goes out through here, which keeps one shape for all of them: the state
// word, then seven reals. Narrowing to float happens at this point, after signs, scale factors and
// ratios were worked out in double.
void write_stsp(int unit, int32_t state, const std::array<double, 7>& v)
{
    StspRecord r{};
    for (int k = 0; k < 7; ++k) r[k] = float(v[k]);
    recio::write_record(unit, state, r);
}

// Number of result sections of a member for stsp_d: an arbitrary member has
// the display count of its model (the largest display position, at most 5).
int section_count(const MemberData& md, const Array1<SCompModel>& models)
{
    const int t = md.element_type;
    if (t == 12 || t == 14 || t == 17) return 3;
    if (t >= 51 && t <= 70) {
        const int e = t - 50;
        // Type 53 looks up model 3. A type whose model is not in the table falls back to the two
        // end sections.
        if (e < 1 || std::size_t(e) > models.size()) return 2;
        return std::clamp(int(models(e).max_internal_number), 0, 5);
    }
    return 2;
}

// A zero divisor gives 0 instead of infinity or NaN, and dibm_header_record relies on that 0 to
// leave the factor uninverted.
double ratio(double num, double den) { return den != 0.0 ? num / den : 0.0; }

}  // namespace

// The extremes accumulate from call to call and are not reset here, so the entries need starting
// values before the first call.
void UPDATE_MEMBER_MAXIMA(const Array1<MemberData>& members, const int32_t& memb,
                          Vec1<double> member_maxima)
{
    // Over the member's 18 forces at once: the maxima are no member's
    // storage, so the forces are read once into a block of their own. The
    // forces of a member four ahead are asked for meanwhile
    // (platform/sys/prefetch.h).
    const int32_t ahead = 4;
    for (int32_t m = 1; m <= memb; ++m) {
        // The bound keeps the look-ahead inside the member array: the last four members ask for
        // nothing.
        if (m + ahead <= memb) sys::prefetch_objects(members(m + ahead).state_block.data(), 18);
        double w[18];
        const double* f = members(m).state_block.data();
        for (int k = 0; k < 18; ++k) w[k] = f[k];
        // Each member owns 36 entries, 18 maxima and then 18 minima. Member 3 has its maxima from
        // offset 72 and its minima from offset 90.
        double* hi = member_maxima.data() + 36 * std::size_t(m - 1);
        double* lo = hi + 18;
        for (int k = 0; k < 18; ++k) {
            hi[k] = std::max(w[k], hi[k]);
            lo[k] = std::min(w[k], lo[k]);
        }
    }
}

void WRITE_MEMBER_STEP_RECORDS(const Array1<MemberData>& members,
                               const Array1<ElementData>& elements, const int32_t& memb,
                               Vec1<const int32_t> flags, Vec1<const int32_t> units,
                               const int32_t& output_skip, const Array1<SCompModel>& models,
                               const Array1<DamperState>& dampers, statsolve::UnrecordableRatio* unrecordable)
{
    if (output_skip != 0 || flags(SLOT_STSP) == 0) return;
    const int unit = units(SLOT_STSP);
    for (int32_t m = 1; m <= memb; ++m) {
        const MemberData& md = members(m);
        const ElementData& ed = elements(md.nm_element);
        // The plasticity function value of a section with the element's capacities.
        auto capacity_ratio = [&](const ElementData& e, double n, double my, double mz) {
            // The member number and the unrecordable pointer travel with each ratio, so the callee
            // can tie a value to its member.
            return statsolve::RECORDED_RATIO(n, my, mz, e.ANP, e.AMPY, e.AMPZ, m, unrecordable);
        };
        auto F = [&](int k) { return md.state_block(k); };
        // C(k) counts within the centre section: C(1) is state_block(13) and C(5) is
        // state_block(17). F(k) covers the end forces 1 to 12 directly.
        auto C = [&](int k) { return md.state_block(12 + k); };
        // The section state words and the elongations belong to the element
        // families that keep them; the types this build runs have none, so
        // they stand at 0.
        const int32_t ss = 0;
        const int t = md.element_type;
        if (t == 2 || t == 8 || t == 3 || t == 4 || t == 5 || t == 9 || t == 10) {
            write_stsp(unit, ss, {F(1), F(2), F(3), 0, 0, 0, 0});
            // The second record repeats the first, except that types 3 and 4 have 0 in place of
            // F(1).
            write_stsp(unit, ss, {t == 3 || t == 4 ? 0.0 : F(1), F(2), F(3), 0, 0, 0, 0});
        } else if (t == 6) {
            // The scale factors are single-precision constants, as the
            // reporter's factors 1000 and 100000 undo them.
            constexpr double to_force = double(0.001f), to_deformation = double(1.0e-5f);
            const int32_t d = md.n_model_type;
            // Stands in for a damper number of 0 or one beyond the table, so the two records are
            // still written and the member's group keeps its length. It has to outlive the
            // reference s taken below.
            const DamperState none{};
            const DamperState& s = d >= 1 && std::size_t(d) <= dampers.size() ? dampers(d) : none;
            write_stsp(unit, ss, {F(1), F(2), F(3), s.F * to_force, 0, 0, 0});
            write_stsp(unit, ss, {s.dashpot_deformation * to_deformation, s.spring_deformation, s.v_prev,
                                  s.indicator * to_force, 0, 0, 0});
        } else if (t == 7) {
            // Both records of this type carry the same three forces with their signs reversed.
            write_stsp(unit, 0, {-F(1), -F(2), -F(3), 0, 0, 0, 0});
            write_stsp(unit, 0, {-F(1), -F(2), -F(3), 0, 0, 0, 0});
        } else if (t == 18 || t == 19) {
            write_stsp(unit, 0, {F(1), F(5), -F(6), capacity_ratio(ed, F(1), F(11), F(12)), 0, 0, 0});
            write_stsp(unit, 0, {F(7), F(11), -F(12), capacity_ratio(ed, F(7), C(5), C(6)), 0, 0, 0});
            // This group is three records long whatever section_count would say. The last one
            // holds centre moments, state_block 17 and 18, and has no ratio.
            write_stsp(unit, ss, {F(7), C(5), C(6), 0, 0, 0, 0});
        } else {
            const int n = section_count(md, models);
            // The sixth force changes sign in the record, while the ratio is computed from the
            // value as stored. Both end records are written even when a model's section count is 0
            // or 1.
            write_stsp(unit, ss, {F(1), F(5), -F(6), capacity_ratio(ed, F(1), F(5), F(6)), F(2), F(3), F(4)});
            write_stsp(unit, ss, {F(7), F(11), -F(12), capacity_ratio(ed, F(7), F(11), F(12)), F(8), F(9), F(10)});
            // Further sections: the centre section is kept in state_block
            // 13-18; no routine keeps forces of a fourth or fifth section
            // (arbitrary models with more sections), so those records hold
            // zeros, and every model's records keep their count.
            for (int s = 1; s <= n - 2; ++s) {
                if (s == 1)
                    write_stsp(unit, ss, {C(1), C(5), -C(6), capacity_ratio(ed, C(1), C(5), C(6)), C(2), C(3), C(4)});
                else
                    write_stsp(unit, ss, {0, 0, 0, 0, 0, 0, 0});
            }
        }
    }
}

// The integer part of the first value is the number of step records the member adds: 3.1 means
// three, 0.2 means none. The fraction must stay below 1, as int() cuts it off here and in
// WRITE_DIBM_D.
std::array<double, 4> dibm_header_record(const MemberData& md, const ElementData& ed,
                                         const Array1<SCompModel>& models)
{
    const int t = md.element_type;
    double c = 0.0;
    if (t == 2 || t == 18 || t == 19) c = 1.1;
    else if (t == 11 || t == 13 || t == 15 || t == 16) c = 2.1;
    else if (t == 12 || t == 14 || t == 17) c = 3.1;
    else if (t >= 51 && t <= 70) {
        // Internal entries of kind 1 are not counted. A model with kinds 1, 2 and 3 gives n = 2,
        // hence c = 2.2 and two step records.
        int n = 0;
        const int e = md.n_model - 50;
        if (e >= 1 && std::size_t(e) <= models.size())
            for (int k = 1; k <= models(e).n_internal; ++k)
                if (models(e).internal_kind(k) != 1) ++n;
        c = n + 0.2;
    }
    std::array<double, 4> r{c, 0.0, 0.0, 0.0};
    // A model without counted entries leaves with c = 0.2 and zero factors; the code itself is
    // kept.
    if (int(c) == 0) return r;
    if (t == 2) {
        // Type 2 divides by place(1) alone and leaves r[1] at 0; the other types divide by a
        // product of two places.
        r[2] = ratio(ed.place(12), ed.place(1));
        r[3] = ratio(ed.place(13), ed.place(1));
    } else {
        r[1] = ratio(ed.place(11), ed.place(3) * ed.place(1));
        r[2] = ratio(ed.place(12), ed.place(5) * ed.place(1));
        r[3] = ratio(ed.place(13), ed.place(6) * ed.place(1));
    }
    // The ratios are turned into factors here: place(11) = 8 with place(3) = 2 and place(1) = 2
    // gives 8 / 4 = 2, stored as 0.5. A ratio of 0 stays 0, which avoids a division by zero.
    for (int k = 1; k <= 3; ++k)
        if (r[k] != 0.0) r[k] = 1.0 / r[k];
    return r;
}

void WRITE_DIBM_D(const int32_t& mode, const Array1<MemberData>& members,
                  const Array1<ElementData>& elements, const Array1<NodeData>& nodes,
                  const int32_t& memb, Vec1<const int32_t> flags, Vec1<const int32_t> units,
                  const int32_t& skip, const Array1<SCompModel>& models,
                  Vec1<const double> disp, Vec1<const double> member_end_axes,
                  const SectionDeformations& sections)
{
    if (flags(SLOT_DIBM) == 0) return;
    const int unit = units(SLOT_DIBM);
    // The header ignores skip, so it is complete even when the current step is not output. Any
    // mode other than 0 is treated as a step.
    if (mode == 0) {
        for (int32_t m = 1; m <= memb; ++m) {
            const std::array<double, 4> h =
                dibm_header_record(members(m), elements(members(m).nm_element), models);
            recio::write_record(unit, std::array<float, 4>{float(h[0]), float(h[1]), float(h[2]), float(h[3])});
        }
        return;
    }
    if (skip != 0) return;
    for (int32_t m = 1; m <= memb; ++m) {
        const MemberData& md = members(m);
        if (md.element_type != 2) {
            // The count is recomputed from the same function the header used. Changing one use
            // without the other would put the step records out of line with the header.
            const int records = int(dibm_header_record(md, elements(md.nm_element), models)[0]);
            if (records < 1) continue;
            // An empty std::function tests false; calling it would throw, so a missing source
            // becomes an empty list and the loop below writes zeros.
            const std::vector<std::array<double, 3>> d = sections ? sections(m) : std::vector<std::array<double, 3>>{};
            for (int k = 0; k < records; ++k) {
                std::array<float, 3> r{};
                // Sections the source did not supply keep the zeros of r, and entries beyond the
                // announced count are dropped.
                if (std::size_t(k) < d.size())
                    for (int i = 0; i < 3; ++i) r[std::size_t(i)] = float(d[std::size_t(k)][std::size_t(i)]);
                recio::write_record(unit, r);
            }
            continue;
        }
        // Collects the twelve end displacements, i end first. An unknown number below 1 has no
        // entry in disp and counts as 0.
        std::array<double, 12> g{}, local{};
        for (int k = 1; k <= 12; ++k)
            g[k - 1] = md.end_unknown(k) >= 1 ? disp(std::size_t(md.end_unknown(k))) : 0.0;
        const int floor_mode = 1;
        // The floor correction changes g in place, six values per end, and has to be finished
        // before the transform below reads g.
        for (int end = 0; end < 2; ++end) {
            const NodeData& nd = nodes(end == 0 ? md.node_i : md.node_j);
            if (nd.floor_group != 0)
                RIGID_FLOOR_DISP(floor_mode, Vec1<double>(g.data() + 6 * end, 6), nd.floor_offset(1),
                                 nd.floor_offset(2));
        }
        // Each member has two 3 x 3 axis matrices, nine reals for the i end and nine for the j
        // end. Those of member 3 start at offsets 36 and 45.
        TRANSFORM_VEC12(floor_mode, Vec1<const double>(g.data(), 12),
                        Mat1<const double>(member_end_axes.data() + 18 * std::size_t(m - 1), 3, 3),
                        Mat1<const double>(member_end_axes.data() + 18 * std::size_t(m - 1) + 9, 3, 3),
                        Vec1<double>(local.data(), 12));
        // Entries 0 to 2 are the i-end translations and 6 to 8 the j-end ones; the end rotations
        // do not enter the record.
        recio::write_record(unit, std::array<float, 3>{float(local[6] - local[0]),
                                                       float(local[7] - local[1]),
                                                       float(local[8] - local[2])});
    }
}

void WRITE_STBM_D_HEADER(const Array1<MemberData>& members, const Array1<ElementData>& elements,
                         const int32_t& memb, Vec1<const int32_t> list, StbmHeader& header,
                         Vec1<const int32_t> flags, Vec1<const int32_t> units)
{
    header.fill(0);
    int32_t n = 0, m = 0;
    // The loop is bounded by the stated count and by the list's real length, so a count that is
    // too large cannot read past the end. An empty list counts as 0.
    const int32_t count = list.size() >= 1 ? list(1) : 0;
    for (int32_t e = 1; e <= count && std::size_t(e) + 1 <= list.size(); ++e) {
        const int32_t v = list(std::size_t(e) + 1);
        if (v < 1 || v > memb) continue;
        const MemberData& md = members(v);
        const int t = md.element_type;
        int sections = 0;
        if (t == 11 || t == 13) sections = 2;
        else if (t == 12 || t == 14) sections = 3;
        else if (t == 18) sections = 1;
        if (sections == 0) continue;
        // Tested before anything is stored, so a rejected member leaves no partial entry. Eleven
        // members of at most three sections need 33 of the 50 places, so the member limit is
        // reached first. A number listed twice takes two entries.
        if (n + 1 > STBM_MEMBERS || m + sections > STBM_SECTIONS) {
            log_list(" stbm_d: 出力部材が多すぎるため除外 ", v);
            continue;
        }
        const ElementData& ed = elements(md.nm_element);
        ++n;
        header[2 + n - 1] = v;
        header[13 + n - 1] = sections;
        // m runs on across members. After a two-section member, a three-section one fills
        // header[26] to header[28] with section numbers and header[76] to header[78] with fibre
        // counts.
        for (int s = 1; s <= sections; ++s) {
            ++m;
            header[24 + m - 1] = ed.N_SECTION(s);
            header[74 + m - 1] = ed.section_fibre_count(s);
        }
    }
    header[0] = n;
    header[1] = m;
    // The test stands after the table is built, so the caller gets a valid header even when stbm_d
    // is not open.
    if (flags(SLOT_STBM) == 0) return;
    const int unit = units(SLOT_STBM);
    recio::write_record(unit, n);
    if (n == 0) return;
    recio::write_record(unit, std::span<const int32_t>(header.data() + 2, std::size_t(n)));
    recio::write_record(unit, std::span<const int32_t>(header.data() + 13, std::size_t(n)));
    recio::write_record(unit, m);
    recio::write_record(unit, std::span<const int32_t>(header.data() + 24, std::size_t(m)));
    recio::write_record(unit, std::span<const int32_t>(header.data() + 74, std::size_t(m)));
}

void WRITE_FIBRE_HEADERS(Vec1<const int32_t> flags, Vec1<const int32_t> units,
                         const int32_t& IRC_CONC_OUT_ST, const int32_t&, const int32_t& IRC_BANE_OUT)
{
    // Packs two settings into one decimal number: 1 and 2 give 21. They can be told apart again as
    // long as the first stays within 0 to 9.
    const int32_t value = IRC_CONC_OUT_ST + 10 * IRC_BANE_OUT;
    if (flags(SLOT_AVE) != 0) recio::write_record(units(SLOT_AVE), value);
    if (flags(SLOT_STRA) != 0) recio::write_record(units(SLOT_STRA), value);
}

void WRITE_STBM_D_STEP(const StbmHeader& header, Vec1<const float> stress, Vec1<const float> section_values,
                       Vec1<const float> strain, Vec1<const int32_t> flags, Vec1<const int32_t> units)
{
    if (flags(SLOT_STBM) == 0) return;
    const int unit = units(SLOT_STBM);
    // Running offset into stress and strain, which must each hold the sum of the header's fibre
    // counts. Counts of 20 and 30 make the second section start at 20.
    std::size_t at = 0;
    for (int k = 1; k <= header[1]; ++k) {
        // A negative count would turn into a huge unsigned length, so it is raised to 0. A section
        // with no fibres still writes both records, keeping two per section.
        const std::size_t d = std::size_t(std::max(header[74 + k - 1], 0));
        recio::write_record(unit, std::span<const float>(stress.data() + at, d));
        recio::write_record(unit, std::span<const float>(section_values.data() + 3 * std::size_t(k - 1), 3),
                            std::span<const float>(strain.data() + at, d));
        at += d;
    }
}

void WRITE_FIBRE_STEP(const int& slot, Vec1<const float> values, Vec1<const int32_t> flags,
                      Vec1<const int32_t> units)
{
    if (flags(slot) == 0) return;
    for (std::size_t i = 1; i <= values.size(); ++i) recio::write_record(units(slot), values(i));
}

void READ_INISTR(const int32_t&, const int32_t& unit, Array1<MemberData>& members, const int32_t& memb)
{
    int32_t count = 0;
    recio::read(unit, "*", count);
    for (int32_t e = 1; e <= count; ++e) {
        int32_t member = 0;
        std::array<double, 12> v{};
        // The member number and all twelve reals are read before the number is checked, which
        // keeps the file in step past an ignored entry. Entries take effect as they are read, so
        // an error part-way leaves earlier members already changed.
        recio::read(unit, "*", member, v);
        if (member < 1 || member > memb) continue;
        members(member).state_block(1) = v[0];
        members(member).state_block(9) = v[0];
    }
}

}  // namespace dyn
