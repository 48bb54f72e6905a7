/*
 * Calls the current step once per frame; finishing the last step returns false so the run stops.
 */
#include "pad_script.h"

void PadScript::add(std::string what, Step step, int mostFrames) {
    steps_.push_back({std::move(what), std::move(step), mostFrames});
}

bool PadScript::beforeFrame() {
    if (next_ == steps_.size() || !failure_.empty()) return false;
    Entry& entry = steps_[next_];
    if (entry.step()) {
        ++next_;
        framesInStep_ = 0;
        return next_ < steps_.size();
    }
    // With a limit of 5, a step may return false five times; the sixth stops the run.
    if (++framesInStep_ > entry.mostFrames) {
        failure_ = "stuck at \"" + entry.what + "\" for " + std::to_string(entry.mostFrames) + " frames";
        return false;
    }
    return true;
}

std::string PadScript::done() const {
    std::string text;
    for (size_t i = 0; i < next_ && i < steps_.size(); ++i) text += "  " + steps_[i].what + "\n";
    return text;
}
