// The element names of the four control devices: prefix and code, an empty
// code refused, and a code too long for the 8-character name refused
// rather than cut.
#include <string>

#include <gtest/gtest.h>

#include "modelwork/control/controller_sets.h"

namespace {

using namespace mw;

TEST(ControllerElementName, PrefixAndCodeWithinEightCharacters)
{
    struct Case {
        std::size_t set;
        const char* code;
        const char* name;
        int status;
    };
    for (const Case& c : {Case{0, "1", "AT1", 0}, Case{2, "1", "AB1", 0}, Case{1, "F12", "AMF12", 0},
                          Case{3, "ABCDEF", "ARABCDEF", 0}, Case{3, "ABCDEFG", "", 2}, Case{0, "", "", 1}}) {
        std::string name = "old";
        int status = -1;
        CONTROLLER_ELEMENT_NAME(CONTROLLER_SETS[c.set], c.code, name, status);
        EXPECT_EQ(status, c.status) << c.code;
        EXPECT_EQ(name, c.name) << c.code;
    }
}

}  // namespace
