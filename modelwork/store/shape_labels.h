// modelwork/store/shape_labels.h, namespace mw
// The shape labels of the elements: the size part of an element's
// description (the text after its first hyphen, "H-400x200x8x13") turned
// into a list of numbers, and the numbers into the dimension words the
// drawings use, by the label's shape form.
#pragma once

#include <vector>

#include "modelwork/store/model_store.h"

namespace mw {

// BuildElementShapeLabels: for elements 1..n_element, the label takes the
// element's shape form (6 when the description begins with W or w, a wall)
// and unit flag, and as text the first 26 bytes of the description with
// everything up to its first hyphen blanked (all of it without one), every
// "X", "x", "Ｘ" and "×" a comma, trailing blanks dropped, and 27 commas
// behind, so that numbers the size leaves out read as not given.
void build_element_shape_labels(ModelStore& s);

// PARSE_ELEMENT_SHAPE_LABELS: clears the dimension words 9..16 of labels
// 1..n_element and reads from each text, in free form, the numbers its form
// needs (a number not given, or not a number, stays 0); x 0.1 where the
// form takes millimetres:
//   1 pipe         unit flag 1: word 9 = 0.1 a, word 10 = 0.1 b;
//                  else word 9 = a (whole), word 10 = 1.0
//   2 box          words 11, 12 = a, b (x 0.1 with unit flag 1)
//   3 H section    word 12 = 0.1 a (depth), word 11 = 0.1 b (width),
//                  word 13 = 0.1 c (web), word 14 = 0.1 d (flange)
//   4 rectangle    words 12, 13 = a, b (x 0.1 with unit flag 1)
//   5 circle       word 12 = a (x 0.1 with unit flag 1)
// Any other form (6 walls) leaves the dimensions 0 and the form 0.
void PARSE_ELEMENT_SHAPE_LABELS(const int& n_element, std::vector<ElementLabelRecord>& labels);

}  // namespace mw
