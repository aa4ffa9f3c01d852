#include "core/MTConnector.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

// Long enough never to be reached when things work; only a failing test waits it out.
constexpr auto kPatience = std::chrono::seconds(10);

// A one-shot signal between the test and a job, with a bounded wait.
class Signal {
public:
    void Set() {
        {
            std::lock_guard lock(mutex_);
            set_ = true;
        }
        changed_.notify_all();
    }
    bool Wait() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kPatience, [this] { return set_; });
    }
    bool IsSet() {
        std::lock_guard lock(mutex_);
        return set_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool set_ = false;
};

// For a job waiting on an atomic flag: true once it holds, false after kPatience.
bool SpinUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

// Runs the user-interface thread's event loop until done() holds (bounded).
bool ProcessEventsUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

struct CallBack {
    int32_t reason;
    int32_t message;
    std::thread::id thread;
};

// An owning window in miniature: the test sets the job routine.
class JobOwner : public MTConnectorEvents {
public:
    std::function<void(int32_t, int32_t)> job;
    std::vector<CallBack> callBacks;  // touched on the user-interface thread only

    void MTC_ThreadCallUs(int32_t Reason, int32_t Message) override {
        if (job) job(Reason, Message);
    }
    void MTC_ThreadCallBackUs(int32_t Reason, int32_t Message) override {
        callBacks.push_back({Reason, Message, std::this_thread::get_id()});
    }
};

class MTConnectorTest : public ::testing::Test {
protected:
    JobOwner owner;  // outlives every connector of a test
};

TEST_F(MTConnectorTest, RunsACallOnItsOwnThreadAndReturnsBeforeTheJobEnds) {
    Signal started, release, done;
    std::thread::id jobThread;
    int32_t jobReason = -1, jobMessage = -1;
    MTConnector mtc(owner);
    owner.job = [&](int32_t reason, int32_t message) {
        jobThread = std::this_thread::get_id();
        jobReason = reason;
        jobMessage = message;
        started.Set();
        release.Wait();
        done.Set();
    };

    ASSERT_TRUE(mtc.StartThread());
    EXPECT_NE(mtc.ThreadId(), 0);
    EXPECT_NE(mtc.ThreadId(), ::gettid());
    ASSERT_TRUE(mtc.CallThread(12, 0));
    EXPECT_FALSE(done.IsSet());  // the job is held until released: CallThread did not wait
    ASSERT_TRUE(started.Wait());
    release.Set();
    ASSERT_TRUE(done.Wait());
    EXPECT_NE(jobThread, std::this_thread::get_id());
    EXPECT_EQ(jobReason, 12);
    EXPECT_EQ(jobMessage, 0);
}

TEST_F(MTConnectorTest, ProgressWrittenByTheJobIsReadByTheProgressTimer) {
    const std::array<int32_t, 3> steps{25, 50, 75};
    std::array<Signal, 3> seen;
    MTConnector mtc(owner);
    owner.job = [&](int32_t, int32_t) {
        for (size_t i = 0; i < steps.size(); ++i) {
            mtc.SetProgress(steps[i]);
            if (!seen[i].Wait()) return;  // the timer must see each step before the next
        }
        mtc.SetProgress(100);
    };
    std::vector<int32_t> shown;
    QTimer timerProgression;
    QObject::connect(&timerProgression, &QTimer::timeout, [&] {
        const int32_t value = mtc.Progress();
        if (shown.empty() || shown.back() != value) shown.push_back(value);
        for (size_t i = 0; i < steps.size(); ++i)
            if (value == steps[i]) seen[i].Set();
    });

    mtc.SetProgress(0);
    ASSERT_TRUE(mtc.StartThread());
    timerProgression.start(10);
    ASSERT_TRUE(mtc.CallThread(1, 0));
    ASSERT_TRUE(ProcessEventsUntil([&] { return !shown.empty() && shown.back() == 100; }));
    timerProgression.stop();
    const std::vector<int32_t> expected{0, 25, 50, 75, 100};
    // The first tick may come after the job wrote 25.
    if (shown.front() != 0) shown.insert(shown.begin(), 0);
    EXPECT_EQ(shown, expected);
}

TEST_F(MTConnectorTest, RequestAbortStopsTheRunningJobAndTheNextStartClearsIt) {
    Signal started, finished;
    std::atomic<bool> sawAbort{false};
    MTConnector mtc(owner);
    owner.job = [&](int32_t, int32_t) {
        started.Set();
        sawAbort = SpinUntil([&] { return mtc.AbortRequested(); });
        finished.Set();
    };

    ASSERT_TRUE(mtc.StartThread());
    EXPECT_FALSE(mtc.AbortRequested());
    ASSERT_TRUE(mtc.CallThread(3, 0));
    ASSERT_TRUE(started.Wait());
    EXPECT_FALSE(finished.IsSet());
    mtc.RequestAbort();
    ASSERT_TRUE(finished.Wait());
    EXPECT_TRUE(sawAbort);

    ASSERT_TRUE(mtc.StartThread());
    EXPECT_FALSE(mtc.AbortRequested());
}

TEST_F(MTConnectorTest, CallBackFromAJobReachesTheUserInterfaceThread) {
    MTConnector mtc(owner);
    owner.job = [&](int32_t, int32_t) { mtc.CallBackThread(7, 9); };

    ASSERT_TRUE(mtc.StartThread());
    ASSERT_TRUE(mtc.CallThread(1, 0));
    ASSERT_TRUE(ProcessEventsUntil([&] { return !owner.callBacks.empty(); }));
    ASSERT_EQ(owner.callBacks.size(), 1u);
    EXPECT_EQ(owner.callBacks[0].reason, 7);
    EXPECT_EQ(owner.callBacks[0].message, 9);
    EXPECT_EQ(owner.callBacks[0].thread, std::this_thread::get_id());
}

// The call-backs queued by a job that has ended are raised at once, in their
// order, without the event loop; none is raised twice afterwards.
TEST_F(MTConnectorTest, DeliverCallBacksRaisesTheQueuedOnesNowAndOnce) {
    Signal posted;
    MTConnector mtc(owner);
    owner.job = [&](int32_t, int32_t) {
        mtc.CallBackThread(1, 10);
        mtc.CallBackThread(2, 20);
        posted.Set();
    };
    ASSERT_TRUE(mtc.StartThread());
    ASSERT_TRUE(mtc.CallThread(1, 0));
    ASSERT_TRUE(posted.Wait());
    ASSERT_TRUE(owner.callBacks.empty());

    mtc.DeliverCallBacks();
    ASSERT_EQ(owner.callBacks.size(), 2u);
    EXPECT_EQ(owner.callBacks[0].reason, 1);
    EXPECT_EQ(owner.callBacks[1].message, 20);
    EXPECT_EQ(owner.callBacks[1].thread, std::this_thread::get_id());
    QCoreApplication::processEvents();
    EXPECT_EQ(owner.callBacks.size(), 2u);
}

TEST_F(MTConnectorTest, CallBacksStillQueuedAreDroppedWithTheConnector) {
    Signal posted;
    auto mtc = std::make_unique<MTConnector>(owner);
    owner.job = [&](int32_t, int32_t) {
        mtc->CallBackThread(5, 0);
        posted.Set();
    };
    ASSERT_TRUE(mtc->StartThread());
    ASSERT_TRUE(mtc->CallThread(1, 0));
    ASSERT_TRUE(posted.Wait());
    mtc.reset();

    // Queued calls run in the order posted: once this one has run, the dropped
    // call-back would have run too.
    bool sentinel = false;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { sentinel = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(ProcessEventsUntil([&] { return sentinel; }));
    EXPECT_TRUE(owner.callBacks.empty());
}

// Ending the worker while a job runs: the job is asked to abort, the call still
// waiting is dropped, and the end returns only after the job has returned.
TEST_F(MTConnectorTest, EndingWhileAJobRunsAbortsAndWaitsForIt) {
    enum class Ending { EndThread, Destructor };
    for (Ending ending : {Ending::EndThread, Ending::Destructor}) {
        SCOPED_TRACE(ending == Ending::EndThread ? "EndThread" : "destructor");
        Signal started;
        std::atomic<bool> sawAbort{false}, returned{false}, queuedRan{false};
        auto mtc = std::make_unique<MTConnector>(owner);
        MTConnector* connector = mtc.get();
        owner.job = [&, connector](int32_t reason, int32_t) {
            if (reason == 2) {
                queuedRan = true;
                return;
            }
            started.Set();
            sawAbort = SpinUntil([&] { return connector->AbortRequested(); });
            returned = true;
        };

        ASSERT_TRUE(mtc->StartThread());
        ASSERT_TRUE(mtc->CallThread(1, 0));
        ASSERT_TRUE(mtc->CallThread(2, 0));
        ASSERT_TRUE(started.Wait());
        if (ending == Ending::EndThread) {
            EXPECT_EQ(mtc->EndThread(), 1) << "the waiting call, dropped";
            EXPECT_TRUE(returned);
            EXPECT_FALSE(mtc->CallThread(2, 0));  // an ended worker takes no calls
            EXPECT_EQ(mtc->EndThread(), 0);       // ending twice is harmless
        } else {
            mtc.reset();
            EXPECT_TRUE(returned);
        }
        EXPECT_TRUE(sawAbort);
        EXPECT_FALSE(queuedRan);
        mtc.reset();
    }
}

TEST_F(MTConnectorTest, CallThreadWhileAJobRunsQueuesTheCallBehindIt) {
    Signal firstStarted, release, secondDone;
    std::mutex orderMutex;
    std::vector<int32_t> order;
    std::vector<std::thread::id> threads;
    MTConnector mtc(owner);
    owner.job = [&](int32_t reason, int32_t) {
        if (reason == 1) {
            firstStarted.Set();
            release.Wait();
        }
        {
            std::lock_guard lock(orderMutex);
            order.push_back(reason);
            threads.push_back(std::this_thread::get_id());
        }
        if (reason == 2) secondDone.Set();
    };

    ASSERT_TRUE(mtc.StartThread());
    ASSERT_TRUE(mtc.CallThread(1, 0));
    ASSERT_TRUE(firstStarted.Wait());
    ASSERT_TRUE(mtc.CallThread(2, 0));  // accepted at once, though the worker is busy
    EXPECT_FALSE(secondDone.IsSet());
    release.Set();
    ASSERT_TRUE(secondDone.Wait());
    std::lock_guard lock(orderMutex);
    EXPECT_EQ(order, (std::vector<int32_t>{1, 2}));
    ASSERT_EQ(threads.size(), 2u);
    EXPECT_EQ(threads[0], threads[1]);
}

// A job is pending from its call to its return, queued or running, and on a
// worker retired by a new start while its job goes on.
TEST_F(MTConnectorTest, AJobIsPendingFromItsCallToItsReturnOnAnyWorker) {
    Signal started, release;
    MTConnector mtc(owner);
    owner.job = [&](int32_t, int32_t) {
        started.Set();
        release.Wait();
    };
    EXPECT_FALSE(mtc.JobPending());
    ASSERT_TRUE(mtc.StartThread());
    EXPECT_FALSE(mtc.JobPending()) << "a worker waiting for calls";
    ASSERT_TRUE(mtc.CallThread(1, 0));
    EXPECT_TRUE(mtc.JobPending()) << "queued or taken";
    ASSERT_TRUE(started.Wait());
    EXPECT_TRUE(mtc.JobPending()) << "running";
    ASSERT_TRUE(mtc.StartThread());
    EXPECT_TRUE(mtc.JobPending()) << "running on the retired worker";
    release.Set();
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (mtc.JobPending() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    EXPECT_FALSE(mtc.JobPending());
}

// Across connectors: the calls of every counted connector's workers count,
// from their call to their return, and a call dropped by a new start no
// longer counts.
TEST_F(MTConnectorTest, AnyJobPendingCountsEveryConnectorsCallsUntilTheyReturnOrAreDropped) {
    Signal started, release;
    JobOwner other;
    MTConnector mtc(owner), idle(other);
    owner.job = [&](int32_t reason, int32_t) {
        if (reason != 1) return;
        started.Set();
        release.Wait();
    };
    ASSERT_TRUE(idle.StartThread());
    EXPECT_FALSE(MTConnector::AnyJobPending());
    ASSERT_TRUE(mtc.StartThread());
    ASSERT_TRUE(mtc.CallThread(1, 0));
    ASSERT_TRUE(started.Wait());
    ASSERT_TRUE(mtc.CallThread(2, 0));
    EXPECT_FALSE(idle.JobPending());
    EXPECT_TRUE(MTConnector::AnyJobPending()) << "another connector's job";
    ASSERT_TRUE(mtc.StartThread()); // drops call 2; call 1 runs on
    EXPECT_TRUE(MTConnector::AnyJobPending());
    release.Set();
    ASSERT_TRUE(SpinUntil([&] { return !mtc.JobPending(); }));
    EXPECT_FALSE(MTConnector::AnyJobPending()) << "the dropped call is not left counted";

    std::atomic<bool> ran{false};
    other.job = [&](int32_t, int32_t) { ran = true; };
    ASSERT_TRUE(idle.CallThread(5, 0));
    ASSERT_TRUE(SpinUntil([&] { return ran.load() && !idle.JobPending(); }));
    EXPECT_FALSE(MTConnector::AnyJobPending());

    // A connector made not to count there: its running job is its own business.
    Signal apartStarted, apartRelease;
    JobOwner third;
    third.job = [&](int32_t, int32_t) {
        apartStarted.Set();
        apartRelease.Wait();
    };
    MTConnector apart(third, false);
    ASSERT_TRUE(apart.StartThread());
    ASSERT_TRUE(apart.CallThread(1, 0));
    ASSERT_TRUE(apartStarted.Wait());
    EXPECT_TRUE(apart.JobPending());
    EXPECT_FALSE(MTConnector::AnyJobPending());
    apartRelease.Set();
}

TEST_F(MTConnectorTest, AConnectorNeverStartedTakesNoCallsAndEndsQuietly) {
    bool ran = false;
    owner.job = [&](int32_t, int32_t) { ran = true; };
    {
        MTConnector mtc(owner);
        EXPECT_EQ(mtc.ThreadId(), 0);
        EXPECT_FALSE(mtc.CallThread(1, 0));
        mtc.EndThread();
        mtc.EndThread();
        EXPECT_FALSE(mtc.AbortRequested());
    }
    EXPECT_FALSE(ran);
}

TEST_F(MTConnectorTest, EachStartGivesANewWorker) {
    MTConnector mtc(owner);
    ASSERT_TRUE(mtc.StartThread());
    const int32_t first = mtc.ThreadId();
    mtc.EndThread();
    ASSERT_TRUE(mtc.StartThread());
    EXPECT_NE(mtc.ThreadId(), first);
    EXPECT_NE(mtc.ThreadId(), 0);
}

// The filter dispatcher runs as a job and itself restarts the worker to post the
// filter pass: a worker ending itself must neither wait for itself nor abort.
TEST_F(MTConnectorTest, AJobMayRestartTheWorkerAndPostTheNextJob) {
    Signal passDone;
    std::thread::id dispatcherThread, passThread;
    std::atomic<bool> passSawAbort{true};
    MTConnector mtc(owner);
    owner.job = [&](int32_t reason, int32_t) {
        if (reason == 0) {
            dispatcherThread = std::this_thread::get_id();
            mtc.EndThread();
            mtc.StartThread();
            mtc.CallThread(10, 0);
            return;
        }
        passThread = std::this_thread::get_id();
        passSawAbort = mtc.AbortRequested();
        passDone.Set();
    };

    ASSERT_TRUE(mtc.StartThread());
    ASSERT_TRUE(mtc.CallThread(0, 0));
    ASSERT_TRUE(passDone.Wait());
    EXPECT_NE(passThread, dispatcherThread);
    EXPECT_FALSE(passSawAbort);
}

TEST_F(MTConnectorTest, AJobThatThrowsLeavesTheWorkerTakingCalls) {
    Signal secondDone;
    MTConnector mtc(owner);
    owner.job = [&](int32_t reason, int32_t) {
        if (reason == 1) throw std::runtime_error("job failed");
        secondDone.Set();
    };
    ASSERT_TRUE(mtc.StartThread());
    ASSERT_TRUE(mtc.CallThread(1, 0));
    ASSERT_TRUE(mtc.CallThread(2, 0));
    EXPECT_TRUE(secondDone.Wait());
}

} // namespace
