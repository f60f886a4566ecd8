// The dynamic solver's reading of a structure file as its set-up runs it,
// for the tests of the model input and of the programs that write the
// files: the pre-scan for the counts, the record arrays and the model type
// table sized from them, then the full read into the records. Arbitrary
// member models, when a test has them, are read between the two into
// `models` (the test's own step); the sections of the section file after.
#pragma once

#include <string>

#include "platform/recio/recio.h"
#include "structure/model/fibre_sections.h"
#include "structure/model/model_records.h"
#include "structure/model/structure_file.h"

namespace mfix {

struct SolverModel {
    dyn::ParameterC p;
    dyn::ModelTypeTable t;
    Array1<dyn::NodeData> nodes;
    Array1<dyn::ElementData> elements;
    Array1<dyn::MemberData> members;
    Array1<dyn::MemberMatrix> matrices;
    Array1<dyn::SCompModel> models;
    Array1<dyn::NewElementEntry> news;
    dyn::FibreSectionTables fibre;
    int n_sections = 0;
    int pre_error = -1, error = -1;

    // The pre-scan of the structure file open on unit 5; when it passes,
    // the arrays and the model type table for its counts.
    void prescan()
    {
        dyn::READ_PARAMETER_C(p, pre_error);
        if (pre_error != 0) return;
        dyn::allocate_model_arrays(p, nodes, elements, members, matrices);
        dyn::INIT_MODEL_TYPE_TABLE(t);
        news.assign(static_cast<std::size_t>(p.nE_New_Element));
    }
    // The full read of the structure file open on unit 5.
    void read(int sendan = 0, int second_stiffness = 0)
    {
        dyn::Get_structure(nodes.view(), members.view(), elements.view(), p, sendan, t, error, models.view(),
                           news.view(), second_stiffness);
    }
    // One pass of the section reader over the section file open on unit 5
    // (0 counts the sections into n_sections, 1 reads them into `fibre`,
    // whose index and tables the caller has allocated); its error.
    int section_pass(int which)
    {
        auto types = fibre.type_arrays();
        int status = 0;
        dyn::READ_FIBERM(which, status, p.memb, p.nelem, members.view(), elements.view(), t,
                         Vec1<double>(fibre.FIBRE_TABLE), Vec1<double>(fibre.FIBRE_STATE_TABLE), types,
                         Vec1<double>(fibre.INTERNAL_ELEMENT_RECORD), news.view(),
                         Vec1<int32_t>(fibre.ARB_SECTION_RANGES), Vec1<double>(fibre.ARB_SECTION_RECORD), p, 0, 0,
                         0, Vec1<int32_t>(fibre.SECTION_OUTPUT_TABLE), n_sections, 0, 0, 0, 0, 0);
        return status;
    }
};

// Opens `path` for reading on unit 5, where the solver's readers read.
inline void open_for_solver(const std::string& path)
{
    recio::OpenOptions o;
    o.status = recio::Status::Old;
    o.access = recio::Access::Read;
    recio::open(5, path, o);
}

// Both readings of the structure file at `path`; the pre-scan reads
// `prescan_path` instead when one is given.
inline void solver_read(const std::string& path, SolverModel& m, int sendan = 0,
                        const std::string& prescan_path = {}, int second_stiffness = 0)
{
    open_for_solver(prescan_path.empty() ? path : prescan_path);
    m.prescan();
    recio::close(5);
    if (m.pre_error != 0) return;
    open_for_solver(path);
    m.read(sendan, second_stiffness);
    recio::close(5);
}

}  // namespace mfix
