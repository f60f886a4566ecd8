// modelwork/store/model_load.cpp, namespace mw
#include "modelwork/store/model_load.h"

#include "modelwork/store/info_file.h"
#include "modelwork/store/node_files.h"
#include "modelwork/store/shape_labels.h"

namespace mw {

void load_case_model(const ModelCase& c, ModelStore& s, LoadReport& report)
{
    report = {};
    load_structure(c, s, report.structure);
    SET_NODE_GRID_INDICES(s.counts.n_member, s.counts.n_node, s.member_array, s.node_array);
    // The information file's node positions, when it has them, are the ones
    // the user set; they replace those derived from the codes.
    load_info_file(c, s, report.info);
    load_node_values(c, s, report.load_scale, report.values);
    build_element_shape_labels(s);
    PARSE_ELEMENT_SHAPE_LABELS(s.counts.n_element, s.element_label_array);
}

}  // namespace mw
