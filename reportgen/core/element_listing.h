// reportgen/core/element_listing.h, namespace rg
// The element section of the input-data listing: the legends of the member
// models that occur among the structure file's element entries, then the
// entries' values in fixed columns under their model's headings. Both passes
// walk the element group by the structure model's element-entry rule
// (read_element_entry), so the file is read as the solvers read it. Beside
// them, the listing of the hysteresis models of the modified shear springs.
#pragma once

namespace rg {

// LIST_SECTIONS  One pass over the `count` element entries open on `unit`,
// written to the listing (LISTING_UNIT):
//   pass 1  the section title and, after the last entry, the legend of each
//           member model met, once, in a fixed order; the unit is closed at
//           the end in every outcome;
//   pass 2  each entry of a listed model: its title, the column headings
//           before the first of a run of equal M_TYPE, and its value rows;
//           on success the unit is left open after the element group;
//   any other pass  nothing (status 0).
// status  out  0 done; 1 an entry does not read (the file ends inside the
//              group, or a record is malformed), or the unit is not open;
//              2 a line cannot be written, or the listing is not open. On 1
//              and 2 the unit is closed; the lines written before stay.
void LIST_SECTIONS(const int& count, const int& pass, const int& unit, int& status);

// LIST_RBI_RO_MODELS  Lists the modified bilinear / R-O model file open on
// `unit` at its start (the model count, then 27 values per model), each
// model as five heading and value rows, in file order, read through the
// file's one reader (casehub/ro_model_file.h); the unit is closed in every
// outcome.
// status  out  0 done; 1 the count or a model does not read (the file ends
//              early, a value is malformed or not a finite real, the count
//              is negative), or the
//              unit is not open; 2 a line cannot be written, or the listing
//              is not open. The lines written before stay.
void LIST_RBI_RO_MODELS(const int& unit, int& status);

// LIST_FIBER_ELEMENTS  Lists the fibre section file open on `unit` at its
// start: a legend, the section count, then per section its number, part
// count and header values, and its parts of material code 1, 2 or 3 with
// the values of their extra line. The file is read in the layout the
// solvers read (a second header line when header value 14 is 1, an extra
// line after each part as its code calls for), so parts of other codes are
// read past and not listed. The unit is closed in every outcome.
// status  out  0 done; 1 a record does not read (the file ends early, a
//              value is malformed, a count is negative), or the unit is not
//              open; 2 a line cannot be written, or the listing is not open.
void LIST_FIBER_ELEMENTS(const int& unit, int& status);

}  // namespace rg
