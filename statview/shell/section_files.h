// statview/shell/section_files.h, namespace statview
// The member fibre file "stbm_s" (kind 26, unit 59) load step by load step
// for the section window: a header naming the listed members, their
// sections and each section's fibre count, then per load step two records
// per section (the fibre stresses; the section strains and the fibre
// strains), read by the static core's readers beside their writer.
//
// The caller names a section by the member's place m in the header's list
// (1-based) and the section k within it (lowered to the member's count and
// handed back); its place among all sections is h = the sections of
// members 1..m-1 plus k.
#pragma once

#include <cstdint>
#include <vector>

#include "presenter/shell/case_access.h"
#include "structure/output/result_layout.h"

namespace statview {

inline constexpr int STBM_UNIT = 59;
inline constexpr int STBM_HEADER_UNIT = 5;
inline constexpr int STBM_LIST = 10;   // members of the header's lists

// READ_STBM_S_HEADER  The header's member list for the section command.
// status  out  0 read and count not 0; -1 the case does not list the file,
//              it does not open, it is damaged, or count is 0.
// count   out  M.
// members, sections  out  STBM_LIST entries each, cleared first: the
//              member numbers and their section counts.
void READ_STBM_S_HEADER(const dynview::DynCase& c, int& status, int& count, std::vector<std::int32_t>& members,
                        std::vector<std::int32_t>& sections);

// The readers' state between calls; a new open resets it.
struct StbmReader {
    int state = 0;   // 0 open, 1 read the next load step, any other close
    statsolve::FibreOutputHeader header;
    int h = 0;          // the chosen section among all, 1-based
    int stored = 0;     // load steps stored
    std::size_t fill = 0;

    // READ_STBM_S  open: status 0 and the header read, M, S, the chosen
    // section's fibre count F and section number; -1 the case does not list
    // the file, it does not open, its header is damaged, or m or k names no
    // section. Read: status 0 and the chosen section's three section
    // strains appended as row `stored` of `strains` and its F fibre
    // stresses at the fill position of `stresses`; -1 at the end of the
    // file, a step cut short (not stored) or arrays without room for it,
    // unit closed. Close: unit closed.
    void READ_STBM_S(const dynview::DynCase& c, int& status, int& M, int& S, const int& m, int& k, int& fibres,
                     std::vector<float>& stresses, int& section_no, std::vector<float>& strains);

    // READ_STBM_S_SECTION  The same for one fibre f (1..F) of the chosen
    // section: its stress and strain per load step and the peaks of their
    // absolute values. The reading ends (status -1, L := steps stored, unit
    // closed) at the end of the file or when L steps are stored.
    void READ_STBM_S_SECTION(const dynview::DynCase& c, int& status, int& M, int& S, const int& m, int& k,
                             const int& f, int& fibres, std::vector<float>& stress, std::vector<float>& strain,
                             int& L, int& section_no, float& peak_stress, float& peak_strain);

private:
    void open(const dynview::DynCase& c, int& status, int& M, int& S, const int& m, int& k, int& fibres,
              int& section_no);
    // Reads the next load step; the chosen section's state, or false (unit
    // closed) at the end of the file or a step cut short.
    bool next(statsolve::FibreSectionState& chosen);
};

}  // namespace statview
