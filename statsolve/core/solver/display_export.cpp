// statsolve/core/solver/display_export.cpp
#include "statsolve/core/solver/display_export.h"

#include <array>
#include <cmath>

#include "structure/output/node_records.h"
#include "structure/output/result_layout.h"

namespace statsolve {

namespace {

// Display positions of an element type that is neither a two-node type nor
// an arbitrary model: none for code 0, three for the types with a centre
// section, two otherwise.
int display_sections(std::int32_t t)
{
    if (t == 0) return 0;
    if (t == 12 || t == 14 || t == 17 || t == 18 || t == 19) return 3;
    return 2;
}

// The second section is the member's far end and goes last, with the inner ones between. For n =
// 3, sections 1, 2, 3 land on positions 1, 3, 2; for n = 5 they land on 1, 5, 2.
int position_of(int s, int n) { return s == 1 ? 1 : (s == 2 ? n : s - 1); }

}  // namespace

void EXPORT_NODE_DISPLAY_STATIC(const int& mode, const int& node_count, Vec1<const double> disp_total,
                                Vec1<float> node_view_disp, const Array1<dyn::NodeData>& nodes,
                                Vec1<const double> node_axes, const ParameterRecord& parameter)
{
    const bool plain = parameter.locod == 0 && parameter.rigid_floor_flag == 0;
    // Clearing is left to the dynamic solver's routine even for a plain model, so the loop below
    // serves only the copying modes.
    if (mode == 0 || !plain) {
        dyn::EXPORT_NODE_VIEW(mode, node_count, disp_total, node_view_disp, nodes, node_axes, parameter);
        return;
    }
    for (int i = 1; i <= node_count; ++i)
        for (int k = 1; k <= 3; ++k) {
            const std::int32_t e = nodes(i).dof(k);
            node_view_disp(3 * static_cast<std::size_t>(i - 1) + k) =
                static_cast<float>(e >= 1 ? disp_total(static_cast<std::size_t>(e)) : 0.0);
        }
}

void EXPORT_MEMBER_DISPLAY_STATIC(const Array1<dyn::MemberData>& members, const Array1<dyn::ElementData>& elements,
                                  Vec1<const double> damper_display, const int& member_count,
                                  const MemberView& v, Vec1<const std::int32_t> section_state,
                                  Vec1<const std::int32_t> model_sections)
{
    for (int m = 1; m <= member_count; ++m) {
        const dyn::MemberData& md = members(m);
        const std::int32_t t = md.element_type;
        // Member 2 has base 5, so its positions 1 to 5 are entries 6 to 10. The section-state
        // words use the same layout.
        const std::size_t base = 5 * static_cast<std::size_t>(m - 1);
        auto state = [&](int s) { return section_state(base + static_cast<std::size_t>(s)); };
        auto put = [&](int p, double n, double my, double mz) {
            v.n(base + p) = static_cast<float>(n);
            v.my(base + p) = static_cast<float>(my);
            v.mz(base + p) = static_cast<float>(mz);
        };
        const auto s = [&](int k) { return md.state_block(k); };
        if (t == 6) {
            for (int p = 1; p <= 2; ++p) {
                put(p, s(1), s(2), s(3));
                v.state(base + p) = 0;
                // n_model_type serves as the damper record number, counted from 1: record 2 holds
                // its values at reals 3 and 4.
                v.ratio(base + p) = static_cast<float>(
                    damper_display(2 * static_cast<std::size_t>(md.n_model_type - 1) + p) * 0.001);
            }
            continue;
        }
        if ((t >= 2 && t <= 5) || (t >= 7 && t <= 10)) {
            const bool exchanged = t == 7 || t == 8;
            for (int p = 1; p <= 2; ++p) {
                put(p, s(1), exchanged ? s(3) : s(2), exchanged ? s(2) : s(3));
                v.ratio(base + p) = 0.0f;
                v.state(base + p) = state(3);
            }
            continue;
        }
        int n = display_sections(t);
        if (t >= 51 && t <= 70) {
            // n_model picks the model, not the element type. A number outside model_sections gives
            // n = 0, so the member gets kind -1 and its positions stay untouched.
            const std::int32_t slot = md.n_model - 50;
            n = slot >= 1 && static_cast<std::size_t>(slot) <= model_sections.size()
                    ? model_sections(static_cast<std::size_t>(slot)) : 0;
            // A member has five display positions: a model of six or more
            // sections shows its two ends, as the presenters draw it.
            if (n > 5) n = 2;
            // Kind is set after the cap and before the early exit, so a model without sections
            // still gets one. Counts 1, 2, 3, 4, 5 give kinds 0, 1, 3, 2, 4, and a count of 6
            // gives 1, like 2.
            v.kind(static_cast<std::size_t>(m)) = n == 3 ? 3 : (n == 4 ? 2 : n - 1);
            if (n <= 0) continue;
        }
        // Type 0 reaches this line as well, though it has no sections to show, so its nm_element
        // must be a valid index too.
        const dyn::ElementData& e = elements(md.nm_element);
        // The limit of 3 keeps the reads within the 18 section forces of the member record:
        // section 3 uses words 13, 17 and 18.
        for (int sec = 1; sec <= n && sec <= 3; ++sec) {
            const int p = position_of(sec, n);
            const double N = s(6 * (sec - 1) + 1), My = s(6 * (sec - 1) + 5), Mz = s(6 * (sec - 1) + 6);
            // Only the displayed Mz changes sign; the ratio below takes it as stored, where the
            // sign has no effect because the moment terms are squared.
            put(p, N, My, -Mz);
            // For types 18 and 19 position 2 is filled by section 3, yet its state comes from word
            // 1.
            v.state(base + p) = (t == 18 || t == 19) ? (p == 2 ? state(1) : 0) : state(sec);
            v.ratio(base + p) = static_cast<float>(PLASTICITY_VALUE(N, My, Mz, e.ANP, e.AMPY, e.AMPZ));
        }
    }
}

}  // namespace statsolve
