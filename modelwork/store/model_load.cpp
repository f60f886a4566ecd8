// modelwork/store/model_load.cpp, namespace mw
#include "modelwork/store/model_load.h"

#include "modelwork/store/arb_sections.h"
#include "modelwork/store/info_file.h"
#include "modelwork/store/node_files.h"
#include "modelwork/store/section_files.h"
#include "modelwork/store/shape_labels.h"

namespace mw {

namespace {

// A file the load refused stays in the store's unread files, so that the
// file output does not write the half the store holds over it.
void note_unread(const ModelCase& c, ModelStore& s, int kind, const ReadReport& r)
{
    if (r.status >= 3) s.unread_files[kind] = {project_file_path(c, kind), r.message};
}

}  // namespace

void load_case_model(const ModelCase& c, ModelStore& s, LoadReport& report)
{
    report = {};
    load_structure(c, s, report.structure);
    note_unread(c, s, KIND_STRUCT, report.structure);
    load_ro_models(c, s, report.ro_models);
    note_unread(c, s, KIND_ROMODL, report.ro_models);
    load_special_sections(c, s, report.sections);
    note_unread(c, s, KIND_FIBERM, report.sections);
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
    note_unread(c, s, KIND_INFO, report.info);
    // The information file says whether the model is a plane frame, whose
    // free nodes the structure file restrains out of its plane.
    FREE_PLANE_FRAME_NODES(s);
    load_arb_sections(c, s, report.arb_sections);
    note_unread(c, s, KIND_TOKU_D, report.arb_sections);
    load_node_values(c, s, report.load_scale, report.values);
    // Without a structure the value files name nodes the store lacks: the
    // message says that it is the structure file they were read against.
    if (report.values.status >= 3 && (report.structure.status == 1 || report.structure.status == 2) &&
        c.readable(KIND_STRUCT) == 1) {
        const std::string path = project_file_path(c, KIND_STRUCT);
        report.values.message = "no model was read from the structure file " + (path.empty() ? "(no name)" : path) +
                                " (it is missing or empty); " + report.values.message;
    }
    build_element_shape_labels(s);
    PARSE_ELEMENT_SHAPE_LABELS(s.counts.n_element, s.element_label_array);
}

}  // namespace mw
