// appkit/logic/axis_range.cpp, namespace appkit
#include "appkit/logic/axis_range.h"

#include <cmath>
#include <cstddef>

namespace appkit {

namespace {

// One axis choice: the value at the axis end and the distance between its ticks.
struct Row {
    float maximum, step;
};

// The search takes the first row whose maximum reaches the value, so both
// tables ascend, and every step lies below its maximum so that each axis has
// ticks: row 4 of the axis table ticks every 0.00002 of its 0.0001, and the
// fine table's row 41, between 30 and 40, is 35 by 5.
constexpr Row AXIS_ROWS[] = {
    {0.000005f, 0.000001f}, {0.00001f, 0.000002f}, {0.00005f, 0.00001f}, {0.0001f, 0.00002f},
    {0.0005f, 0.0001f},     {0.001f, 0.0005f},     {0.005f, 0.001f},     {0.01f, 0.002f},
    {0.02f, 0.004f},        {0.03f, 0.006f},       {0.04f, 0.008f},      {0.05f, 0.01f},
    {0.06f, 0.006f},        {0.08f, 0.008f},       {0.1f, 0.02f},        {0.2f, 0.05f},
    {0.3f, 0.1f},           {0.4f, 0.1f},          {0.5f, 0.1f},         {0.6f, 0.2f},
    {0.7f, 0.1f},           {0.8f, 0.2f},          {0.9f, 0.3f},         {1.0f, 0.2f},
    {2.0f, 0.5f},           {3.0f, 1.0f},          {4.0f, 1.0f},         {5.0f, 1.0f},
    {6.0f, 2.0f},           {7.0f, 1.0f},          {8.0f, 2.0f},         {9.0f, 3.0f},
    {10.0f, 5.0f},          {12.0f, 4.0f},         {15.0f, 5.0f},        {20.0f, 5.0f},
    {30.0f, 10.0f},         {40.0f, 10.0f},        {50.0f, 10.0f},       {80.0f, 20.0f},
    {100.0f, 20.0f},        {200.0f, 50.0f},       {300.0f, 100.0f},     {400.0f, 100.0f},
    {500.0f, 100.0f},       {700.0f, 100.0f},      {1000.0f, 200.0f},    {2000.0f, 500.0f},
    {3000.0f, 1000.0f},     {4000.0f, 1000.0f},    {5000.0f, 1000.0f},   {8000.0f, 2000.0f},
    {10000.0f, 5000.0f},    {50000.0f, 25000.0f},  {100000.0f, 50000.0f}, {500000.0f, 250000.0f},
    {1000000.0f, 500000.0f},
};

// The first row is also the floor: a span of 0.02, or 0, gets an axis to 0.4 by 0.1. A step need
// not divide its maximum: 1.1 by 0.2 puts the last tick at 1.0.
constexpr Row FINE_ROWS[] = {
    {0.4f, 0.1f},    {0.5f, 0.1f},    {0.6f, 0.1f},     {0.7f, 0.1f},     {0.8f, 0.2f},    {0.9f, 0.2f},
    {1.0f, 0.2f},    {1.1f, 0.2f},    {1.2f, 0.2f},     {1.3f, 0.2f},     {1.4f, 0.2f},    {1.5f, 0.3f},
    {1.6f, 0.4f},    {1.7f, 0.4f},    {1.8f, 0.4f},     {1.9f, 0.4f},     {2.0f, 0.5f},    {2.1f, 0.5f},
    {2.2f, 0.5f},    {2.3f, 0.5f},    {2.4f, 0.5f},     {2.5f, 0.5f},     {2.6f, 0.5f},    {2.7f, 0.5f},
    {2.8f, 0.5f},    {2.9f, 0.5f},    {3.0f, 0.5f},     {3.5f, 0.5f},     {4.0f, 1.0f},    {4.5f, 1.0f},
    {5.0f, 1.0f},    {6.0f, 1.0f},    {7.0f, 1.0f},     {8.0f, 2.0f},     {9.0f, 3.0f},    {10.0f, 2.0f},
    {12.0f, 2.0f},   {15.0f, 2.0f},   {20.0f, 3.0f},    {30.0f, 5.0f},    {35.0f, 5.0f},   {40.0f, 10.0f},
    {50.0f, 20.0f},  {80.0f, 20.0f},  {100.0f, 50.0f},  {200.0f, 100.0f}, {300.0f, 100.0f}, {400.0f, 100.0f},
    {500.0f, 100.0f}, {700.0f, 100.0f}, {1000.0f, 100.0f}, {2000.0f, 200.0f}, {3000.0f, 300.0f},
    {4000.0f, 400.0f}, {5000.0f, 500.0f}, {10000.0f, 1000.0f}, {50000.0f, 5000.0f},
};

// Catches a row lost or added by accident when the tables are edited; a deliberate change has to
// adjust the count here.
static_assert(std::size(AXIS_ROWS) == 57 && std::size(FINE_ROWS) == 57);

// The array is taken by reference so that its length is deduced, and one search serves both
// tables.
template <std::size_t N>
void look_up(const Row (&rows)[N], float value, float& maximum, float& step)
{
    const float a = std::fabs(value);
    for (const Row& r : rows) {
        // The comparison is exact in single precision: 0.3f stays on the 0.3 row, while the next
        // larger float moves on to 0.4. A value of -0.07 gives 0.08 by 0.008 in the axis table.
        if (r.maximum >= a) {
            maximum = r.maximum;
            step = r.step;
            return;
        }
    }
    // Dividing by 5 keeps five ticks beyond the table: 2,500,000 gives steps of 500,000. For a
    // negative value both outputs are negative, so their ratio is still 5.
    maximum = value;
    step = value / 5.0f;
}

}  // namespace

// look_up() works on its own copy of the value, so a caller may pass one variable as both value
// and maximum.
void AXIS_RANGE(const float& value, float& maximum, float& step)
{
    look_up(AXIS_ROWS, value, maximum, step);
}

void AXIS_RANGE_FINE(const float& value, float& maximum, float& step)
{
    look_up(FINE_ROWS, value, maximum, step);
}

void LOG_PERIOD_AXIS_TABLE(std::array<float, 27>& positions, std::array<std::int32_t, 27>& labelled,
                           std::array<float, 27>& values, std::int32_t& end_index)
{
    constexpr float PERIODS[27] = {0.05f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f,
                                   0.9f,  1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f,
                                   9.0f,  10.0f, 15.0f, 20.0f, 30.0f, 40.0f, 50.0f, 100.0f, 1000.0f};
    constexpr std::int32_t LABELS[27] = {0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0,
                                         1, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1};
    for (std::size_t i = 0; i < 27; ++i) {
        values[i] = PERIODS[i];
        // The offset keeps every position positive: 0.05 s, the shortest period, lands at about
        // 0.2, and each decade is one unit wide.
        positions[i] = std::log10(PERIODS[i]) + 1.5f;
        labelled[i] = LABELS[i];
    }
    // A zero-based index, the entry for 10 s. The entries after it, 15 s to 1000 s, are filled in
    // too but lie past the axis end.
    end_index = 19;
}

}  // namespace appkit
