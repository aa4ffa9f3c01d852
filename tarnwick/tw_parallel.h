// The library's own worker threads: a routine splits its rows into bands and
// runs them over a small pool sized to the processor's cores, kept between
// calls. Each band writes only its own rows, so the result is the same for
// any number of threads. Not exported.
#ifndef TARNWICK_PARALLEL_H
#define TARNWICK_PARALLEL_H

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "tarnwick/tw_internal.h"

namespace tw {

// Threads a call may use: the count set through TW_SetThreadCount, or the
// processor's cores when none was set.
int32_t ThreadCount();

// One split of rows `begin` to `end` into bands. `body(first, last, worker)`
// handles rows first .. last - 1 with `worker` in 0 .. workers() - 1, no two
// bands running at once with the same worker number (so that a band may use
// that worker's scratch block).
class Bands {
public:
    using Body = void (*)(void* context, int32_t first, int32_t last, int32_t worker);

    // `rowWork`: roughly the pixels a row costs, so that small pictures,
    // where waking threads costs more than it saves, stay on one thread.
    Bands(int32_t begin, int32_t end, int64_t rowWork) : begin_(begin), end_(end > begin ? end : begin), rowWork_(rowWork) {}
    // Progress after each finished band: `report.done(begin + rows finished - 1)`,
    // so that after the last band it holds what a row-by-row loop left there.
    Bands& progress(const Progress* report) {
        report_ = report;
        return *this;
    }
    // Bands of at least `rows` rows (the last may be shorter), for a body
    // that walks its band in blocks of that height.
    Bands& minimumRows(int32_t rows) {
        minimumRows_ = rows > 1 ? rows : 1;
        return *this;
    }
    // The abort byte, read between bands: once it is non-zero no further band starts.
    Bands& abort(const uint8_t* flag) {
        abort_ = flag;
        return *this;
    }
    // Workers this split will use (1 when the rows are too few to share).
    int32_t workers() const;

    template <typename F>
    void run(F&& body) {
        using Fn = std::remove_reference_t<F>;
        runRaw(
            [](void* c, int32_t first, int32_t last, int32_t worker) { (*static_cast<Fn*>(c))(first, last, worker); },
            &body);
    }

private:
    void runRaw(Body body, void* context);

    int32_t begin_, end_;
    int64_t rowWork_;
    int32_t minimumRows_ = 1;
    const Progress* report_ = nullptr;
    const uint8_t* abort_ = nullptr;
};

} // namespace tw

#endif
