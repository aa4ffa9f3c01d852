// The worker pool behind tw::Bands.
#include "tarnwick/tarnwick.h"
#include "tarnwick/tw_parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace tw {

namespace {

std::atomic<int32_t> requestedThreads{0};

int32_t Cores() {
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : int32_t(std::min(n, 64u));
}

// One running split: bands are handed out in row order from a shared counter.
struct Job {
    Bands::Body body;
    void* context;
    int32_t begin, end, bandRows, bandCount;
    const Progress* report;
    const uint8_t* abort;
    std::atomic<int32_t> nextBand{0};
    std::atomic<int32_t> nextWorker{0};
    std::mutex progressLock;
    int32_t rowsFinished = 0;

    bool aborted() const { return abort != nullptr && __atomic_load_n(abort, __ATOMIC_RELAXED) != 0; }

    void work() {
        const int32_t worker = nextWorker.fetch_add(1);
        for (;;) {
            if (aborted()) return;
            const int32_t band = nextBand.fetch_add(1);
            if (band >= bandCount) return;
            const int32_t first = begin + band * bandRows;
            const int32_t last = std::min(end, first + bandRows);
            body(context, first, last, worker);
            if (report) {
                // Under a lock so that the value only grows.
                std::lock_guard<std::mutex> hold(progressLock);
                rowsFinished += last - first;
                report->done(begin + rowsFinished - 1);
            }
        }
    }
};

class Pool {
public:
    ~Pool() {
        {
            std::lock_guard<std::mutex> hold(lock_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

    // Runs `job` on the calling thread and up to `helpers` pool threads;
    // returns once every band is done. A second caller while a split runs
    // (another thread, or a routine called from inside a band) works alone.
    void run(Job& job, int32_t helpers) {
        std::unique_lock<std::mutex> busy(busy_, std::try_to_lock);
        if (!busy.owns_lock() || helpers <= 0) {
            job.work();
            return;
        }
        {
            std::lock_guard<std::mutex> hold(lock_);
            while (int32_t(threads_.size()) < helpers) {
                try {
                    threads_.emplace_back([this] { loop(); });
                } catch (...) {
                    break; // fewer threads: the bands still all get done
                }
            }
            job_ = &job;
            slots_ = helpers;
            ++generation_;
        }
        wake_.notify_all();
        job.work();
        std::unique_lock<std::mutex> hold(lock_);
        job_ = nullptr;
        finished_.wait(hold, [this] { return active_ == 0; });
    }

private:
    void loop() {
        uint64_t seen = 0;
        std::unique_lock<std::mutex> hold(lock_);
        for (;;) {
            wake_.wait(hold, [&] { return stop_ || (job_ != nullptr && generation_ != seen && slots_ > 0); });
            if (stop_) return;
            seen = generation_;
            --slots_;
            ++active_;
            Job* job = job_;
            hold.unlock();
            job->work();
            hold.lock();
            if (--active_ == 0) finished_.notify_all();
        }
    }

    std::mutex busy_;
    std::mutex lock_;
    std::condition_variable wake_, finished_;
    std::vector<std::thread> threads_;
    Job* job_ = nullptr;
    int32_t slots_ = 0, active_ = 0;
    uint64_t generation_ = 0;
    bool stop_ = false;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

} // namespace

int32_t ThreadCount() {
    const int32_t n = requestedThreads.load(std::memory_order_relaxed);
    return n > 0 ? std::min(n, 64) : Cores();
}

// Pixels below which one more thread is not worth waking.
constexpr int64_t kWorkPerThread = 1 << 16;

int32_t Bands::workers() const {
    const int64_t rows = end_ - begin_;
    const int64_t byWork = rows * std::max<int64_t>(rowWork_, 1) / kWorkPerThread;
    return int32_t(std::max<int64_t>(1, std::min<int64_t>({ThreadCount(), rows, byWork})));
}

void Bands::runRaw(Body body, void* context) {
    const int32_t rows = end_ - begin_;
    if (rows <= 0) return;
    const int32_t threads = workers();
    Job job;
    job.body = body;
    job.context = context;
    job.begin = begin_;
    job.end = end_;
    // One row a band on one thread (progress row by row), unless the body
    // asks for taller bands; with several, about eight bands a thread so
    // that uneven bands even out, none shorter than asked for.
    job.bandRows = threads == 1 ? minimumRows_ : std::max(minimumRows_, rows / (threads * 8));
    job.bandCount = (rows + job.bandRows - 1) / job.bandRows;
    job.report = report_;
    job.abort = abort_;
    if (threads == 1) job.work();
    else ThePool().run(job, threads - 1);
}

} // namespace tw

extern "C" TW_API void TW_SetThreadCount(int32_t count) {
    tw::requestedThreads.store(count > 0 ? count : 0, std::memory_order_relaxed);
}

extern "C" TW_API int32_t TW_GetThreadCount(void) {
    return tw::ThreadCount();
}
