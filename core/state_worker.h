// Settings of the worker thread.
// Part of the shared module-level state (namespace mod_Declaration), kept
// with the subsystem that gives it its meaning; see docs/NAMES.md before adding one.
#ifndef CORE_STATE_WORKER_H
#define CORE_STATE_WORKER_H



namespace mod_Declaration {

// Worker thread
// Set once at start: every job runs inline on the user-interface thread and no
// owner touches its MTConnector.
inline bool SansThread = false;

} // namespace mod_Declaration

#endif
