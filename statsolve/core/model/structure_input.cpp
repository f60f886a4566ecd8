/*
 * Passes the static solver's model, structure and rigid-floor input to the shared dyn readers,
 * fixing the arguments that differ for a static run. The member models have to be read before the
 * structure, which takes S_COMP_MODEL as input and uses the same Model_type_table.
 */
#include "statsolve/core/model/structure_input.h"

#include "structure/model/scom_model.h"
#include "structure/model/structure_file.h"
#include "structure/setup/numbering.h"

namespace statsolve {

void READ_SCOM_M_STATIC(const int& mode, int& max_model, Vec1<dyn::SCompModel> S_COMP_MODEL,
                        dyn::ModelTypeTable& Model_type_table, int& code)
{
    dyn::READ_SCOM_M(mode, max_model, S_COMP_MODEL, Model_type_table, code);
}

void GET_STRUCTURE_STATIC(Vec1<dyn::NodeData> Node_data, Vec1<dyn::MemberData> Member_data,
                          Vec1<dyn::ElementData> Element_data, dyn::ParameterC& Parameter,
                          const int& n_sendan, dyn::ModelTypeTable& Model_type_table, int& code,
                          Vec1<const dyn::SCompModel> S_COMP_MODEL,
                          Vec1<dyn::NewElementEntry> internal_elements)
{
    // Zero selects the static treatment of the isolators' second value; the echo argument below
    // likewise selects the static form.
    const int keep_second_value = 0;
    dyn::Get_structure(Node_data, Member_data, Element_data, Parameter, n_sendan, Model_type_table, code,
                       S_COMP_MODEL, internal_elements, keep_second_value, dyn::StructureEcho::static_solver);
}

void SET_RIGID_FLOORS_STATIC(dyn::ParameterC& Parameter, Array1<dyn::NodeData>& Node_data)
{
    dyn::SET_RIGID_FLOORS(Parameter, Node_data);
}

}  // namespace statsolve
