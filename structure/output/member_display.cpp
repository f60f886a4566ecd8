#include "structure/output/member_display.h"
#include "structure/output/result_layout.h"

#include <cmath>

namespace dyn {

int32_t section_layout_code(int32_t n)
{
    if (n == 3) return 3;
    if (n == 4) return 2;
    return n - 1;
}

namespace {

double ratio(const ElementData& ed, double n, double my, double mz)
{
    return statsolve::PLASTICITY_VALUE(n, my, mz, ed.ANP, ed.AMPY, ed.AMPZ);
}

}  // namespace

void COPY_MEMBER_DISPLAY_ARRAYS(const Array1<MemberData>& members,
                                const Array1<ElementData>& elements, const int32_t& memb,
                                const MemberDisplayArrays& out)
{
    for (int32_t m = 1; m <= memb; ++m) {
        const MemberData& md = members(m);
        const ElementData& ed = elements(md.nm_element);
        const int32_t t = md.element_type;
        const std::size_t base = 5 * std::size_t(m - 1);
        auto F = [&](int k) { return md.state_block(k); };
        if ((t >= 2 && t <= 10)) {
            for (int s = 1; s <= 2; ++s) {
                out.axial(base + s) = float(F(1));
                out.my(base + s) = float(F(3));
                out.mz(base + s) = float(F(2));
                out.ratio(base + s) = 0.0f;
                out.state(base + s) = 0;
            }
            continue;
        }
        // Sections in storage order: 1 i end, 2 j end, 3 the centre.
        int32_t n = (t == 12 || t == 14 || t == 17 || t == 18 || t == 19) ? 3 : 2;
        if (t >= 51 && t <= 70) {
            n = 2;
            if (md.nm_element >= 1 && std::size_t(md.nm_element) <= out.layout.size())
                out.layout(std::size_t(md.nm_element)) = section_layout_code(n);
        }
        if (n < 1) continue;
        for (int s = 1; s <= n; ++s) {
            const int first = s == 1 ? 0 : s == 2 ? 6 : 12;
            const double N = F(first + 1), My = F(first + 5), Mz = F(first + 6);
            const int slot = s == 1 ? 1 : s == 2 ? n : s - 1;
            out.axial(base + slot) = float(N);
            out.my(base + slot) = float(My);
            out.mz(base + slot) = float(-Mz);
            out.state(base + slot) = 0;
            out.ratio(base + slot) = float(ratio(ed, N, My, Mz));
        }
    }
}

}  // namespace dyn
