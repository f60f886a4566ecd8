// modelwork/store/model_load.cpp, namespace mw
#include "modelwork/store/model_load.h"

#include "modelwork/store/arb_sections.h"
#include "modelwork/store/info_file.h"
#include "modelwork/store/node_files.h"
#include "modelwork/store/section_files.h"
#include "modelwork/store/shape_labels.h"

namespace mw {

void load_case_model(const ModelCase& c, ModelStore& s, LoadReport& report)
{
    report = {};
    load_structure(c, s, report.structure);
    load_special_sections(c, s, report.sections);
    // Usage counts of the sections by the fibre elements.
    for (int e = 1; e <= s.counts.n_element; ++e) {
        const ElementRecord& r = s.element(e);
        const int t = r.m_type;
        if (t != 11 && t != 12 && t != 15 && t != 21 && t != 22) continue;
        for (int k = 0; k < 3; ++k)
            if (r.refs[k] >= 1 && r.refs[k] <= s.counts.n_fiber_section)
                s.fiber_section_array[std::size_t(r.refs[k] - 1)].values[41] += 1.0f;
    }
    SET_NODE_GRID_INDICES(s.counts.n_member, s.counts.n_node, s.member_array, s.node_array);
    // The information file's node positions, when it has them, are the ones
    // the user set; they replace those derived from the codes.
    load_info_file(c, s, report.info);
    load_arb_sections(c, s, report.arb_sections);
    load_node_values(c, s, report.load_scale, report.values);
    build_element_shape_labels(s);
    PARSE_ELEMENT_SHAPE_LABELS(s.counts.n_element, s.element_label_array);
}

}  // namespace mw
