#include "core/message_catalogue.h"

namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr size_t kHeaderBytes = 28;

class MoReader {
public:
    explicit MoReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}

    bool word(size_t at, uint32_t& out) const {
        if (at > bytes_.size() || bytes_.size() - at < 4) return false;
        const uint8_t* p = bytes_.data() + at;
        out = swapped_ ? (uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3])
                       : (uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]);
        return true;
    }

    // Byte order from the magic number; false when it is not a catalogue's.
    bool readMagic() {
        uint32_t magic = 0;
        if (!word(0, magic)) return false;
        if (magic == kMagic) return true;
        swapped_ = true;
        return word(0, magic) && magic == kMagic;
    }

    // String `index` of the table at `table`: its bytes up to the first NUL (the
    // singular of a plural message, or its first form). The file stores a NUL
    // after each string's length; a string without it is damaged.
    bool string(uint32_t table, uint32_t index, std::string& out) const {
        uint32_t length = 0, offset = 0;
        const size_t entry = size_t(table) + size_t(index) * 8;
        if (!word(entry, length) || !word(entry + 4, offset)) return false;
        if (offset > bytes_.size() || bytes_.size() - offset <= length) return false;
        if (bytes_[size_t(offset) + length] != 0) return false;
        const std::string_view whole(reinterpret_cast<const char*>(bytes_.data()) + offset, length);
        out.assign(whole.substr(0, whole.find('\0')));
        return true;
    }

private:
    const std::vector<uint8_t>& bytes_;
    bool swapped_ = false;
};

}  // namespace

bool MessageCatalogue::read(const std::vector<uint8_t>& bytes, std::string& problem) {
    translations_.clear();
    MoReader mo(bytes);
    if (bytes.size() < kHeaderBytes || !mo.readMagic()) {
        problem = "not a compiled message catalogue";
        return false;
    }
    uint32_t revision = 0, count = 0, originals = 0, translations = 0;
    mo.word(4, revision);
    mo.word(8, count);
    mo.word(12, originals);
    mo.word(16, translations);
    if ((revision >> 16) > 1) {
        problem = "a catalogue of a newer format (revision " + std::to_string(revision >> 16) + ")";
        return false;
    }
    // Each message takes 16 bytes of tables at least: a count beyond that is damage.
    if (count > bytes.size() / 16) {
        problem = "damaged: " + std::to_string(count) + " messages cannot fit in " + std::to_string(bytes.size()) +
                  " bytes";
        return false;
    }
    std::string english, translated;
    for (uint32_t i = 0; i < count; ++i) {
        if (!mo.string(originals, i, english) || !mo.string(translations, i, translated)) {
            translations_.clear();
            problem = "damaged: message " + std::to_string(i) + " lies outside the file";
            return false;
        }
        // The entry with no English text is the catalogue's header, not a message.
        if (english.empty() || translated.empty()) continue;
        translations_.insert_or_assign(english, translated);
    }
    return true;
}

const std::string* MessageCatalogue::find(std::string_view english) const {
    const auto found = translations_.find(english);
    return found == translations_.end() ? nullptr : &found->second;
}

std::vector<std::string> MessageCatalogue::englishTexts() const {
    std::vector<std::string> out;
    out.reserve(translations_.size());
    for (const auto& [english, translated] : translations_) out.push_back(english);
    return out;
}
