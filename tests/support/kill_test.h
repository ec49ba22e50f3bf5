#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <functional>

#include "engine/random.h"

namespace tess::testing {

// One round of a kill test: `work` runs in a child process and reports through `report` the
// number of every step it completed (the first report says it is ready); the parent kills it with
// SIGKILL at a random moment within `window` after it is ready and returns the last number the
// child reported before it died (`previous` if none). `work` never returns.
inline int64_t KillDuringWork(const std::function<void(const std::function<void(int64_t)>& report)>& work,
                              std::chrono::microseconds window, Random& random, int64_t previous) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        ADD_FAILURE() << "no pipe";
        return previous;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        work([pipe = pipeEnds[1]](int64_t step) {
            if (::write(pipe, &step, sizeof step) != sizeof step) _exit(3);
        });
        _exit(2);
    }
    ::close(pipeEnds[1]);
    int64_t last = previous;
    int64_t step = 0;
    if (::read(pipeEnds[0], &step, sizeof step) == static_cast<ssize_t>(sizeof step)) last = step;
    ::usleep(static_cast<useconds_t>(random.Range(0, static_cast<int>(window.count()))));
    ::kill(child, SIGKILL);
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the working child stopped by itself: " << status;
    for (;;) {
        const ssize_t count = ::read(pipeEnds[0], &step, sizeof step);
        if (count == static_cast<ssize_t>(sizeof step)) {
            last = step;
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else {
            break;  // the end of the pipe: the child is gone
        }
    }
    ::close(pipeEnds[0]);
    return last;
}

}  // namespace tess::testing
