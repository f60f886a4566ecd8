// The dynamic solver's own reading of a structure file, as its set-up runs
// it: the pre-scan for the counts, the arrays, then the full read. The
// builder's tests and benchmark read what the builder wrote through it.
#pragma once

#include <string>

#include "platform/recio/recio.h"
#include "structure/model/model_records.h"
#include "structure/model/structure_file.h"

namespace storefix {

struct SolverModel {
    dyn::ParameterC p;
    dyn::ModelTypeTable t;
    Array1<dyn::NodeData> nodes;
    Array1<dyn::ElementData> elements;
    Array1<dyn::MemberData> members;
    Array1<dyn::MemberMatrix> matrices;
    Array1<dyn::SCompModel> models;
    Array1<dyn::NewElementEntry> news;
    int pre_error = -1, error = -1;
};

// Opens `path` for reading on unit 5, where the solver's readers read.
inline void open_for_solver(const std::string& path)
{
    recio::OpenOptions o;
    o.status = recio::Status::Old;
    o.access = recio::Access::Read;
    recio::open(5, path, o);
}

inline void solver_read(const std::string& path, SolverModel& m)
{
    open_for_solver(path);
    dyn::READ_PARAMETER_C(m.p, m.pre_error);
    recio::close(5);
    if (m.pre_error != 0) return;
    dyn::allocate_model_arrays(m.p, m.nodes, m.elements, m.members, m.matrices);
    dyn::INIT_MODEL_TYPE_TABLE(m.t);
    m.news.assign(static_cast<std::size_t>(m.p.nE_New_Element));
    open_for_solver(path);
    dyn::Get_structure(m.nodes.view(), m.members.view(), m.elements.view(), m.p, 0, m.t, m.error, m.models.view(),
                       m.news.view(), 0);
    recio::close(5);
}

}  // namespace storefix
