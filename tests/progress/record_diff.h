/*
 * Two templates that call each other compare records. diffRecord walks T::fields() and passes each
 * pair of members to diffValue. diffValue compares ints and strings directly and walks vectors by
 * index, calling diffRecord again for record elements. The path grows with each step down, and
 * differences starts the walk at TGameLogic with an empty prefix, so top-level names come out
 * bare.
 */
#pragma once
// Lists every field in which two progress records differ, walking the records'
// own field lists: "logicScene[6].sceneOpen", "logicFlag[19]", ...

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "progress/game_logic.h"

namespace progress_test {

// Declared ahead because diffValue calls it for vector elements that are records, before its
// definition.
template <class T>
void diffRecord(const T& a, const T& b, const std::string& path, std::vector<std::string>& out);

template <class V>
void diffValue(const V& a, const V& b, const std::string& path, std::vector<std::string>& out) {
    if constexpr (std::is_same_v<V, int> || std::is_same_v<V, std::string>) {
        if (a != b) out.push_back(path);
    } else {  // a vector of ints, strings or records
        // A size mismatch is reported once, as path plus ".size", and no element is compared, so
        // no index past the shorter vector is read.
        if (a.size() != b.size()) {
            out.push_back(path + ".size");
            return;
        }
        for (size_t i = 0; i < a.size(); ++i) {
            const std::string at = path + "[" + std::to_string(i) + "]";
            using E = typename V::value_type;
            if constexpr (std::is_same_v<E, int> || std::is_same_v<E, std::string>)
                diffValue(a[i], b[i], at, out);
            else
                diffRecord(a[i], b[i], at + ".", out);
        }
    }
}

template <class T>
void diffRecord(const T& a, const T& b, const std::string& path, std::vector<std::string>& out) {
    for (const Field<T>& field : T::fields())
        std::visit([&](auto member) { diffValue(a.*member, b.*member, path + field.name, out); },
                   field.member);
}

inline std::vector<std::string> differences(const TGameLogic& a, const TGameLogic& b) {
    std::vector<std::string> out;
    diffRecord(a, b, "", out);
    return out;
}

}  // namespace progress_test
