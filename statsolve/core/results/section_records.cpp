// statsolve/core/results/section_records.cpp
#include "statsolve/core/results/section_records.h"

#include <vector>

#include "dynsolve/core/elements/chain_member.h"
#include "dynsolve/core/log/message_log.h"
#include "dynsolve/core/members/hinge_yield.h"
#include "dynsolve/core/members/section_fibre.h"
#include "statsolve/core/case/case_files.h"

namespace statsolve {

namespace {

bool chain_type(std::int32_t t) { return t >= 11 && t <= 14; }

// The entries (= slots) of a chain member's sections in record order.
std::vector<int> section_entries(std::int32_t t)
{
    if (t == 11 || t == 13) return {1, 2};
    return {1, 3, 2};
}

// Slot words of the accumulated axial deformation and the values about y
// and z (reals 9 to 11 of a section slot).
constexpr int SLOT_DEFORMATION = 10;
constexpr int STATE_STRAIN = 1, STATE_STRESS = 4;

}  // namespace

void BUILD_SECTION_OUTPUT_TABLE_STATIC(Vec1<const std::int32_t> list, const Array1<dyn::MemberData>& members,
                                       const Array1<dyn::ElementData>& elements, const int& memb,
                                       dyn::ChainMemberTables& chains, FibreOutputHeader& header, int& status)
{
    status = 0;
    header = FibreOutputHeader{};
    const int listed = list.size() >= 1 ? std::min<int>(list(1), static_cast<int>(list.size()) - 1) : 0;
    for (int i = 1; i <= listed; ++i) {
        const std::int32_t m = list(std::size_t(i + 1));
        const bool known = m >= 1 && m <= memb && static_cast<std::size_t>(m) <= members.size();
        dyn::ChainSections sec;
        bool kept = false;
        if (known) {
            const dyn::MemberData& md = members(std::size_t(m));
            kept = md.inactive == 0 && chain_type(md.element_type) && md.nm_element >= 1
                   && static_cast<std::size_t>(md.nm_element) <= elements.size()
                   && chains.member_sections(md, elements(std::size_t(md.nm_element)), sec);
        }
        if (!kept) {
            dyn::log_format("(A,I8)", " 断面出力の対象外の部材：", m);
            continue;
        }
        const dyn::MemberData& md = members(std::size_t(m));
        const dyn::ElementData& ed = elements(std::size_t(md.nm_element));
        const std::vector<int> entries = section_entries(md.element_type);
        for (const int e : entries) {
            const std::int32_t n = sec.entries(std::size_t(2 * e));
            if (n > SECTION_RECORD_VALUES) {
                dyn::log_format("(A,I8,A,I6,A,I8)", " エラー：断面出力の繊維数が多すぎます。部材：", m, "　断面：",
                                ed.N_SECTION(std::size_t(e)), "　繊維数：", n);
                status = 1;
                header = FibreOutputHeader{};
                return;
            }
            header.section_numbers.push_back(ed.N_SECTION(std::size_t(e)));
            header.fibre_counts.push_back(std::max(n, 0));
        }
        header.members.push_back(m);
        header.section_counts.push_back(static_cast<std::int32_t>(entries.size()));
    }
}

void WRITE_MEMBER_RESULTS_STATIC(const FibreOutputHeader& header, const Array1<dyn::MemberData>& members,
                                 const Array1<dyn::ElementData>& elements, dyn::ChainMemberTables& chains,
                                 Vec1<const std::int32_t> flags, Vec1<const std::int32_t> units, const int& skip)
{
    if (skip != 0 || flags(ENTRY_STBM_S) == 0 || header.members.empty()) return;
    std::vector<FibreSectionState> out;
    out.reserve(header.fibre_counts.size());
    std::size_t at = 0;
    for (std::size_t i = 0; i < header.members.size(); ++i) {
        const dyn::MemberData& md = members(std::size_t(header.members[i]));
        dyn::ChainSections sec;
        const bool held = chains.member_sections(md, elements(std::size_t(md.nm_element)), sec);
        const std::vector<int> entries = section_entries(md.element_type);
        for (const int e : entries) {
            const std::size_t n = std::size_t(header.fibre_counts[at++]);
            FibreSectionState s;
            s.stress.assign(n, 0.0f);
            s.strain.assign(n, 0.0f);
            if (held && sec.entries(std::size_t(2 * e)) == std::int32_t(n)) {
                const Vec1<double> slot = dyn::section_slot(sec.record, e);
                const int first = dyn::slot_state_index(Vec1<const double>(slot));
                for (int k = 0; k < 3; ++k) s.section[std::size_t(k)] = static_cast<float>(slot(std::size_t(SLOT_DEFORMATION + k)));
                for (std::size_t j = 0; j < n; ++j) {
                    const int r = first + int(j);
                    s.stress[j] = static_cast<float>(dyn::state_word(sec.states, r, STATE_STRESS));
                    s.strain[j] = static_cast<float>(dyn::state_word(sec.states, r, STATE_STRAIN));
                }
            }
            out.push_back(std::move(s));
        }
    }
    WRITE_FIBRE_OUTPUT_GROUP_STATIC(units(ENTRY_STBM_S), out);
}

}  // namespace statsolve
