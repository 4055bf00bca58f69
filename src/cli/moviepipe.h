// Movies through ffmpeg: the frames are PNG files handed one after another to an ffmpeg
// started with an argument vector (never through a shell, so no name is ever parsed by
// one), reading them from a pipe.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace fylex::cli {

// The path of an executable file `name` in the folders that `path` (PATH's form: folders
// parted by colons) lists, the first found; empty when there is none.
std::string findonpath(const std::string& name, const char* path);

// The arguments ffmpeg gets for a movie `output` at `fps` frames a second, from PNG
// frames on its standard input (program name first).
std::vector<std::string> ffmpegargs(const std::string& ffmpeg, const std::string& output, int fps);

class MoviePipe {
  public:
    MoviePipe() = default;
    ~MoviePipe();
    MoviePipe(const MoviePipe&) = delete;
    MoviePipe& operator=(const MoviePipe&) = delete;

    // Starts ffmpeg. False, with `error`, when it cannot be started.
    bool start(const std::string& ffmpeg, const std::string& output, int fps, std::string& error);
    // Hands one PNG file to ffmpeg. False when ffmpeg is gone (it has said why).
    bool writeframe(const std::vector<uint8_t>& png);
    // Ends the input and waits for ffmpeg: false, with `error`, unless it made the movie.
    bool finish(std::string& error);
    // Stops ffmpeg without a movie (an interrupted zoom).
    void abort();

  private:
    pid_t pid_ = -1;
    int fd_ = -1;
};

}  // namespace fylex::cli
