// numeric/parallel_skyline.h, namespace num
// How a skyline matrix of n columns divides among T threads when the work
// goes by blocks of T consecutive columns: a serial head of S columns makes
// the rest a whole number of blocks. The static solver's log places a
// failing column by this division.
#pragma once

namespace num {

// Serial head and block count of n columns among T threads: with n above
// `parallel_above`, blocks = (n - 10) div T, serial = 10 + (n - 10) mod T;
// otherwise (or when T exceeds n - 10) all n columns are serial.
struct SkylineSplit {
    int serial = 0;
    int blocks = 0;
};
SkylineSplit skyline_split(int n, int threads, int parallel_above);

}  // namespace num
