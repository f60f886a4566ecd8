// modelwork/sections/fibre_counts.cpp, namespace mw
#include "modelwork/sections/fibre_counts.h"

namespace mw {

namespace {

// The area of one sector of a disc of radius r in m sectors, squared in
// single precision, divided in double and rounded to single.
float sector(float r, int m) { return float(double(r * r) * 3.141592 / double(m)); }

// A ratio of areas as a whole count: its integer part, plus one when what
// remains is at least `threshold`.
int whole(float q, float threshold)
{
    const int n = int(q);
    return n + (q - float(n) >= threshold ? 1 : 0);
}

}  // namespace

int SPECIAL_SECTION_FIBRE_COUNT(int shape, int type, const FibreDivisions& v)
{
    switch (shape) {
    case 1: return v.w;
    case 2: return (v.w + v.d) * 2 + 4;
    case 3: return v.d + 2 * v.w + 2;
    case 4:
        if (type == 9) return v.w * v.d;
        if (type == 10) return v.w * v.d + v.x;
        return (v.w + 2) * (v.d + 2) + v.x;
    case 5: {
        const int rings = v.d, sectors = v.w, t = int(v.t);
        if (t == 0) return rings * sectors + v.x;
        if (rings < 1 || sectors < 1 || !(float(t) < v.r)) return -1;
        const float a = (v.r - float(t)) / float(rings), a0 = sector(a, sectors);
        int e = sectors;
        for (int k = 1; k < rings; ++k) {
            const float q = (sector(float(k + 1) * a, sectors) - sector(float(k) * a, sectors)) / a0;
            e += whole(q, 0.1f) * sectors;
        }
        const float q = (sector(v.r, sectors) - sector(v.r - float(t), sectors)) / a0;
        return e + whole(q, 0.01f) * sectors + v.x;
    }
    default: return -1;
    }
}

}  // namespace mw
