// presenter/bench/plain_reads.h, namespace plainread
// The reads the presenters' load benchmarks set their loads against, in
// the same run: a plain read of a file's bytes in 1 MB blocks into one
// block, which stays in the cache, and the same read into an array of the
// file's size, which writes the bytes to memory as a load writes its
// values. Benchmarks only.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include <sys/mman.h>

namespace plainread {

// The bytes of the files at `paths` read in 1 MB blocks; their count.
inline double plain_read(const std::vector<std::string>& paths)
{
    std::vector<unsigned char> block(1 << 20);
    std::size_t total = 0;
    for (const std::string& path : paths) {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (f == nullptr) continue;
        std::size_t got = 0;
        while ((got = std::fread(block.data(), 1, block.size(), f)) > 0) total += got;
        std::fclose(f);
    }
    return double(total);
}

// The bytes of the file at `path` read in 1 MB blocks one after another
// into `array` (at most its size); their count.
inline double plain_read_into(const std::string& path, std::vector<unsigned char>& array)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return 0.0;
    std::size_t total = 0, got = 0;
    while (total < array.size() &&
           (got = std::fread(array.data() + total, 1, std::min<std::size_t>(1 << 20, array.size() - total), f)) > 0)
        total += got;
    std::fclose(f);
    return double(total);
}

// Both reads of one file once more, their seconds added to `plain` and
// `into_array`: a benchmark makes them in every iteration, outside its
// timed part, so that its ratios compare runs made under the same load.
// `array`, of the file's size, is touched once before, as a load's is.
struct Reads {
    std::string path;
    std::vector<unsigned char> array;
    double plain = 0.0, into_array = 0.0;

    Reads(std::string file, std::size_t bytes) : path(std::move(file)), array(bytes, 1) {}
    void once()
    {
        using clock = std::chrono::steady_clock;
        const auto p0 = clock::now();
        benchmark::DoNotOptimize(plain_read({path}));
        plain += std::chrono::duration<double>(clock::now() - p0).count();
        const auto a0 = clock::now();
        benchmark::DoNotOptimize(plain_read_into(path, array));
        into_array += std::chrono::duration<double>(clock::now() - a0).count();
    }
};

// The seconds of a plain read of the file at `path` in 1 MB blocks one
// after another into fresh memory of the file's size (`bytes`), as a
// program that reads a file into memory it has just asked for: the best of
// that memory asked for on large pages and on small ones. It sets the
// first load of a process, whose store is fresh memory too, against what
// fresh memory costs on the machine (on a virtual machine whose host takes
// back the guest's free memory, many times the read). 0 where no memory
// is to be had.
inline double fresh_read_seconds(const std::string& path, std::size_t bytes)
{
    double best = 0.0;
    for (const int advice : {MADV_HUGEPAGE, MADV_NOHUGEPAGE}) {
        const auto t0 = std::chrono::steady_clock::now();
        void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED) return 0.0;
        (void)madvise(block, bytes, advice);
        std::FILE* f = std::fopen(path.c_str(), "rb");
        std::size_t total = 0, got = 0;
        auto* at = static_cast<unsigned char*>(block);
        while (f != nullptr && total < bytes &&
               (got = std::fread(at + total, 1, std::min<std::size_t>(1 << 20, bytes - total), f)) > 0)
            total += got;
        if (f != nullptr) std::fclose(f);
        benchmark::DoNotOptimize(at[bytes - 1]);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        munmap(block, bytes);
        best = best == 0.0 ? seconds : std::min(best, seconds);
    }
    return best;
}

// The megabytes of [block, block + bytes) the kernel backs with large pages
// (the AnonHugePages of the mappings it overlaps, /proc/self/smaps). 0
// where the file cannot be read.
inline double large_page_megabytes(const void* block, std::size_t bytes)
{
    std::ifstream smaps("/proc/self/smaps");
    const auto lo = reinterpret_cast<std::uintptr_t>(block), hi = lo + bytes;
    std::string line;
    bool inside = false;
    double kb = 0.0;
    while (std::getline(smaps, line)) {
        unsigned long first = 0, last = 0;
        if (line.find(':') > line.find(' ') && std::sscanf(line.c_str(), "%lx-%lx", &first, &last) == 2) {
            inside = first < hi && last > lo;
        } else if (inside && line.rfind("AnonHugePages:", 0) == 0) {
            kb += std::strtod(line.c_str() + 14, nullptr);
        }
    }
    return kb / 1024.0;
}

}  // namespace plainread
