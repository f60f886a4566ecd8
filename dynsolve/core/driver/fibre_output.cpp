#include "dynsolve/core/driver/fibre_output.h"

#include <algorithm>

#include "structure/members/hinge_yield.h"
#include "structure/members/section_fibre.h"
#include "structure/output/result_slots.h"

namespace dyn {

namespace {

// Words of a fibre's state record.
constexpr int STATE_STRAIN = 1, STATE_STRESS = 4;

// One section of a chain member as its state records hold it.
struct SectionState {
    int32_t first_fibre = 0, fibres = 0, first_state = 0;
    std::array<double, 3> deformation{};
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
        out.push_back(s);
    }
    return out;
}

double state_value(ChainMemberTables& tables, int32_t state, int word)
{
    return state_word(Vec1<double>(tables.sections.FIBRE_STATE_TABLE), state, word);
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

std::vector<std::array<double, 3>> member_section_deformations(ChainMemberTables& tables, const MemberData& md,
                                                               const ElementData& ed)
{
    std::vector<std::array<double, 3>> out;
    for (const SectionState& s : chain_sections(tables, md, ed)) out.push_back(s.deformation);
    return out;
}

void WRITE_STBM_D(ChainMemberTables& tables, const Array1<MemberData>& members,
                  const Array1<ElementData>& elements, const StbmHeader& header, Vec1<const int32_t> flags,
                  Vec1<const int32_t> units, const int32_t& skip)
{
    if (skip != 0 || flags(SLOT_STBM) == 0 || header[0] == 0) return;
    std::vector<float> stress, strain, values;
    int section = 0;   // running section of the header
    for (int f = 1; f <= header[0]; ++f) {
        const int32_t m = header[2 + f - 1];
        const int count = header[13 + f - 1];
        std::vector<SectionState> held;
        if (m >= 1 && std::size_t(m) <= members.size())
            held = chain_sections(tables, members(m), elements(members(m).nm_element));
        for (int k = 1; k <= count; ++k) {
            ++section;
            const int32_t d = std::max(header[74 + section - 1], 0);
            const SectionState* s =
                std::size_t(k) <= held.size() && held[std::size_t(k - 1)].fibres == d ? &held[std::size_t(k - 1)]
                                                                                      : nullptr;
            for (int i = 0; i < 3; ++i) values.push_back(s ? float(s->deformation[std::size_t(i)]) : 0.0f);
            for (int32_t j = 0; j < d; ++j) {
                stress.push_back(s ? float(state_value(tables, s->first_state + j, STATE_STRESS)) : 0.0f);
                strain.push_back(s ? float(state_value(tables, s->first_state + j, STATE_STRAIN)) : 0.0f);
            }
        }
    }
    WRITE_STBM_D_STEP(header, Vec1<const float>(stress), Vec1<const float>(values), Vec1<const float>(strain),
                      flags, units);
}

void WRITE_FIBRE_RESULTS(ChainMemberTables& tables, const Array1<MemberData>& members,
                         const Array1<ElementData>& elements, const int32_t& memb, Vec1<const int32_t> flags,
                         Vec1<const int32_t> units, const int32_t& skip, const int32_t& IRC_CONC_OUT_ST)
{
    if (skip != 0 || flags(SLOT_AVE) == 0) return;
    std::vector<float> stress, strain;
    // The fibres j0 .. j1 - 1 (1-based within the section) of a section.
    const auto group = [&](const SectionState& s, int32_t j0, int32_t j1) {
        for (int32_t j = std::max(j0, 1); j < j1 && j <= s.fibres; ++j) {
            stress.push_back(float(state_value(tables, s.first_state + j - 1, STATE_STRESS)));
            strain.push_back(float(state_value(tables, s.first_state + j - 1, STATE_STRAIN)));
        }
    };
    for (int32_t m = 1; m <= memb; ++m) {
        const MemberData& md = members(m);
        if ((md.element_type != 11 && md.element_type != 12) || md.member_code(8) != 0) continue;
        const ElementData& ed = elements(md.nm_element);
        const std::vector<SectionState> held = chain_sections(tables, md, ed);
        std::vector<std::pair<const SectionState*, int32_t>> taking_part;   // section, first reinforcement
        for (std::size_t k = 0; k < held.size() && k < 3; ++k) {
            const std::array<int32_t, 2> e = output_entry(tables.sections, ed.N_SECTION(int(k) + 1));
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
