#pragma once
// A virtual pad played by a script between frames: one step at a time, each
// acting on the pad and saying when it is done. A step that takes too long
// stops the run, naming itself.

#include <functional>
#include <string>
#include <vector>

class PadScript {
public:
    using Step = std::function<bool()>;  // true once done

    void add(std::string what, Step step, int mostFrames = 900);
    // Runs the current step before a frame; false once the script is over or stuck.
    bool beforeFrame();

    bool finished() const { return next_ == steps_.size() && failure_.empty(); }
    const std::string& failure() const { return failure_; }
    // The steps done, for a message on failure.
    std::string done() const;

private:
    struct Entry {
        std::string what;
        Step step;
        int mostFrames;
    };
    std::vector<Entry> steps_;
    size_t next_ = 0;
    int framesInStep_ = 0;
    std::string failure_;
};
