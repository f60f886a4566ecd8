// GET_COMPLEX_EIGEN_FLAG on the input fixture case: the fifth integer of its
// deigen control data, or the caller's value when the data cannot be read.
#include <gtest/gtest.h>

#include <filesystem>

#include "dynsolve/core/driver/submain_dynamic.h"
#include "structure/tests/casefiles/casefiles_fixture.h"

namespace {

TEST(GetComplexEigenFlag, FifthIntegerOrUnchanged)
{
    fixture::reset_all();
    const auto dir = fixture::case_copy();
    ASSERT_EQ(fixture::load_case(dir), 0);
    int32_t flag = 7;
    dyn::GET_COMPLEX_EIGEN_FLAG(flag);
    EXPECT_EQ(flag, 1);   // deigen: 10 50 1 0 1 2

    std::filesystem::remove(dir / "deigen.dat");
    flag = 7;
    dyn::GET_COMPLEX_EIGEN_FLAG(flag);
    EXPECT_EQ(flag, 7);
    fixture::reset_all();
}

}  // namespace
