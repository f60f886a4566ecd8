// modelwork/app/ui/sections/material_catalogue.h, namespace mw::secdlg
// What the element registration offers from the reference catalogues:
// material grades, bar grades and sizes, model kinds, timber species and
// rolled steel sizes, and the material choice kept while a registration
// runs.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "modelwork/sections/rc_section_values.h"
#include "modelwork/sections/wood_sections.h"

namespace mw::secdlg {

// One grade of a material catalogue: Young's modulus, shear modulus and
// strength (kN/cm2); a steel grade its second stiffness too, a concrete
// grade (f its strength Fc) its unconfined curve (AK1 = e), the value its
// fibre records carry, the modular ratio of its bars and its fibre
// divisions.
struct MaterialGrade {
    std::string name;
    float e = 0, g = 0, f = 0;
    float e2 = 0;
    ConcreteModelParams curve{};
    float extra = 0;
    int modular_ratio = 0;
    float div_z = 0, div_y = 0;
};

// One reinforcing bar grade: moduli, second stiffness and yield strength
// (kN/cm2), its bars 1 deformed, 2 round.
struct RebarGrade {
    std::string name;
    float e = 0, g = 0, e2 = 0, fy = 0;
    int kind = 1;
};

// One bar size and the area of one bar (cm2).
struct BarSize {
    std::string name;
    float area = 0;
};

// One row of the model list: its name and its model code.
struct ModelKind {
    std::string name;
    int code = 0;
};

// One timber species: its name, its values by grade and the strength a
// log's axial and plastic values take (its bending strength Fb).
struct WoodSpecies {
    std::string name;
    WoodSpeciesRow row;
    float log_strength = 0;
};

// One rolled steel size, its dimensions in cm: a pipe's diameter h and
// wall tw; a box's or an H's depth h, width b, web tw and flange tf. Its
// catalogue values as the catalogue holds them (text, "" where the row has
// none): A, J, I1, I2, Zp1, Zp2 and the two areas the shear form factors
// divide, in the order of the steel page's catalogue columns 9 to 16.
// What a fibre section of the size starts from: the hysteresis number of
// its fibres and its two division counts (a pipe's fibres round it in the
// first), 0 where the catalogue gives none.
struct SteelSize {
    SteelSize() = default;
    SteelSize(std::string name_, float h_, float b_, float tw_, float tf_)
        : name(std::move(name_)), h(h_), b(b_), tw(tw_), tf(tf_)
    {
    }
    std::string name;
    float h = 0, b = 0, tw = 0, tf = 0;
    std::array<std::string, 8> values;
    float rule = 0, divisions1 = 0, divisions2 = 0;
};

// The hysteresis number and division counts of a size's fibre sections:
// the catalogue's, each missing one that of the registration's own steel
// fibre sections (the plain bilinear rule; a pipe of 12 fibres, plates of
// 4). shape 0 pipe, 1 box, 2 H.
struct SteelFibreStart {
    float rule = 1;
    int divisions1 = 0, divisions2 = 0;
};
SteelFibreStart steel_fibre_start(int shape, const SteelSize& size);

// What the material dialog offers, from the reference catalogues.
struct MaterialCatalogue {
    std::vector<MaterialGrade> steel, concrete;
    std::vector<ModelKind> models;   // row r is model_kind_choice r
    std::vector<RebarGrade> rebar;
    std::vector<BarSize> deformed, round;
    std::vector<WoodSpecies> wood;   // row r is species r + 1
    std::vector<SteelSize> pipes, boxes, h_shapes;
    // The sizes of a rebar grade's bars.
    const std::vector<BarSize>& bars_of(const RebarGrade& g) const { return g.kind == 2 ? round : deformed; }
};

// The material kinds of the material dialog.
enum MaterialKind { STEEL = -1, RC = -2, SRC = -3, ALUMINIUM = -4, WOOD = -5 };

// The material dialog's choice, kept while the registration runs.
struct MaterialChoice {
    int material_kind = STEEL;
    int steel_grade = 0, concrete_grade = 0;
    int rebar_grade[3] = {0, 0, 0};   // main, secondary and shear bars
    int wood_species = 0, wood_grade = 0;   // list rows: a species below row 19 lists "特級" first
    int wall_use = 0;                       // RC: 0 beams and columns, 1 walls
    int model_kind_choice = -1;   // -1: nothing chosen yet
    int model_code = 0;
    std::string material_text;
    int material_code() const { return -material_kind; }
};

}  // namespace mw::secdlg
