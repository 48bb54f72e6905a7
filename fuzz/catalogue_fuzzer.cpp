// A compiled message catalogue on any bytes: read whole, with every message it
// holds found again by its English text, or refused whole with a reason.
#include <cstdint>
#include <string>
#include <vector>

#include "core/message_catalogue.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MessageCatalogue catalogue;
    std::string problem;
    const bool read = catalogue.read(std::vector<uint8_t>(data, data + size), problem);
    if (!read) {
        if (problem.empty()) fuzzsupport::fail("refused without a reason");
        if (catalogue.size() != 0) fuzzsupport::fail("refused, yet holds messages");
        return 0;
    }
    for (const std::string& english : catalogue.englishTexts()) {
        const std::string* translated = catalogue.find(english);
        if (!translated || translated->empty()) fuzzsupport::fail("a message it holds cannot be found");
    }
    return 0;
}
