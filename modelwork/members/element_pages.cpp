// modelwork/members/element_pages.cpp
#include "modelwork/members/element_pages.h"

namespace mw {

int element_page_class(int kind, int mate, int use_part)
{
    switch (kind) {
    case 1: case 2: case 20:
        switch (mate) {
        case 1: return kPageSteel;
        case 2:
            if (use_part == 0 || use_part == 1) return kPageRc;
            if (use_part == 2) return kPageRcWall;
            return kPageNone;   // RC sections of an isolation member have no page
        case 3: return kPageSrc;
        case 5: return kPageWood;
        default: return kPageNone;
        }
    case 4: return kPageAnalogy;
    case 5: case 6: case 8: case 9: return kPageSpring;
    case 7: case 21: return kPageIsolatorMacro;
    default: return kPageNone;
    }
}

std::vector<ElementPagePlan> plan_element_sheet(const std::vector<int>& kinds, const std::vector<int>& element_indices,
                                                int mate, ElementSheetShared& shared)
{
    shared.class_counts.fill(0);
    shared.applied.fill(0);
    shared.incomplete = 0;
    std::vector<ElementPagePlan> plan;
    if (kinds.size() > std::size_t(kMaxSheetSections) || kinds.size() != element_indices.size()) {
        shared.count = 0;
        return plan;
    }
    shared.count = int(kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const int section = int(i) + 1;
        const int c = element_page_class(kinds[i], mate, shared.use_part);
        if (c == kPageNone) {
            shared.applied[std::size_t(section)] = 1;
            continue;
        }
        ++shared.class_counts[std::size_t(c)];
        plan.push_back({section, kinds[i], element_indices[i], c});
    }
    return plan;
}

bool check_sheet_complete(ElementSheetShared& shared)
{
    shared.incomplete = 0;
    for (int i = 1; i <= shared.count && i <= kMaxSheetSections; ++i)
        if (shared.applied[std::size_t(i)] == 0) {
            shared.incomplete = 1;
            return false;
        }
    return true;
}

std::string analogy_apply(const AnalogyPageValues& v, FiberSectionRecord& header, SectionParamRecord& part)
{
    if (v.yield_row < 0 || v.yield_row > 2) return " !! 適用降伏関数をセットして下さい。";
    if (!(v.axial > 0.0f) || !(v.bend_y > 0.0f) || !(v.bend_z > 0.0f)) return " !! バネ定数をセットして下さい。";
    header = FiberSectionRecord{};
    header.values[0] = 3.0f;
    header.values[20] = 11.0f;
    part = SectionParamRecord{};
    part.values[0] = 3.0f;
    part.values[2] = float(11 + v.yield_row);
    part.values[3] = v.axial;
    part.values[4] = v.bend_y;
    part.values[5] = v.bend_z;
    part.values[6] = v.np;
    part.values[7] = v.mpy;
    part.values[8] = v.mpz;
    return {};
}

}  // namespace mw
