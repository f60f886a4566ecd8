// Throughput of the record I/O layer on the shapes the solvers use:
// formatted writes of reals as E16.6 and list-directed reads of reals,
// 10^6 values per iteration, to and from a file in the temporary folder.
#include "platform/recio/recio.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kValues = 1000000;
constexpr int kUnit = 90;

std::string bench_path(const char* name)
{
    return (std::filesystem::temp_directory_path() / name).string();
}

std::vector<double> values()
{
    std::vector<double> v(kValues);
    for (int i = 0; i < kValues; ++i) v[static_cast<std::size_t>(i)] = std::sin(i * 0.001) * std::pow(10.0, i % 13 - 6);
    return v;
}

recio::OpenOptions replace_options()
{
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    return o;
}

// One value per record, one write call per value: the cost of a call.
void BM_WriteE16_6_OnePerRecord(benchmark::State& state)
{
    const std::vector<double> v = values();
    const std::string p = bench_path("recio_bench_e1.txt");
    for (auto _ : state) {
        recio::open(kUnit, p, replace_options());
        for (double x : v) recio::write(kUnit, "(E16.6)", x);
        recio::close(kUnit);
    }
    state.SetBytesProcessed(state.iterations() * kValues * 17);
    std::filesystem::remove(p);
}
BENCHMARK(BM_WriteE16_6_OnePerRecord)->Unit(benchmark::kMillisecond);

// Six values per record from one array: the result-file shape.
void BM_WriteE16_6_Array(benchmark::State& state)
{
    const std::vector<double> v = values();
    const std::string p = bench_path("recio_bench_e6.txt");
    for (auto _ : state) {
        recio::open(kUnit, p, replace_options());
        for (std::size_t i = 0; i < v.size(); i += 6000)
            recio::write(kUnit, "(6E16.6)", std::span<const double>(v.data() + i, std::min<std::size_t>(6000, v.size() - i)));
        recio::close(kUnit);
    }
    state.SetBytesProcessed(state.iterations() * (kValues * 16 + kValues / 6 + 1));
    std::filesystem::remove(p);
}
BENCHMARK(BM_WriteE16_6_Array)->Unit(benchmark::kMillisecond);

// The list-directed file: six reals per record in the layer's own layout.
std::string list_file(std::size_t& bytes)
{
    const std::vector<double> v = values();
    const std::string p = bench_path("recio_bench_list.txt");
    recio::open(kUnit, p, replace_options());
    for (std::size_t i = 0; i < v.size(); i += 6)
        recio::write(kUnit, "*", std::span<const double>(v.data() + i, std::min<std::size_t>(6, v.size() - i)));
    recio::close(kUnit);
    bytes = std::filesystem::file_size(p);
    return p;
}

recio::OpenOptions read_options()
{
    recio::OpenOptions o;
    o.status = recio::Status::Old;
    o.access = recio::Access::Read;
    return o;
}

// One read of six values per record.
void BM_ListRead_PerRecord(benchmark::State& state)
{
    std::size_t bytes = 0;
    const std::string p = list_file(bytes);
    std::vector<double> row(6);
    for (auto _ : state) {
        recio::open(kUnit, p, read_options());
        for (int i = 0; i < kValues / 6; ++i) recio::read(kUnit, "*", row);
        recio::close(kUnit);
        benchmark::DoNotOptimize(row.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
    std::filesystem::remove(p);
}
BENCHMARK(BM_ListRead_PerRecord)->Unit(benchmark::kMillisecond);

// One read of all 10^6 values, running over the records.
void BM_ListRead_WholeArray(benchmark::State& state)
{
    std::size_t bytes = 0;
    const std::string p = list_file(bytes);
    std::vector<double> all(kValues);
    for (auto _ : state) {
        recio::open(kUnit, p, read_options());
        recio::read(kUnit, "*", all);
        recio::close(kUnit);
        benchmark::DoNotOptimize(all.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
    std::filesystem::remove(p);
}
BENCHMARK(BM_ListRead_WholeArray)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
