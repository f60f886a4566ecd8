#include "dynsolve/core/driver/fibre_output.h"

#include <algorithm>

#include "structure/members/hinge_members.h"
#include "structure/members/hinge_yield.h"
#include "structure/members/section_fibre.h"
#include "structure/output/result_slots.h"

namespace dyn {

namespace {

// Words of a fibre's state record.
constexpr int STATE_STRAIN = 1, STATE_STRESS = 4;

// One section of a member as its state records hold it: the fibres (or a
// hinge's N, My, Mz components) in consecutive state records of `states`.
struct SectionState {
    int32_t first_fibre = 0, fibres = 0, first_state = 0;
    std::array<double, 3> deformation{};
    Vec1<double> states;
    // Word `word` of the state record of fibre j (0-based) of the section.
    double value(int32_t j, int word) const { return state_word(states, first_state + j, word); }
};

// The sections of member md (types 11 to 14), in the element's order;
// empty when the tables hold none for it.
std::vector<SectionState> chain_sections(ChainMemberTables& tables, const MemberData& md, const ElementData& ed)
{
    ChainSections sec;
    if (!tables.member_sections(md, ed, sec)) return {};
    std::vector<SectionState> out;
    for (std::size_t k = 1; 2 * k <= sec.entries.size(); ++k) {
        const Vec1<double> slot = section_slot(sec.record, int(k));
        SectionState s;
        s.first_fibre = sec.entries(2 * k - 1);
        s.fibres = sec.entries(2 * k);
        s.first_state = slot_state_index(slot);
        s.deformation = {slot(10), slot(11), slot(12)};
        s.states = Vec1<double>(tables.sections.FIBRE_STATE_TABLE);
        out.push_back(s);
    }
    return out;
}

// The sections of member m of the hinge family's tables: the fibre section
// of type 18 (its slot 1: axial strain and curvatures) and the hinges of
// types 16 and 17 (their slots: elongation and rotations about y and z), in
// the element's order. Empty for the other types (15 and 19 keep theirs in
// layouts of their own) and when the tables hold no records for it.
std::vector<SectionState> hinge_family_sections(HingeSectionTables& tables, const MemberData& md,
                                                const ElementData& ed, int32_t m)
{
    const int32_t t = md.element_type;
    if (t != 16 && t != 17 && t != 18) return {};
    HingeMemberRecords r;
    int status = 0;
    hinge_member_records(tables, md, ed, m, r, status);
    if (status != 0) return {};
    std::vector<SectionState> out;
    const int sections = t == 18 ? 1 : t == 16 ? 2 : 3;
    for (int k = 1; k <= sections; ++k) {
        SectionState s;
        s.first_fibre = r.entries(2 * k - 1);
        s.fibres = r.entries(2 * k);
        s.states = r.states;
        if (t == 18) {
            const Vec1<double> slot = section_slot(r.record, k);
            s.first_state = slot_state_index(slot);
            s.deformation = {slot(10), slot(11), slot(12)};
        } else {
            const Vec1<double> slot = hinge_slot(r.record, k);
            s.first_state = word_int(slot(1));
            s.deformation = {slot(9), slot(10), slot(11)};
        }
        out.push_back(s);
    }
    return out;
}

// The sections of member m whichever family keeps them.
std::vector<SectionState> member_sections(const SectionTables& tables, const Array1<MemberData>& members,
                                          const Array1<ElementData>& elements, int32_t m)
{
    if (m < 1 || std::size_t(m) > members.size()) return {};
    const MemberData& md = members(m);
    if (md.nm_element < 1 || std::size_t(md.nm_element) > elements.size()) return {};
    const ElementData& ed = elements(md.nm_element);
    if (md.element_type >= 11 && md.element_type <= 14) return chain_sections(tables.chain, md, ed);
    return hinge_family_sections(tables.hinge, md, ed, m);
}

// Output flag and first reinforcement fibre of the section numbered
// `number` in the section file; a number the file repeats names its last
// section, as the element records do. (0, 1) when the file has no such
// section.
std::array<int32_t, 2> output_entry(const FibreSectionTables& t, int32_t number)
{
    const auto& n = t.section_numbers;
    const auto it = std::find(n.rbegin(), n.rend(), number);
    if (it == n.rend()) return {0, 1};
    const std::size_t i = std::size_t(n.rend() - it);   // 1-based file position
    if (2 * i > t.SECTION_OUTPUT_TABLE.size()) return {0, 1};
    return {t.SECTION_OUTPUT_TABLE[2 * i - 2], t.SECTION_OUTPUT_TABLE[2 * i - 1]};
}

}  // namespace

std::vector<std::array<double, 3>> member_section_deformations(const SectionTables& tables,
                                                               const Array1<MemberData>& members,
                                                               const Array1<ElementData>& elements, int32_t m)
{
    std::vector<std::array<double, 3>> out;
    for (const SectionState& s : member_sections(tables, members, elements, m)) out.push_back(s.deformation);
    return out;
}

bool member_deformations_produced(const SectionTables& tables, const Array1<MemberData>& members,
                                  const Array1<ElementData>& elements, int32_t memb)
{
    for (int32_t m = 1; m <= memb && std::size_t(m) <= members.size(); ++m)
        if (members(m).element_type == 2 || !member_sections(tables, members, elements, m).empty()) return true;
    return false;
}

void WRITE_STBM_D(const SectionTables& tables, const Array1<MemberData>& members,
                  const Array1<ElementData>& elements, const StbmHeader& header, Vec1<const int32_t> flags,
                  Vec1<const int32_t> units, const int32_t& skip)
{
    if (skip != 0 || flags(SLOT_STBM) == 0 || header[0] == 0) return;
    std::vector<float> stress, strain, values;
    int section = 0;   // running section of the header
    for (int f = 1; f <= header[0]; ++f) {
        const int32_t m = header[2 + f - 1];
        const int count = header[13 + f - 1];
        const std::vector<SectionState> held = member_sections(tables, members, elements, m);
        for (int k = 1; k <= count; ++k) {
            ++section;
            const int32_t d = std::max(header[74 + section - 1], 0);
            const SectionState* s =
                std::size_t(k) <= held.size() && held[std::size_t(k - 1)].fibres == d ? &held[std::size_t(k - 1)]
                                                                                      : nullptr;
            for (int i = 0; i < 3; ++i) values.push_back(s ? float(s->deformation[std::size_t(i)]) : 0.0f);
            for (int32_t j = 0; j < d; ++j) {
                stress.push_back(s ? float(s->value(j, STATE_STRESS)) : 0.0f);
                strain.push_back(s ? float(s->value(j, STATE_STRAIN)) : 0.0f);
            }
        }
    }
    WRITE_STBM_D_STEP(header, Vec1<const float>(stress), Vec1<const float>(values), Vec1<const float>(strain),
                      flags, units);
}

void WRITE_FIBRE_RESULTS(const SectionTables& tables, const Array1<MemberData>& members,
                         const Array1<ElementData>& elements, const int32_t& memb, Vec1<const int32_t> flags,
                         Vec1<const int32_t> units, const int32_t& skip, const int32_t& IRC_CONC_OUT_ST,
                         const int32_t& IRC_BANE_OUT)
{
    if (skip != 0 || flags(SLOT_AVE) == 0) return;
    std::vector<float> stress, strain;
    // The fibres j0 .. j1 - 1 (1-based within the section) of a section.
    const auto group = [&](const SectionState& s, int32_t j0, int32_t j1) {
        for (int32_t j = std::max(j0, 1); j < j1 && j <= s.fibres; ++j) {
            stress.push_back(float(s.value(j - 1, STATE_STRESS)));
            strain.push_back(float(s.value(j - 1, STATE_STRAIN)));
        }
    };
    // A hinge's components: their forces, and in the strain file the
    // hinge's three deformation values before the forces of the fourth
    // component on (a hinge of N, My, Mz has no more).
    const auto hinge_group = [&](const SectionState& s) {
        for (int32_t j = 0; j < s.fibres; ++j) {
            const float force = float(s.value(j, STATE_STRESS));
            stress.push_back(force);
            strain.push_back(j < 3 ? float(s.deformation[std::size_t(j)]) : force);
        }
    };
    for (int32_t m = 1; m <= memb; ++m) {
        const MemberData& md = members(m);
        if (md.member_code(8) != 0) continue;
        const int32_t t = md.element_type;
        if (t == 16 || t == 17) {
            if (IRC_BANE_OUT == 1)
                for (const SectionState& s : member_sections(tables, members, elements, m)) hinge_group(s);
            continue;
        }
        if (t != 11 && t != 12) continue;
        const ElementData& ed = elements(md.nm_element);
        const std::vector<SectionState> held = member_sections(tables, members, elements, m);
        std::vector<std::pair<const SectionState*, int32_t>> taking_part;   // section, first reinforcement
        for (std::size_t k = 0; k < held.size() && k < 3; ++k) {
            const std::array<int32_t, 2> e = output_entry(tables.chain.sections, ed.N_SECTION(int(k) + 1));
            if (e[0] != 0) taking_part.emplace_back(&held[k], e[1]);
        }
        if (IRC_CONC_OUT_ST == 1)
            for (const auto& [s, r] : taking_part) group(*s, 1, r);
        for (const auto& [s, r] : taking_part) group(*s, r, s->fibres + 1);
    }
    WRITE_FIBRE_STEP(SLOT_AVE, Vec1<const float>(stress), flags, units);
    WRITE_FIBRE_STEP(SLOT_STRA, Vec1<const float>(strain), flags, units);
}

}  // namespace dyn
