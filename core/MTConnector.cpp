#include "core/MTConnector.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <system_error>
#include <thread>
#include <utility>

#include <unistd.h>

namespace {

// The connector whose worker runs on this thread, if any: lets EndThread know
// that it was called from inside a job.
thread_local const MTConnector* workerOf = nullptr;

// The calls waiting or running on the workers of every connector.
std::atomic<int32_t> callsEverywhere{0};

// A job that throws must not take the whole program down with it.
void RunJob(MTConnectorEvents& owner, std::pair<int32_t, int32_t> call) {
    try {
        owner.MTC_ThreadCallUs(call.first, call.second);
    } catch (const std::exception& e) {
        qWarning("worker job %d failed: %s", call.first, e.what());
    } catch (...) {
        qWarning("worker job %d failed", call.first);
    }
}

} // namespace

// One worker thread and the calls waiting for it.
struct MTConnector::Worker {
    std::thread thread;
    std::mutex mutex;  // guards the three members below
    std::condition_variable wake;
    std::deque<std::pair<int32_t, int32_t>> calls;
    bool ending = false;
    bool running = false; // a call taken from the queue has not returned yet
    int32_t weight = 1; // what each call adds to callsEverywhere (0: not counted)
    std::atomic<bool> finished{false};

    // Takes no more calls and drops those still waiting; the running job goes
    // on. Returns the calls dropped.
    int32_t Stop() {
        int32_t dropped = 0;
        {
            std::lock_guard lock(mutex);
            ending = true;
            dropped = static_cast<int32_t>(calls.size());
            callsEverywhere -= weight * dropped;
            calls.clear();
        }
        wake.notify_all();
        return dropped;
    }

    bool Post(int32_t reason, int32_t message) {
        {
            std::lock_guard lock(mutex);
            if (ending) return false;
            calls.emplace_back(reason, message);
            callsEverywhere += weight;
        }
        wake.notify_one();
        return true;
    }

    // Blocks until a call is waiting; false once the worker is ending. The
    // call taken counts as running until Done.
    bool Next(std::pair<int32_t, int32_t>& call) {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return ending || !calls.empty(); });
        if (ending) return false;
        call = calls.front();
        calls.pop_front();
        running = true;
        return true;
    }
    void Done() {
        std::lock_guard lock(mutex);
        running = false;
        callsEverywhere -= weight;
    }
    bool Busy() {
        std::lock_guard lock(mutex);
        return running || !calls.empty();
    }

    // The thread's body: reports its id, then runs the calls until it is stopped.
    void Run(MTConnectorEvents& owner, const MTConnector* connector, std::promise<int32_t> reportId) {
        workerOf = connector;
        reportId.set_value(static_cast<int32_t>(::gettid()));
        std::pair<int32_t, int32_t> call;
        while (Next(call)) {
            RunJob(owner, call);
            Done();
        }
        finished = true;
    }
};

void MTConnectorEvents::MTC_ThreadCallBackUs(int32_t, int32_t) {}

MTConnector::MTConnector(MTConnectorEvents& owner, bool countedEverywhere)
    : owner_(owner), callBackTarget_(std::make_unique<QObject>()), countedEverywhere_(countedEverywhere) {}

MTConnector::~MTConnector() {
    if (!OnWorkerThread()) {
        EndFromOutside();
        return;
    }
    // Destroyed by one of its own jobs: end the others, and let this thread run
    // out on its own (it touches nothing of the connector once its job returns).
    std::vector<std::shared_ptr<Worker>> workers;
    {
        std::lock_guard lock(mutex_);
        workers = TakeWorkers();
    }
    StopAndAbort(workers);
    for (auto& w : workers) {
        if (w->thread.get_id() == std::this_thread::get_id())
            w->thread.detach();
        else if (w->thread.joinable())
            w->thread.join();
    }
}

int32_t MTConnector::ThreadId() const { return threadId_; }

bool MTConnector::StartThread() {
    std::lock_guard lock(mutex_);
    if (ending_ > 0) return false;  // a job being aborted may not start a new worker
    JoinFinishedRetired();
    RetireCurrent();

    auto worker = std::make_shared<Worker>();
    worker->weight = countedEverywhere_ ? 1 : 0;
    std::promise<int32_t> started;
    std::future<int32_t> startedId = started.get_future();
    abort_ = false;
    try {
        worker->thread = std::thread(&Worker::Run, worker, std::ref(owner_), this, std::move(started));
    } catch (const std::system_error& e) {
        qWarning("cannot start the worker thread: %s", e.what());
        return false;
    }
    threadId_ = startedId.get();
    current_ = std::move(worker);
    return true;
}

int32_t MTConnector::EndThread() { return OnWorkerThread() ? EndFromWorker() : EndFromOutside(); }

bool MTConnector::CallThread(int32_t Reason, int32_t Message) {
    std::lock_guard lock(mutex_);
    return current_ && current_->Post(Reason, Message);
}

void MTConnector::CallBackThread(int32_t Reason, int32_t Message) {
    MTConnectorEvents* owner = &owner_;
    QMetaObject::invokeMethod(
        callBackTarget_.get(), [owner, Reason, Message] { owner->MTC_ThreadCallBackUs(Reason, Message); },
        Qt::QueuedConnection);
}

void MTConnector::DeliverCallBacks() { QCoreApplication::sendPostedEvents(callBackTarget_.get(), QEvent::MetaCall); }

bool MTConnector::JobPending() const {
    std::lock_guard lock(mutex_);
    if (current_ && current_->Busy()) return true;
    for (const std::shared_ptr<Worker>& w : retired_)
        if (w->Busy()) return true;
    return false;
}

bool MTConnector::AnyJobPending() { return callsEverywhere.load() > 0; }

void MTConnector::RequestAbort() { abort_ = true; }

bool MTConnector::AbortRequested() const { return abort_; }

void MTConnector::SetProgress(int32_t percent) { progress_ = percent; }

int32_t MTConnector::Progress() const { return progress_; }

bool MTConnector::OnWorkerThread() const { return workerOf == this; }

// Caller holds mutex_.
int32_t MTConnector::RetireCurrent() {
    if (!current_) return 0;
    const int32_t dropped = current_->Stop();
    retired_.push_back(std::move(current_));
    return dropped;
}

// Caller holds mutex_. Joining a worker that has finished costs nothing.
void MTConnector::JoinFinishedRetired() {
    std::erase_if(retired_, [](const std::shared_ptr<Worker>& w) {
        if (!w->finished || w->thread.get_id() == std::this_thread::get_id()) return false;
        w->thread.join();
        return true;
    });
}

// Caller holds mutex_.
std::vector<std::shared_ptr<MTConnector::Worker>> MTConnector::TakeWorkers() {
    std::vector<std::shared_ptr<Worker>> workers = std::move(retired_);
    retired_.clear();
    if (current_) workers.push_back(std::move(current_));
    return workers;
}

// Stop first: a job returning on the abort must not be followed by a waiting call.
int32_t MTConnector::StopAndAbort(const std::vector<std::shared_ptr<Worker>>& workers) {
    int32_t dropped = 0;
    for (auto& w : workers) dropped += w->Stop();
    abort_ = true;
    return dropped;
}

// Abort, then join every worker, without holding mutex_ while joining: a job
// being aborted may still call the connector.
int32_t MTConnector::EndFromOutside() {
    std::vector<std::shared_ptr<Worker>> workers;
    {
        std::lock_guard lock(mutex_);
        workers = TakeWorkers();
        if (workers.empty()) return 0;
        ++ending_;
    }
    const int32_t dropped = StopAndAbort(workers);
    for (auto& w : workers)
        if (w->thread.joinable()) w->thread.join();
    std::lock_guard lock(mutex_);
    --ending_;
    return dropped;
}

// A thread cannot join itself: the worker only stops taking calls; its job runs
// to its end and the thread is joined later.
int32_t MTConnector::EndFromWorker() {
    std::lock_guard lock(mutex_);
    return RetireCurrent();
}
