// structure/members/subelement_dispatch.h, namespace dyn
// The kind dispatch every chain member shares for the matrix of one
// sub-element, at set-up and during the run alike.
#pragma once

#include <cstdint>

#include "structure/casefiles/output_codes.h"
#include "structure/members/division.h"
#include "structure/members/subelement_matrices.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// subelement_by_kind  K := 0, then by the kind of sub-element s: a section
// (2) by `section`, which moves the section counter itself and returns a
// status; a shear spring (3) SHEAR_SPRING_MATRIX on the counter (ks_i before
// any section, ks_j after); kinds 4 to 10 nothing; any other kind the
// elastic segment over the length of s. Returns the section's status, else
// CODE_OK.
template <class Section>
int subelement_by_kind(const int& s, const int& counter, const int32_t& kind, Mat1<double> K,
                       const MemberData& member, Vec1<const double> lengths, const ElementData& element,
                       Section section)
{
    for (std::size_t c = 1; c <= 12; ++c)
        for (std::size_t r = 1; r <= 12; ++r) K(r, c) = 0.0;
    if (kind == KIND_SECTION) return section();
    if (kind == KIND_SHEAR_SPRING) {
        SHEAR_SPRING_MATRIX(counter, K, member);
    } else if (kind < 4 || kind > 10) {
        const double unused = 0.0;
        ELASTIC_SEGMENT_MATRIX_CALL(member, element, unused, K, lengths(s));
    }
    return CODE_OK;
}

}  // namespace dyn
