// The recording reader on any bytes: it reads the file or names the line at
// fault; what it reads has frames that never go back, writes out line by line
// and reads back the same, and replays through the session as the game does.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "platform/recording.h"
#include "platform/recording_session.h"

namespace {

using platform::RecordedLine;

bool sameLine(const RecordedLine& a, const RecordedLine& b) {
    return a.frame == b.frame && a.verb == b.verb && a.value == b.value &&
           (a.verb != RecordedLine::Verb::Input || a.input == b.input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<RecordedLine> lines;
    std::string error;
    if (!platform::parseRecording(text, "fuzz.rec", lines, error)) {
        if (error.rfind("fuzz.rec line ", 0) != 0) fuzzsupport::fail("the error names no line: " + error);
        return 0;
    }

    std::string written;
    int lastFrame = 0;
    for (const RecordedLine& line : lines) {
        if (line.frame < lastFrame) fuzzsupport::fail("frames go back");
        lastFrame = line.frame;
        written += platform::formatRecordedLine(line) + "\n";
    }
    std::vector<RecordedLine> reread;
    if (!platform::parseRecording(written, "written.rec", reread, error))
        fuzzsupport::fail("what was read does not read back: " + error);
    if (reread.size() != lines.size()) fuzzsupport::fail("a different number of lines reads back");
    for (size_t i = 0; i < lines.size(); ++i)
        if (!sameLine(lines[i], reread[i]))
            fuzzsupport::fail("line " + std::to_string(i + 1) + " reads back as " +
                              platform::formatRecordedLine(reread[i]));

    // The replay as the game drives it: from the file, a frame for each line's
    // frame, the clock and the seed asked on the way.
    static const bool backendReady = [] {
        platform::installBackend(std::make_shared<platform::HeadlessBackend>());
        return true;
    }();
    (void)backendReady;
    platform::session::reset();
    const std::filesystem::path path = fuzzsupport::workFolder() / "fuzz.rec";
    fuzzsupport::writeFile(path, data, size);
    if (!platform::startReplay(path.string(), error)) fuzzsupport::fail("the file parses but does not replay: " + error);
    platform::InputState input;
    for (const RecordedLine& line : lines) {
        platform::session::framePresented(line.frame, input);
        (void)platform::session::clock(0);
        (void)platform::session::seed(1);
    }
    platform::endReplay();
    return 0;
}
