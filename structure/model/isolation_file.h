// structure/model/isolation_file.h, namespace dyn
// The isolation file (kind 68 "mensin"): the seismic isolation devices of the
// model, at most 20 with at most 15 entries each, read into the isolation
// record that the isolator routines use during the analysis.
#pragma once

#include <cstdint>
#include <string>

#include "structure/model/model_records.h"

namespace dyn {

struct IsolationRecord {
    static constexpr int kDevices = 20;
    static constexpr int kEntries = 15;
    static constexpr int kValues = 7;
    int32_t device_count = 0;
    int32_t spring_count = 0;      // non-zero: shear springs of a multi-spring isolator
    float header_real = 0.0f;      // 0 in the file reads as 0.13f
    int32_t header_switch = 0;     // 0 in the file reads as 1
    std::string title = std::string(50, ' ');
    Fixed1<int32_t, kDevices> device_integer;
    Fixed1<std::string, kDevices> device_name;   // 30 bytes each once read
    Fixed1<int32_t, kDevices> entry_count;
    std::array<int32_t, kDevices * kEntries> entry_switch_words{};
    std::array<double, kValues * kDevices * kEntries> entry_value_words{};
    // Per device: entry 1, then every further entry whose switch is not 0.
    std::array<int32_t, kDevices * kEntries> active_list_words{};
    Fixed1<int32_t, kDevices> active_count;

    int32_t& entry_switch(int d, int e) { return entry_switch_words[index(d, e)]; }
    int32_t& active_list(int d, int k) { return active_list_words[index(d, k)]; }
    // Value v (1..7) of entry e of device d; all devices and entries of value
    // 1 come first, then those of value 2, ...
    double& entry_value(int v, int d, int e)
    {
        assert(v >= 1 && v <= kValues);
        return entry_value_words[static_cast<std::size_t>(v - 1) * kDevices * kEntries + index(d, e)];
    }
    void reset() { *this = IsolationRecord{}; }
    bool operator==(const IsolationRecord&) const = default;

private:
    static std::size_t index(int d, int e)
    {
        assert(d >= 1 && d <= kDevices && e >= 1 && e <= kEntries);
        return static_cast<std::size_t>(d - 1) + static_cast<std::size_t>(kDevices) * (e - 1);
    }
};
extern IsolationRecord Isolation_data;

// READ_MENSIN  Reads the isolation file of the case on unit 5 (opened and
// closed here) and builds each device's list of active entries.
// Isolation  out     the record; device count 0 unless the read succeeds.
// status     in/out  pass 0; non-zero on entry: device count 0, nothing read.
//                    Out: 0 read; 1 the kind is not permitted for input; 2
//                    the file failed to open; 3 the file is malformed or
//                    ends early; 4 more than 20 devices, more than 15 entries
//                    or a negative count. Output code 27 for any of them; the
//                    log says which.
void READ_MENSIN(IsolationRecord& Isolation, int& status);

// READ_MENSIN_RECORDS  The records of the isolation file already open on
// unit 5 (the static solver opens it through its own kind table), read and
// closed as READ_MENSIN reads them; status 0 on entry, out 0, 3 or 4 as
// there.
void READ_MENSIN_RECORDS(IsolationRecord& Isolation, int& status);

}  // namespace dyn
