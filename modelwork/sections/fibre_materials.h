// modelwork/sections/fibre_materials.h, namespace mw
// The material of one fibre or spring part, set from one of its section's
// parameter records: the record's hysteresis number picks the solver's
// material rule (part word 0) and a fixed selection of the record's words
// goes into the part's rule words 4 to 20. Callers pass the hysteresis
// number as lround(record word 2) unless they say otherwise.
#pragma once

#include "modelwork/store/model_store.h"

#include <vector>

namespace mw {

// SET_PART_MATERIAL: nothing for h <= 0; otherwise words 4..20 cleared,
// then the rule of h (1 and above 40: code 1; 2, 9: 8; 3: 3; 5: 5; 6, 7:
// 6; 8: 7; 11..13: h with the selected area alternative; 15: 15).
void SET_PART_MATERIAL(int h, const SectionParamRecord& p, FiberPartRecord& f);

// SET_BAR_MATERIAL: a bar record, its rule words three earlier than in the
// other records. Writes only for h 1 and above 40, 2, 9 and 15; clears
// nothing.
void SET_BAR_MATERIAL(int h, FiberPartRecord& f, const SectionParamRecord& p);

// Concrete (code 3) from one record; clears nothing.
void SET_CONCRETE_MATERIAL(FiberPartRecord& f, const SectionParamRecord& p);

// Concrete (code 3): the rule from record b, the shear areas from record a.
void SET_CONCRETE_MATERIAL_SPLIT(FiberPartRecord& f, const SectionParamRecord& a, const SectionParamRecord& b);

// Timber (code 16) and isolator rubber (code 19) into part p0+k (1-based
// record numbers, so index p0+k-1); the caller has checked the index.
void SET_TIMBER_MATERIAL(std::vector<FiberPartRecord>& parts, int p0, const SectionParamRecord& p, int k);
void SET_ISOLATOR_MATERIAL(std::vector<FiberPartRecord>& parts, int p0, const SectionParamRecord& p, int k);

}  // namespace mw
