// The worker-thread connector: the program's only way to run a job beside the
// user-interface thread. Each window that runs long jobs owns one connector and
// implements MTConnectorEvents; the connector runs the jobs it is handed, one at
// a time, on one std::thread of its own.
//
// Rules the owners follow:
//  - A job runs inside the owner's MTC_ThreadCallUs on the worker thread. It never
//    touches a widget and never shows a dialog; it hands results to the
//    user-interface thread through CallBackThread (a queued call).
//  - Jobs that last test AbortRequested() in their loops and return when it is
//    set, through their normal end (clearing their busy flags). Nothing kills a
//    job mid-way.
//  - EndThread from the user-interface thread asks the running job to abort, drops
//    the calls still waiting and waits until the worker has returned. Never wait
//    inside a job for the user-interface thread, or that wait never ends.
//  - The owner calls EndThread when it unloads, before its own members go: the
//    connector's destructor ends the worker too, but by then the owner is half
//    destroyed.
#ifndef CORE_MTCONNECTOR_H
#define CORE_MTCONNECTOR_H

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class QObject;

// What the owner of a connector implements: the connector's two events.
class MTConnectorEvents {
public:
    // Runs on the worker thread: selects the job by Reason and runs it to its end.
    // A reason the owner does not list does nothing.
    virtual void MTC_ThreadCallUs(int32_t Reason, int32_t Message) = 0;
    // Runs on the user-interface thread for each CallBackThread of a job.
    virtual void MTC_ThreadCallBackUs(int32_t Reason, int32_t Message);

protected:
    ~MTConnectorEvents() = default;
};

class MTConnector {
public:
    // Create it on the user-interface thread: call-backs arrive on the thread that
    // created the connector.
    // countedEverywhere: its calls count in AnyJobPending (false for a
    // connector whose jobs run apart from the program's busy flag).
    explicit MTConnector(MTConnectorEvents& owner, bool countedEverywhere = true);
    ~MTConnector();
    MTConnector(const MTConnector&) = delete;
    MTConnector& operator=(const MTConnector&) = delete;

    // The kernel thread id of the last worker started, 0 before the first start.
    int32_t ThreadId() const;

    // Starts a fresh worker waiting for calls and clears the abort flag. A worker
    // still running is retired first: it takes no more calls, its running job
    // finishes. False when no thread could be created (the calls then do nothing).
    bool StartThread();
    // Ends the worker. From any thread but a worker's: abort, drop the waiting
    // calls, join. From inside a job: the worker only stops taking calls (a thread
    // cannot wait for itself) and is joined by the next EndThread or the
    // destructor. Harmless when no worker runs. Returns the calls it dropped
    // before they started: their owner's busy flags were raised for them and no
    // job will lower them.
    int32_t EndThread();
    // Hands (Reason, Message) to the worker and returns at once; calls run in the
    // order given, one after the other. False when no worker takes calls.
    bool CallThread(int32_t Reason, int32_t Message);
    // From a job (or any thread): raises MTC_ThreadCallBackUs (Reason, Message) on
    // the user-interface thread through a queued call. Calls still queued when
    // the connector is destroyed are dropped.
    void CallBackThread(int32_t Reason, int32_t Message);
    // On the user-interface thread: raises now the call-backs queued and not
    // raised yet. An owner about to start the next job has the ending of the
    // job before handled first, which would otherwise arrive during the new
    // job and be taken for its ending.
    void DeliverCallBacks();
    // A job runs or waits on a worker, the current one or one retired whose
    // running job goes on.
    bool JobPending() const;
    // The same for the workers of every connector of the program that counts
    // there.
    static bool AnyJobPending();

    // The cooperative abort flag: set on request (Escape) and by EndThread, tested
    // by job loops, cleared by StartThread.
    void RequestAbort();
    bool AbortRequested() const;

    // The running job's progress in percent, written by the job and read by the
    // owner's progress timer.
    void SetProgress(int32_t percent);
    int32_t Progress() const;

private:
    struct Worker;

    bool OnWorkerThread() const;
    int32_t RetireCurrent();
    void JoinFinishedRetired();
    std::vector<std::shared_ptr<Worker>> TakeWorkers();
    int32_t StopAndAbort(const std::vector<std::shared_ptr<Worker>>& workers);
    int32_t EndFromOutside();
    int32_t EndFromWorker();

    MTConnectorEvents& owner_;
    std::unique_ptr<QObject> callBackTarget_;
    std::atomic<bool> abort_{false};
    std::atomic<int32_t> progress_{0};
    std::atomic<int32_t> threadId_{0};
    const bool countedEverywhere_;

    mutable std::mutex mutex_;  // guards the members below
    std::shared_ptr<Worker> current_;
    std::vector<std::shared_ptr<Worker>> retired_;
    int ending_ = 0;  // EndThread calls from outside in progress
};

#endif
