// Geometry of one animation frame of the time-step scene: a generated frame
// of 2,000 members (pipe, box-tube, H, rectangle, solid-circle and T
// sections on columns and beams of a 10 x 10 grid, 10 storeys), every
// member curved at 10 divisions by its end values, emitted into a recorder
// that keeps each face's vertices and normal, as a window's emitter hands
// them on. The peer, in the same run, is the cost of handing the very same
// triangles over as one ready vertex array: the ratio is what building the
// curved geometry costs on top of drawing it. The frame's budget is 20 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/testkit/testkit.h"
#include "presenter/solid/response_members.h"

namespace {

using namespace dynview;

// Keeps the frame as triangles (a face of n vertices as n - 2 triangles),
// vertex and normal interleaved, in a buffer reused between frames.
class TriangleRecorder : public appkit::SolidEmitter {
public:
    std::vector<float> triangles;
    void material(int) override {}
    void face(const Point3& n, std::span<const Point3> v) override
    {
        for (std::size_t k = 1; k + 1 < v.size(); ++k)
            for (const Point3* p : {&v[0], &v[k], &v[k + 1]}) push(*p, n);
    }
    void thick_line(const Point3& a, const Point3& b) override
    {
        push(a, Point3{}), push(b, Point3{}), push(b, Point3{});
    }
    void sphere(const Point3&, float) override {}

private:
    void push(const Point3& p, const Point3& n)
    {
        triangles.insert(triangles.end(), {p[0], p[1], p[2], n[0], n[1], n[2]});
    }
};

struct Frame {
    std::vector<std::array<float, 22>> records;
    std::vector<SolidMemberInput> members;
    StationTables tables;
};

const Frame& frame()
{
    static const Frame built = [] {
        Frame f;
        f.records.assign(6, {});
        f.records[0][3] = 0.4f, f.records[0][4] = 0.01f;                                   // pipe
        f.records[1][5] = 0.4f, f.records[1][6] = 0.4f;                                    // box tube
        f.records[2][5] = 0.3f, f.records[2][6] = 0.6f, f.records[2][7] = 0.012f, f.records[2][8] = 0.02f;
        f.records[3][6] = 0.5f, f.records[3][7] = 0.7f;                                    // rectangle
        f.records[4][6] = 0.3f;                                                            // solid circle
        f.records[5][6] = 0.4f, f.records[5][7] = 0.8f, f.records[5][8] = 1.0f, f.records[5][9] = 1.0f,
        f.records[5][10] = 0.15f;                                                          // T-beam
        HERMITE_TABLE(10, f.tables);
        const std::array<float, 9> column{0, 0, -1, 0, 1, 0, 1, 0, 0};
        const std::array<float, 9> along_x{1, 0, 0, 0, 1, 0, 0, 0, 1};
        const std::array<float, 9> along_y{0, -1, 0, 1, 0, 0, 0, 0, 1};
        for (int k = 0; static_cast<int>(f.members.size()) < 2000; ++k) {
            const int storey = k / 300, at = k % 300, kind = at / 100, i = (at % 100) / 10, j = at % 10;
            SolidMemberInput m;
            m.end_i = {6.0f * i, 6.0f * j, 4.0f * storey};
            m.axes = kind == 0 ? column : (kind == 1 ? along_x : along_y);
            m.length = kind == 0 ? 4.0f : 6.0f;
            const int code = 1 + (k % 6);
            m.shape_code = code;
            m.record = f.records[static_cast<std::size_t>(code - 1)];
            for (std::size_t v = 0; v < 12; ++v) m.end_values[v] = 0.002f * std::sin(0.7f * float(k + 3 * v));
            f.members.push_back(m);
        }
        return f;
    }();
    return built;
}

ResponseSceneInput scene_input()
{
    ResponseSceneInput in;
    in.members = frame().members;
    in.centre = {30, 30, 20};
    in.scale = 0.02f;
    const float c = std::cos(0.4f), s = std::sin(0.4f);
    in.view = {{{c, -s, 0, 0}, {s, c, 0, 0}, {0, 0, 1, 0}}};
    in.step = 1;
    in.curved = true;
    in.divisions = 10;
    in.tables = &frame().tables;
    in.magnification = 50.0f;
    return in;
}

void BM_CurvedResponseFrame2000Members(benchmark::State& st)
{
    const ResponseSceneInput in = scene_input();
    ResponseWork work;
    TriangleRecorder recorder;
    auto one_frame = [&] {
        recorder.triangles.clear();
        DrawSolidResponseMembers(recorder, in, work);
    };
    one_frame();
    for (auto _ : st) {
        one_frame();
        benchmark::DoNotOptimize(recorder.triangles.data());
    }
    // The peer: the same triangles, ready, handed over as one array.
    const std::vector<float> ready = recorder.triangles;
    std::vector<float> target(ready.size());
    const double peer = testkit::seconds_per_call(
        [&] {
            std::memcpy(target.data(), ready.data(), ready.size() * sizeof(float));
            benchmark::DoNotOptimize(target.data());
        },
        50);
    const double ours = testkit::seconds_per_call(one_frame, 10);
    st.counters["triangles"] = double(ready.size()) / 18.0;
    st.counters["frame_ms"] = ours * 1e3;
    st.counters["vertex_array_ms"] = peer * 1e3;
    st.counters["ratio"] = ours / peer;
}

}  // namespace

BENCHMARK(BM_CurvedResponseFrame2000Members)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
