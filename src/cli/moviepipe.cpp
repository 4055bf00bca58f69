/*
 * Feeds a movie to ffmpeg. start makes a pipe and spawns ffmpeg with the read end as its standard
 * input, keeping the write end. writeframe pushes each PNG through that end. finish closes it so
 * ffmpeg sees end of input, then waits for its exit status. abort, also run by the destructor,
 * closes the pipe and ends the process with SIGTERM. pid_ and fd_ are -1 when there is no process
 * or pipe, so finish and abort may be called in any state.
 */
#include "cli/moviepipe.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string_view>

extern char** environ;

namespace fylex::cli {

std::string findonpath(const std::string& name, const char* path) {
    // Only bare names are searched. For example, "ffmpeg" with path "/usr/bin::/opt" tries
    // /usr/bin/ffmpeg, then ./ffmpeg, then /opt/ffmpeg, and returns the first that is a regular
    // file the process may execute.
    if (path == nullptr || name.empty() || name.find('/') != std::string::npos) return {};
    std::string_view rest(path);
    for (;;) {
        const size_t colon = rest.find(':');
        std::string dir(rest.substr(0, colon));
        if (dir.empty()) dir = ".";  // an empty entry is the current folder
        const std::string candidate = dir + "/" + name;
        struct stat st {};
        if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return {};
}

std::vector<std::string> ffmpegargs(const std::string& ffmpeg, const std::string& output, int fps) {
    return {ffmpeg, "-hide_banner", "-loglevel", "error", "-y", "-f", "image2pipe", "-framerate",
            std::to_string(fps), "-c:v", "png", "-i", "pipe:0",
            // H.264 in the usual pixel format wants an even width and height.
            "-vf", "pad=ceil(iw/2)*2:ceil(ih/2)*2", "-pix_fmt", "yuv420p",
            // "file:" keeps a name that starts with '-' or holds a colon a plain file name.
            "file:" + output};
}

MoviePipe::~MoviePipe() { abort(); }

bool MoviePipe::start(const std::string& ffmpeg, const std::string& output, int fps,
                      std::string& error) {
    int fds[2];
    // O_CLOEXEC keeps both ends out of the spawned program. ffmpeg gets the read end only through
    // the dup2 below, whose copy on standard input does not carry the flag.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error = std::string("cannot make a pipe: ") + std::strerror(errno);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    const std::vector<std::string> args = ffmpegargs(ffmpeg, output, fps);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const int rc = posix_spawn(&pid_, ffmpeg.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its read end. Then ffmpeg sees end of input once the write end closes, and
    // writes fail with EPIPE once ffmpeg has exited.
    close(fds[0]);
    if (rc != 0) {
        close(fds[1]);
        pid_ = -1;
        error = "cannot start '" + ffmpeg + "': " + std::strerror(rc);
        return false;
    }
    fd_ = fds[1];
    return true;
}

bool MoviePipe::writeframe(const std::vector<uint8_t>& png) {
    if (fd_ < 0) return false;
    // A closed pipe (ffmpeg gave up) answers EPIPE instead of ending this program.
    struct sigaction ignore {
    }, old{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &old);
    size_t done = 0;
    while (done < png.size()) {
        const ssize_t n = write(fd_, png.data() + done, png.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Any failure other than EINTR, or a write of zero bytes, ends the loop, and the frame
        // then counts as not delivered.
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    sigaction(SIGPIPE, &old, nullptr);
    return done == png.size();
}

bool MoviePipe::finish(std::string& error) {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (pid_ < 0) {
        error = "ffmpeg was not started";
        return false;
    }
    int status = 0;
    // Retried across signals, so status holds either ffmpeg's exit code or the signal that ended
    // it.
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    error = WIFEXITED(status)
                ? "ffmpeg failed (exit status " + std::to_string(WEXITSTATUS(status)) + ")"
                : "ffmpeg was ended by signal " + std::to_string(WTERMSIG(status));
    return false;
}

void MoviePipe::abort() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }
    pid_ = -1;
}

}  // namespace fylex::cli
