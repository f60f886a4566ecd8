// reset_globals puts every process-wide record of the core back to its
// default: each record is spoilt first, then compared with a fresh one.
#include <gtest/gtest.h>

#include "structure/casefiles/case_files.h"
#include "structure/control/control_data.h"
#include "structure/control/control_record.h"
#include "structure/control/newmark_record.h"
#include "dynsolve/core/driver/run_record.h"
#include "dynsolve/core/globals.h"
#include "structure/casefiles/output_codes.h"
#include "structure/model/isolation_file.h"
#include "structure/model/model_records.h"
#include "dynsolve/core/results/result_files.h"
#include "structure/vibration/iir_filter.h"

// Every record gets one value its default doesn't have, then a single call to reset_globals has to
// clear them all. The checks are EXPECT, not ASSERT, so one run reports every record that was left
// spoilt. A record added to the reset needs a line in both halves here.
TEST(Globals, ResetGlobalsRestoresEveryRecord)
{
    // A spoiling value must differ from the default, or the check below would pass without any
    // reset: DYN_ERROR_CODE set to 0 instead of 44 would prove nothing.
    dyn::CaseFileTable.title = "spoilt";
    dyn::Control_data_images.dcalcl.i[1] = 7;
    dyn::Control.IANAL = 9;
    dyn::Newmark_P.dt = 0.5;
    dyn::RESULT_SLOT.opened(1) = 1;
    dyn::DYN_ERROR_CODE = 44;
    dyn::Parameter_C.node = 3;
    dyn::Model_type_table.n_slot = 2;
    // The tables are spoilt by giving them entries, so their size alone, here 3, shows whether
    // they were emptied.
    dyn::Node_data.assign(3);
    dyn::Element_data.assign(2);
    dyn::Member_data.assign(2);
    dyn::Member_matrix.assign(2);
    dyn::NEW_ELEMENT_TABLE.assign(1);
    dyn::S_COMP_MODEL.assign(1);
    dyn::Dynamic_load.n_load_point = 5;
    dyn::WAVE_TABLE.assign(3, 4);
    dyn::LOAD_POINT_TABLE.assign(2);
    dyn::LOAD_HISTORY_TABLE.assign(3, 2);
    dyn::Isolation_data.device_count = 4;
    dyn::IIR_filter.n_sections = 3;
    dyn::Driver.SOLUTION_METHOD = 2;
    dyn::ENERGY_RECORD.v[4] = 1.5;
    dyn::Run.NODE_MAXIMA.assign(10, 1.0);
    dyn::ALLOC_GROUP_DONE[2] = 1;

    dyn::reset_globals();

    // The whole record is compared, though only its title was spoilt, so a reset that left another
    // member off its default would fail too.
    EXPECT_TRUE(dyn::CaseFileTable == dyn::CaseFileTableRecord{});
    EXPECT_TRUE(dyn::Control_data_images == dyn::ControlDataImages{});
    EXPECT_TRUE(dyn::Control == dyn::ControlRecord{});
    EXPECT_TRUE(dyn::Newmark_P == dyn::NewmarkRecord{});
    EXPECT_TRUE(dyn::RESULT_SLOT == dyn::ResultSlotTables{});
    EXPECT_EQ(dyn::DYN_ERROR_CODE, 0);
    EXPECT_TRUE(dyn::Parameter_C == dyn::ParameterC{});
    EXPECT_TRUE(dyn::Model_type_table == dyn::ModelTypeTable{});
    EXPECT_EQ(dyn::Node_data.size(), 0u);
    EXPECT_EQ(dyn::Element_data.size(), 0u);
    EXPECT_EQ(dyn::Member_data.size(), 0u);
    EXPECT_EQ(dyn::Member_matrix.size(), 0u);
    EXPECT_EQ(dyn::NEW_ELEMENT_TABLE.size(), 0u);
    EXPECT_EQ(dyn::S_COMP_MODEL.size(), 0u);
    EXPECT_TRUE(dyn::Dynamic_load == dyn::DynamicLoadRecord{});
    EXPECT_TRUE(dyn::WAVE_TABLE == Matrix1<double>{});
    EXPECT_TRUE(dyn::LOAD_POINT_TABLE == dyn::LoadPointTable{});
    EXPECT_TRUE(dyn::LOAD_HISTORY_TABLE == Matrix1<double>{});
    EXPECT_TRUE(dyn::Isolation_data == dyn::IsolationRecord{});
    EXPECT_TRUE(dyn::IIR_filter == dyn::IirFilterRecord{});
    EXPECT_TRUE(dyn::Driver == dyn::DriverState{});
    EXPECT_TRUE(dyn::ENERGY_RECORD == dyn::EnergyRecord{});
    EXPECT_TRUE(dyn::Run == dyn::RunArrays{});
    // The outer parentheses keep the comma in the template arguments from splitting the macro's
    // arguments.
    EXPECT_EQ(dyn::ALLOC_GROUP_DONE, (std::array<int32_t, 8>{}));
}
