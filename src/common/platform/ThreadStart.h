#pragma once
// Making a thread can fail: at the process limit, or short of memory, the
// system gives none. std::thread then throws std::system_error; QThread::start
// only logs a warning, and the thread's finished() never comes, so whoever
// waits for it waits for ever. Every thread the program makes is made here,
// so that its caller can tell and go on without one; tests refuse threads
// here to play the limit.
#include <functional>
#include <system_error>
#include <thread>

class QThread;

namespace qv {

// Starts thread; false when it could not be started (it will neither run nor
// finish).
bool StartThread(QThread& thread);

// A thread running job; throws std::system_error when none can be had.
std::thread NewThread(std::function<void()> job);

// What a thread that could not be made throws, for a caller that hands it on
// as its work's failure.
std::system_error NoThreadError();

// Tests: while refused, no thread can be made.
void setThreadsRefused(bool refused);

}  // namespace qv
