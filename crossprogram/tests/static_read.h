// crossprogram/tests/static_read.h
// The static solver's input steps over a case folder, as its analysis runs
// them: counts, member models, structure, sections. The tests that hand the
// builder's files to the static solver share it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/recio/recio.h"
#include "structure/casefiles/static_case_files.h"
#include "statsolve/core/model/fibre_input.h"
#include "statsolve/core/model/structure_input.h"
#include "structure/tests/control/stat_fixture.h"
#include "structure/model/scom_model.h"
#include "structure/setup/element_families.h"
#include "structure/tests/model/solver_model.h"

namespace crossfix {

namespace fs = std::filesystem;

// The static solver's input steps over the case in `dir`: counts, member
// models, structure, sections.
struct StaticRead : mfix::SolverModel {
    int sections_read = 0;
    int code = -1;

    void run(const fs::path& dir)
    {
        statfix::reset_all();
        ASSERT_EQ(statfix::load_case(dir / "case.ctl"), 0);
        statfix::LogCapture log(testkit::scratch());
        statsolve::INIT_MODEL_TYPE_TABLE_STATIC(t);
        int ierr = -1;
        statsolve::OPEN_KIND_FILE_STATIC(1, 5, ierr);
        ASSERT_EQ(ierr, 0);
        statsolve::READ_PARAMETER_C_STATIC(p, pre_error);
        recio::close(5);
        ASSERT_EQ(pre_error, 0);
        // As the analysis: the member models only when the structure names
        // some, the sections only when a member needs them.
        if (p.n_S_comp_model != 0) {
            int max_model = 0;
            statsolve::READ_SCOM_M_STATIC(1, max_model, models.view(), t, code);
            ASSERT_EQ(code, 0);
            models.assign(static_cast<std::size_t>(max_model));
            statsolve::READ_SCOM_M_STATIC(2, max_model, models.view(), t, code);
            ASSERT_EQ(code, 0) << log.text();
        }
        dyn::allocate_model_arrays(p, nodes, elements, members, matrices);
        news.assign(static_cast<std::size_t>(std::max(p.nE_New_Element, 1)));
        statsolve::OPEN_KIND_FILE_STATIC(1, 5, ierr);
        statsolve::GET_STRUCTURE_STATIC(nodes.view(), members.view(), elements.view(), p, 0, t, code,
                                        Vec1<const dyn::SCompModel>(models.view()), news.view());
        recio::close(5);
        ASSERT_EQ(code, 0) << log.text();
        if (!dyn::needs_section_file(t, p, members, Vec1<const dyn::SCompModel>(models.view()))) return;
        for (int pass : {0, 1}) {
            statsolve::OPEN_KIND_FILE_STATIC(54, 5, ierr);
            ASSERT_EQ(ierr, 0);
            statsolve::READ_FIBERM_STATIC(pass, code, p.memb, p.nelem, members.view(), elements.view(), t, fibre,
                                          news.view(), p, 0, 0, 0, sections_read, 0, 0, 0);
            recio::close(5);
            ASSERT_EQ(code, 0) << pass << log.text();
        }
    }
};

}  // namespace crossfix
