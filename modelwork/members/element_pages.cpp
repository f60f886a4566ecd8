// modelwork/members/element_pages.cpp
#include "modelwork/members/element_pages.h"

#include <cmath>
#include <cstdio>

namespace mw {

// The material matters only for kinds 1, 2 and 20, and the use part only for RC among them; the
// other kinds are decided by the kind alone. Kind 3 falls through to no page.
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

// Reads shared.use_part, which must be set before the call. Kinds 1, 3, 4 with steel give pages
// for sections 1 and 3, while section 2 is only flagged as applied.
std::vector<ElementPagePlan> plan_element_sheet(const std::vector<int>& kinds, const std::vector<int>& element_indices,
                                                int mate, ElementSheetShared& shared)
{
    // Cleared before the size check, so that a refused sheet keeps no flags or counts from an
    // earlier one.
    shared.class_counts.fill(0);
    shared.applied.fill(0);
    shared.incomplete = 0;
    std::vector<ElementPagePlan> plan;
    // The limit protects applied, whose 51 entries serve sections 1..50 with index 0 unused.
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
    // A count of 0 passes as complete. The second bound keeps the index inside applied whatever
    // count holds.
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
    // Written as "not greater than" so that a NaN is refused along with zero and negative
    // stiffnesses.
    if (!(v.axial > 0.0f) || !(v.bend_y > 0.0f) || !(v.bend_z > 0.0f)) return " !! バネ定数をセットして下さい。";
    // Starting from a fresh record drops whatever an earlier apply of another page left in it.
    header = FiberSectionRecord{};
    header.values[0] = 3.0f;
    header.values[20] = 11.0f;
    part = SectionParamRecord{};
    part.values[0] = 3.0f;
    // Turns the list row into the function code: row 0 gives 11, row 2 gives 13.
    part.values[2] = float(11 + v.yield_row);
    part.values[3] = v.axial;
    part.values[4] = v.bend_y;
    part.values[5] = v.bend_z;
    part.values[6] = v.np;
    part.values[7] = v.mpy;
    part.values[8] = v.mpz;
    return {};
}

// Header, part, element and published data are built in locals and assigned together at the end,
// so callers never see some updated and others not.
std::string isolator_macro_apply(const IsolatorMacroValues& v, FiberSectionRecord& header, SectionParamRecord& part,
                                 ElementStaging& element, IsolatorPublished& published)
{
    if (v.k1 == 0.0f) return "!! せん断ばねの第一剛性が設定されていません。設定して下さい。";
    if (v.k2 == 0.0f) return "!! せん断ばねの第二剛性が設定されていません。設定して下さい。";
    if (v.qy == 0.0f) return "!! せん断ばねの第一折れ点が設定されていません。設定して下さい。";
    if (v.computed == 0) return "!!　計算ボタンを押し、データを設定してください。";
    const RubberBearingInput& b = v.bearing;
    // Number of fibres in the section: the default 12 by 6 division gives 72. The header and the
    // part record both carry it and must agree.
    const float fibres = float(v.circumferential * v.radial);
    const float radius = b.d / 2.0f;
    FiberSectionRecord h;
    h.values[0] = fibres;
    h.values[1] = 5.0f;
    h.values[2] = 19.0f;
    h.values[3] = float(v.circumferential);
    h.values[4] = float(v.radial);
    h.values[6] = radius;
    h.values[18] = 1.0f;
    h.values[20] = 41.0f;
    SectionParamRecord p;
    float* w = p.values;
    w[0] = fibres;
    w[1] = 5.0f;
    w[2] = 19.0f;
    w[3] = float(v.circumferential);
    w[4] = float(v.radial);
    w[5] = 1.0f;
    w[6] = radius;
    w[11] = v.sigma_cy;
    w[12] = v.fibre_e;
    w[13] = v.e2;
    w[14] = v.sigma_ty;
    w[15] = -std::fabs(v.sigma_u);
    // The sign is forced to negative however the value was entered: 0.2 and -0.2 both store -0.2.
    // Word 11 keeps sigma_cy with its own sign, while word 16 holds its negative magnitude.
    w[16] = -std::fabs(v.sigma_cy);
    w[17] = v.e3;
    w[21] = b.g;
    ElementStaging e = element;
    // The order here is the slot order of e, which the copy below fills from e[0] to e[12]. Slot 3
    // takes twice fibre_i, the sum of the two equal bending values in slots 4 and 5.
    const float values[13] = {v.basic.ecb, b.g, v.fibre_a, 2.0f * v.fibre_i, v.fibre_i, v.fibre_i, 0.0f, 0.0f,
                              b.d, b.h, v.k1, v.k2, v.qy};
    std::copy(std::begin(values), std::end(values), e.e.begin());
    e.kei = 5;
    e.ntype = 19;
    char name[64];
    // The label uses the radius, not the diameter: a bearing with d 800 reads "○-400".
    std::snprintf(name, sizeof name, "○-%g", double(radius));
    e.description = std::string(name).substr(0, 26);
    IsolatorPublished out;
    out.published = 1;
    out.selection = v.selection;
    out.rubber_total = b.ntr;
    // Outside 21..30 lead_plug keeps its zeros, so plug values published for an earlier set do not
    // linger.
    if (v.set_model_code >= 21 && v.set_model_code <= 30) {
        const float pi = 3.1415925f;
        const float plug = pi * (b.di / 2.0f) * (b.di / 2.0f);
        out.lead_plug[0] = (plug * v.alpha + v.basic.ks) / b.h;
        out.lead_plug[1] = plug * v.sigma_pb;
    }
    header = h;
    part = p;
    element = e;
    published = out;
    return {};
}

}  // namespace mw
