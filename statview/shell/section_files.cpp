/*
 * Fetches one section's results from a file that holds each load step for all sections, either for
 * all its fibres or for a single one. Both readers follow `state`, which the caller sets: a call
 * with 0 reads the header and fixes the section's place h, then each call with 1 takes the next
 * step in file order. The unit stays open between these calls, while `header`, `h`, `stored` and
 * `fill` carry the position. The header listing works on a unit of its own, apart from a reading
 * in progress.
 */
#include "statview/shell/section_files.h"

#include <algorithm>
#include <cmath>

#include "platform/recio/recio.h"
#include "statview/shell/step_files.h"

namespace statview {

void READ_STBM_S_HEADER(const dynview::DynCase& c, int& status, int& count, std::vector<std::int32_t>& members,
                        std::vector<std::int32_t>& sections)
{
    status = -1;
    members.assign(STBM_LIST, 0);
    sections.assign(STBM_LIST, 0);
    if (!open_kind_file(c, KIND_STBM_S, STBM_HEADER_UNIT, true)) return;
    statsolve::FibreOutputHeader h;
    const int o = statsolve::READ_FIBRE_OUTPUT_HEADER_STATIC(STBM_HEADER_UNIT, h);
    (void)recio::try_close(STBM_HEADER_UNIT);
    // The copies below go into lists of STBM_LIST entries, so a longer member list is refused as a
    // whole, with both lists still zero and count unchanged.
    if (o != 0 || h.members.size() > STBM_LIST) return;
    count = static_cast<int>(h.members.size());
    std::copy(h.members.begin(), h.members.end(), members.begin());
    std::copy(h.section_counts.begin(), h.section_counts.end(), sections.begin());
    if (count != 0) status = 0;
}

void StbmReader::open(const dynview::DynCase& c, int& status, int& M, int& S, const int& m, int& k, int& fibres,
                      int& section_no)
{
    status = -1;
    header = {};
    h = 0;
    stored = 0;
    fill = 0;
    if (!open_kind_file(c, KIND_STBM_S, STBM_UNIT, true)) return;
    const auto refuse = [] { (void)recio::try_close(STBM_UNIT); };
    if (statsolve::READ_FIBRE_OUTPUT_HEADER_STATIC(STBM_UNIT, header) != 0) return refuse();
    // Set before m and k are checked, so a refused choice still tells the caller the header's
    // sizes.
    M = static_cast<int>(header.members.size());
    S = static_cast<int>(header.section_numbers.size());
    // A member or section the header does not hold has nothing to show.
    if (m < 1 || m > M || k < 1) return refuse();
    const int count = header.section_counts[static_cast<std::size_t>(m - 1)];
    if (count < 1) return refuse();
    k = std::min(k, count);
    // Example: section counts 2, 3, 1 with m = 2 and k = 5 lower k to 3 and give h = 2 + 3 = 5,
    // the fifth of six sections.
    for (int j = 0; j < m - 1; ++j) h += header.section_counts[static_cast<std::size_t>(j)];
    h += k;
    if (h > S) return refuse();
    fibres = header.fibre_counts[static_cast<std::size_t>(h - 1)];
    section_no = header.section_numbers[static_cast<std::size_t>(h - 1)];
    status = 0;
}

bool StbmReader::next(statsolve::FibreSectionState& chosen)
{
    std::vector<statsolve::FibreSectionState> sections;
    if (!recio::opened(STBM_UNIT) ||
        statsolve::READ_FIBRE_OUTPUT_GROUP_STATIC(STBM_UNIT, header, sections) != 0) {
        (void)recio::try_close(STBM_UNIT);
        return false;
    }
    chosen = std::move(sections[static_cast<std::size_t>(h - 1)]);
    return true;
}

void StbmReader::READ_STBM_S(const dynview::DynCase& c, int& status, int& M, int& S, const int& m, int& k,
                             int& fibres, std::vector<float>& stresses, int& section_no,
                             std::vector<float>& strains)
{
    if (state == 0) return open(c, status, M, S, m, k, fibres, section_no);
    if (state != 1) {
        (void)recio::try_close(STBM_UNIT);
        return;
    }
    status = 0;
    if (header.section_numbers.empty()) return;
    statsolve::FibreSectionState s;
    const std::size_t row = 3 * static_cast<std::size_t>(stored);
    // The step is read before the room is checked, so one that does not fit is consumed but
    // nothing of it is stored. Example: with stored = 4 the strains start at index 12 and need 15
    // entries.
    if (!next(s) || strains.size() < row + 3 || stresses.size() < fill + s.stress.size()) {
        (void)recio::try_close(STBM_UNIT);
        status = -1;
        return;
    }
    std::copy(s.section.begin(), s.section.end(), strains.begin() + static_cast<std::ptrdiff_t>(row));
    std::copy(s.stress.begin(), s.stress.end(), stresses.begin() + static_cast<std::ptrdiff_t>(fill));
    fill += s.stress.size();
    ++stored;
}

void StbmReader::READ_STBM_S_SECTION(const dynview::DynCase& c, int& status, int& M, int& S, const int& m,
                                     int& k, const int& f, int& fibres, std::vector<float>& stress,
                                     std::vector<float>& strain, int& L, int& section_no, float& peak_stress,
                                     float& peak_strain)
{
    if (state == 0) {
        peak_stress = peak_strain = 0.0f;
        open(c, status, M, S, m, k, fibres, section_no);
        // A fibre the section does not have has no history.
        if (status == 0 && (f < 1 || f > fibres)) {
            (void)recio::try_close(STBM_UNIT);
            status = -1;
        }
        return;
    }
    if (state != 1) {
        (void)recio::try_close(STBM_UNIT);
        return;
    }
    status = 0;
    if (header.section_numbers.empty()) return;
    const auto end = [&] {
        (void)recio::try_close(STBM_UNIT);
        status = -1;
        L = stored;
    };
    statsolve::FibreSectionState s;
    const auto n = static_cast<std::size_t>(stored);
    if (stored >= L || !next(s) || stress.size() <= n || strain.size() <= n) return end();
    // f is checked against the fibre count at the open call only, so the reading calls must pass
    // the same f.
    const auto at = static_cast<std::size_t>(f - 1);
    stress[n] = s.stress[at];
    strain[n] = s.strain[at];
    peak_stress = std::max(peak_stress, std::fabs(stress[n]));
    peak_strain = std::max(peak_strain, std::fabs(strain[n]));
    ++stored;
    // The step that reaches L is stored and counted in the peaks, yet the same call returns status
    // -1: with L = 3 the third reading ends this way and its values still count.
    if (stored >= L) end();
}

}  // namespace statview
