// Element shape labels: the size part of the description as a list of
// numbers, and each number in its own dimension word.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "modelwork/store/shape_labels.h"

namespace {

TEST(ShapeLabels, DescriptionsToDimensions)
{
    struct Case {
        const char* description;
        int form, unit;
        const char* list;   // the size part before the padding commas
        int form_after;
        float w9, w10, w11, w12, w13, w14;
    };
    // A unit flag of 1 divides the sizes by ten and 0 keeps them: H-400x200x8x13 gives 20.0 and
    // 40.0 in words 11 and 12, second number first, while C-500 keeps 500. P-10 has no second
    // number, and word 10 then holds 1.0.
    const Case cases[] = {
        {"H-400x200x8x13", 3, 1, "  400,200,8,13", 3, 0, 0, 20.0f, 40.0f, 0.8f, 1.3f},
        {"H-400×200×8×13", 3, 1, "  400,200,8,13", 3, 0, 0, 20.0f, 40.0f, 0.8f, 1.3f},
        {"H-400Ｘ200X13", 3, 1, "  400,200,13", 3, 0, 0, 20.0f, 40.0f, 1.3f, 0.0f},
        {"P-114.3x6.0", 1, 1, "  114.3,6.0", 1, 11.43f, 0.6f, 0, 0, 0, 0},
        {"P-10", 1, 0, "  10", 1, 10.0f, 1.0f, 0, 0, 0, 0},
        {"BX-300x300x12", 2, 0, "   300,300,12", 2, 0, 0, 300.0f, 300.0f, 0, 0},
        {"R-30x60", 4, 1, "  30,60", 4, 0, 0, 0, 3.0f, 6.0f, 0},
        {"C-500", 5, 0, "  500", 5, 0, 0, 0, 500.0f, 0, 0},
        {"W-200", 4, 1, "  200", 0, 0, 0, 0, 0, 0, 0},   // a wall
        {"400x200", 3, 1, "", 3, 0, 0, 0, 0, 0, 0},   // no size part
    };
    mw::ModelStore s;
    mw::init_growth_steps(s.counts);
    s.counts.n_element = static_cast<int>(std::size(cases));
    mw::alloc_model_arrays(s, 0);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        mw::ElementRecord& r = s.element_array[k];
        std::strcpy(r.description, cases[k].description);
        r.shape_form = cases[k].form;
        r.unit_flag = cases[k].unit;
    }
    // The parse receives just the count and the label array, so the labels have to be built first.
    mw::build_element_shape_labels(s);
    mw::PARSE_ELEMENT_SHAPE_LABELS(s.counts.n_element, s.element_label_array);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.description);
        const mw::ElementLabelRecord& l = s.element_label_array[k];
        // The text is 26 characters filled up with commas: 27 are appended and the result is cut,
        // so an empty list compares as 26 commas.
        EXPECT_EQ(std::string(l.text), (c.list + std::string(27, ',')).substr(0, 26));
        EXPECT_EQ(l.form, c.form_after);
        const float want[6] = {c.w9, c.w10, c.w11, c.w12, c.w13, c.w14};
        for (int w = 0; w < 6; ++w) EXPECT_FLOAT_EQ(l.dimensions[w], want[w]) << "word " << w + 9;
        EXPECT_EQ(l.dimensions[6], 0.0f);
    }
    // Row 8 is W-200. Its label form ends as 0, while its element record goes from form 4 to 6;
    // the build makes that change, as the parse is not given the records.
    EXPECT_EQ(s.element_array[8].shape_form, 6);
}

}  // namespace
