// numeric/eigen/block_products.h, namespace num
// Products of a tall block of vectors (n x nc, column after column) with a
// small matrix, through BLAS: the Ritz update of the block iterations, the
// costliest product of a pass after the solutions.
#pragma once

#include <vector>

#include "platform/num/array.h"

namespace num {

// X := X Q for the n x nc block X and the nc x nc matrix Q. work is resized
// to n nc and holds the product before it is copied back.
void times_small_in_place(Mat1<double> X, Mat1<const double> Q, std::vector<double>& work);

}  // namespace num
