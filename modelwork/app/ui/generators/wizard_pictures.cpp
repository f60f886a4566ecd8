// modelwork/app/ui/generators/wizard_pictures.cpp, namespace mw::app
#include "modelwork/app/ui/generators/wizard_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "modelwork/generators/new_model.h"

namespace mw::app {

namespace {

constexpr ui::Colour MEMBER = ui::rgb(0, 0, 160), UPPER = ui::rgb(0, 0, 160), LOWER = ui::rgb(0, 120, 0),
                     WEB = ui::rgb(150, 150, 150), SUPPORT = ui::rgb(200, 0, 0), GROUND = ui::rgb(110, 110, 110);

struct P3 {
    double x, y, z;
};

// An oblique view of a model in the unit box (x, y in -1..1 across and
// into the picture, z up from 0): y runs up and to the right at half scale,
// the whole fitted to the picture with a margin.
class Sketch {
public:
    Sketch(appkit::Canvas& c, int width, int height, double z_top) : c_(c)
    {
        // The box's corners in view units, for the fit.
        const double u0 = -1.0 - 0.35, u1 = 1.0 + 0.35, v0 = -0.25, v1 = z_top + 0.25;
        scale_ = std::min((width - 16) / (u1 - u0), (height - 16) / (v1 - v0));
        cx_ = width / 2.0 - scale_ * (u0 + u1) / 2;
        cy_ = height / 2.0 + scale_ * (v0 + v1) / 2;
    }
    ui::Point at(const P3& p) const
    {
        const double u = p.x + 0.35 * p.y, v = p.z + 0.25 * p.y;
        return {int(std::lround(cx_ + scale_ * u)), int(std::lround(cy_ - scale_ * v))};
    }
    void pen(ui::Colour colour, int width) { c_.pen(colour, width); }
    void line(const P3& a, const P3& b)
    {
        const ui::Point p = at(a), q = at(b);
        c_.line(p.x, p.y, q.x, q.y);
    }
    void support(const P3& p)
    {
        const ui::Point q = at(p);
        c_.pen(SUPPORT, 1);
        c_.line(q.x - 4, q.y + 5, q.x + 4, q.y + 5);
        c_.line(q.x, q.y, q.x - 4, q.y + 5);
        c_.line(q.x, q.y, q.x + 4, q.y + 5);
    }

private:
    appkit::Canvas& c_;
    double scale_ = 1, cx_ = 0, cy_ = 0;
};

// A frame of nx x ny bays and `storeys` storeys over the box, storey
// height h; ny 0 a plane frame in x-z.
void frame(Sketch& s, int nx, int ny, int storeys, double h)
{
    auto node = [&](int i, int j, int k) {
        return P3{-1.0 + 2.0 * i / nx, ny == 0 ? 0.0 : -1.0 + 2.0 * j / ny, k * h};
    };
    s.pen(MEMBER, 2);
    for (int k = 0; k <= storeys; ++k)
        for (int j = 0; j <= ny; ++j)
            for (int i = 0; i <= nx; ++i) {
                if (k < storeys) s.line(node(i, j, k), node(i, j, k + 1));
                if (k == 0) continue;
                if (i < nx) s.line(node(i, j, k), node(i + 1, j, k));
                if (j < ny) s.line(node(i, j, k), node(i, j + 1, k));
            }
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) s.support(node(i, j, 0));
}

// A dome over the circle of radius 1 at height z0, rise `rise`: `rings`
// rings above its support ring and `sectors` nodes a ring.
P3 dome_node(int ring, int sector, int rings, int sectors, double z0, double rise, double shift = 0.0)
{
    const double phi = std::numbers::pi / 2 * ring / rings;   // 0 at the support ring
    const double r = std::cos(phi), theta = 2 * std::numbers::pi * (sector + shift) / sectors;
    return {r * std::cos(theta), r * std::sin(theta), z0 + rise * std::sin(phi)};
}

enum class DomePattern { parallel_lamella, lamella, network };

void single_dome(Sketch& s, DomePattern pattern, double z0, double rise)
{
    const int rings = 4, sectors = 12;
    const P3 top{0, 0, z0 + rise};
    s.pen(MEMBER, 1);
    for (int i = 0; i < rings; ++i)
        for (int k = 0; k < sectors; ++k) {
            // The lamella's nodes of every other ring stand half a sector on.
            const double shift = pattern == DomePattern::lamella ? 0.5 * (i % 2) : 0.0;
            const double next = pattern == DomePattern::lamella ? 0.5 * ((i + 1) % 2) : 0.0;
            const P3 a = dome_node(i, k, rings, sectors, z0, rise, shift);
            const P3 b = i + 1 < rings ? dome_node(i + 1, k, rings, sectors, z0, rise, next) : top;
            const P3 b1 = i + 1 < rings ? dome_node(i + 1, k + 1, rings, sectors, z0, rise, next) : top;
            const P3 b0 = i + 1 < rings ? dome_node(i + 1, k - 1, rings, sectors, z0, rise, next) : top;
            // Rings: every ring of the parallel lamella and the network
            // dome; the lamella's support ring alone.
            if (pattern != DomePattern::lamella || i == 0) s.line(a, dome_node(i, k + 1, rings, sectors, z0, rise, shift));
            switch (pattern) {
            case DomePattern::parallel_lamella:   // two diagonals from each node
                s.line(a, b1);
                s.line(a, b0);
                break;
            case DomePattern::lamella:   // the staggered diamonds
                s.line(a, b);
                s.line(a, i % 2 ? b1 : b0);
                break;
            case DomePattern::network:   // ribs and one diagonal: triangles
                s.line(a, b);
                s.line(a, b1);
                break;
            }
        }
}

// A double-layer dome: the upper and the lower layer, posts between.
void double_dome(Sketch& s, double z0, double rise)
{
    const int rings = 3, sectors = 12;
    const P3 top{0, 0, z0 + rise}, low_top{0, 0, z0 + 0.75 * rise};
    auto lower = [&](int i, int k) {
        P3 p = dome_node(i, k, rings, sectors, z0, 0.75 * rise, 0.5);
        p.x *= 0.85, p.y *= 0.85;
        return p;
    };
    for (int i = 0; i < rings; ++i)
        for (int k = 0; k < sectors; ++k) {
            const P3 a = dome_node(i, k, rings, sectors, z0, rise);
            s.pen(UPPER, 1);
            s.line(a, dome_node(i, k + 1, rings, sectors, z0, rise));
            s.line(a, i + 1 < rings ? dome_node(i + 1, k, rings, sectors, z0, rise) : top);
            const P3 l = lower(i, k);
            s.pen(LOWER, 1);
            s.line(l, lower(i, k + 1));
            s.line(l, i + 1 < rings ? lower(i + 1, k) : low_top);
            s.pen(WEB, 1);
            s.line(l, a);
            s.line(l, dome_node(i, k + 1, rings, sectors, z0, rise));
        }
}

// A barrel vault along x over the box: arcs across y, rise `rise`.
P3 vault_node(int i, int j, int nx, int ny, double z0, double rise, double scale = 1.0)
{
    const double t = -1.0 + 2.0 * j / ny;   // across, -1..1
    return {-1.0 + 2.0 * i / nx, scale * t, z0 + rise * (1 - t * t)};
}

void single_vault(Sketch& s, bool truss)
{
    const int nx = 6, ny = 6;
    const double rise = 0.7;
    s.pen(MEMBER, 1);
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j) {
            const P3 a = vault_node(i, j, nx, ny, 0, rise);
            if (j < ny) s.line(a, vault_node(i, j + 1, nx, ny, 0, rise));
            if (i < nx) s.line(a, vault_node(i + 1, j, nx, ny, 0, rise));
            // The truss vault braces each panel.
            if (truss && i < nx && j < ny) s.line(a, vault_node(i + 1, j + 1, nx, ny, 0, rise));
        }
    for (int i = 0; i <= nx; ++i) {
        s.support(vault_node(i, 0, nx, ny, 0, rise));
        s.support(vault_node(i, ny, nx, ny, 0, rise));
    }
}

void double_layer(Sketch& s, bool vault)
{
    const int nx = 5, ny = 5;
    const double rise = vault ? 0.6 : 0.0, depth = 0.3;
    auto upper = [&](int i, int j) { return vault_node(i, j, nx, ny, depth, rise); };
    auto lower = [&](int i, int j) {
        // The lower layer's nodes stand under the middle of the upper panels.
        const double x = -1.0 + 2.0 * (i + 0.5) / nx, t = -1.0 + 2.0 * (j + 0.5) / ny;
        return P3{x, 0.9 * t, rise * (1 - t * t)};
    };
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j) {
            s.pen(UPPER, 1);
            if (j < ny) s.line(upper(i, j), upper(i, j + 1));
            if (i < nx) s.line(upper(i, j), upper(i + 1, j));
            if (i == nx || j == ny) continue;
            s.pen(LOWER, 1);
            if (j + 1 < ny) s.line(lower(i, j), lower(i, j + 1));
            if (i + 1 < nx) s.line(lower(i, j), lower(i + 1, j));
            s.pen(WEB, 1);
            for (int di = 0; di <= 1; ++di)
                for (int dj = 0; dj <= 1; ++dj) s.line(lower(i, j), upper(i + di, j + dj));
        }
    for (int i = 0; i <= nx; i += nx)
        for (int j = 0; j <= ny; j += ny) s.support(upper(i, j));
}

// The columns of a lower structure under the support ring of a dome.
void lower_columns(Sketch& s, double z0)
{
    const int sectors = 12;
    s.pen(MEMBER, 2);
    for (int k = 0; k < sectors; ++k) {
        const P3 top = dome_node(0, k, 1, sectors, z0, 0);
        const P3 foot{top.x, top.y, 0.0};
        s.line(foot, top);
        s.support(foot);
    }
}

}  // namespace

void draw_structure_picture(appkit::Canvas& c, StructurePicture which, int width, int height)
{
    c.fill(0, 0, width, height, ui::WHITE);
    switch (which) {
    case StructurePicture::plane_frame: {
        Sketch s(c, width, height, 1.6);
        frame(s, 2, 0, 3, 0.55);
        break;
    }
    case StructurePicture::solid_frame: {
        Sketch s(c, width, height, 1.6);
        frame(s, 2, 1, 3, 0.55);
        break;
    }
    case StructurePicture::lattice_roof: {
        Sketch s(c, width, height, 1.5);
        lower_columns(s, 0.6);
        single_dome(s, DomePattern::network, 0.6, 0.9);
        break;
    }
    }
}

bool roof_shape_has_picture(int shape)
{
    return shape >= 0 && shape < SHAPE_COUNT && shape != SHAPE_EP_SHELL && shape != SHAPE_HP_SHELL &&
           shape != SHAPE_HP_SHELL_DIAGONAL;
}

void draw_roof_shape_picture(appkit::Canvas& c, int shape, int width, int height)
{
    c.fill(0, 0, width, height, ui::WHITE);
    if (!roof_shape_has_picture(shape)) return;
    Sketch s(c, width, height, 1.0);
    switch (shape) {
    case SHAPE_PARALLEL_LAMELLA_DOME: single_dome(s, DomePattern::parallel_lamella, 0, 0.9); break;
    case SHAPE_LAMELLA_DOME: single_dome(s, DomePattern::lamella, 0, 0.9); break;
    case SHAPE_NETWORK_DOME: single_dome(s, DomePattern::network, 0, 0.9); break;
    case SHAPE_DOUBLE_LAYER_DOME: double_dome(s, 0, 0.9); break;
    case SHAPE_SINGLE_VAULT: single_vault(s, false); break;
    case SHAPE_TRUSS_VAULT: single_vault(s, true); break;
    case SHAPE_DOUBLE_LAYER_VAULT: double_layer(s, true); break;
    case SHAPE_DOUBLE_LAYER_FLAT: double_layer(s, false); break;
    default: break;
    }
}

}  // namespace mw::app
