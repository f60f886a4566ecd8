// The record count that the static-condensation model file's count pass
// hands to the set-up: the caller allocates that many model records, so it
// is never below 0, also for a file that defines no model; and model numbers
// at the ends of the integer range are refused without arithmetic on them
// overflowing (run under the undefined-behaviour sanitizer).
#include <gtest/gtest.h>

#include <string>

#include "structure/casefiles/case_files.h"
#include "structure/model/scom_model.h"
#include "structure/tests/model/model_fixture.h"

namespace {

using namespace mfix;

TEST(ReadScomM, AFileWithoutModelsNeedsNoRecords)
{
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"largest number 0", "1\nno models yet\n0 0\n"},
        {"largest number below 51", "0\n0 12\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = scratch();
        use_case(dir, {{dyn::KIND_SCOM_M, "scom.dat"}});
        write_file(dir / "scom.dat", c.text);
        dyn::ModelTypeTable t;
        dyn::INIT_MODEL_TYPE_TABLE(t);
        const dyn::ModelTypeTable before = t;
        int max_index = -1, error = -1;
        dyn::READ_SCOM_M(1, max_index, Vec1<dyn::SCompModel>(), t, error);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(max_index, 0);
        EXPECT_FALSE(recio::opened(5));

        Array1<dyn::SCompModel> models;
        models.assign(static_cast<std::size_t>(std::max(max_index, 0)));
        error = -1;
        dyn::READ_SCOM_M(2, max_index, models.view(), t, error);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(max_index, 0);
        for (int slot = 1; slot <= dyn::ModelTypeTable::kSlots; ++slot)
            EXPECT_EQ(t.model_type(slot), before.model_type(slot)) << slot;
        EXPECT_FALSE(recio::opened(5));
    }
}

TEST(ReadScomM, ModelNumbersAtTheEndsOfTheIntegerRangeAreRefused)
{
    struct Case {
        const char* name;
        const char* text;
        int pass;
    };
    const Case cases[] = {
        {"largest number the smallest integer", "0\n1 -2147483648\n", 1},
        {"model number the smallest integer", "0\n1 51\ntitle\n-2147483648 1\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = scratch();
        LogCapture log(dir);
        use_case(dir, {{dyn::KIND_SCOM_M, "scom.dat"}});
        write_file(dir / "scom.dat", c.text);
        dyn::ModelTypeTable t;
        dyn::INIT_MODEL_TYPE_TABLE(t);
        Array1<dyn::SCompModel> models;
        models.assign(1);
        int max_index = 0, error = -1;
        dyn::READ_SCOM_M(c.pass, max_index, models.view(), t, error);
        EXPECT_EQ(error, 3);
        EXPECT_FALSE(recio::opened(5));
        EXPECT_TRUE(contains(log.text(), " エラー：静的縮合モデルの"));
    }
}

}  // namespace
