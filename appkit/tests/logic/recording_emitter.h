// appkit/tests/logic/recording_emitter.h
// A solid emitter that keeps what is emitted, each item with the material
// of the moment, so that tests read back the faces, lines and spheres of a
// solid scene.
#pragma once

#include <span>
#include <vector>

#include "appkit/logic/solid_painters.h"

namespace appkit::test {

struct Face {
    int material;
    dyn::disp::Point3 normal;   // a sphere's radius in [0]
    std::vector<dyn::disp::Point3> v;
};

class RecordingEmitter : public SolidEmitter {
public:
    void material(int index) override { current = index; }
    void face(const dyn::disp::Point3& n, std::span<const dyn::disp::Point3> v) override
    {
        faces.push_back({current, n, {v.begin(), v.end()}});
    }
    // A strip is kept as one and, unless `strips_only`, also as the quads
    // an emitter without strips draws.
    void strip(const dyn::disp::Point3& n, std::span<const dyn::disp::Point3> v) override
    {
        strips.push_back({current, n, {v.begin(), v.end()}});
        if (!strips_only) SolidEmitter::strip(n, v);
    }
    void thick_line(const dyn::disp::Point3& a, const dyn::disp::Point3& b) override
    {
        lines.push_back({current, {}, {a, b}});
    }
    void sphere(const dyn::disp::Point3& c, float r) override { spheres.push_back({current, {r, 0, 0}, {c}}); }
    int current = -1;
    bool strips_only = false;
    std::vector<Face> faces, strips, lines, spheres;
};

}  // namespace appkit::test
