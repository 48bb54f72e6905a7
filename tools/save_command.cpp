// `save show FILE`: prints a save file as the game reads it, one field a line
// (rows of tables as "logicScene[3] sceneID=3 sceneOpen=1 ..."), or says why the
// game would refuse it and exits 1.

#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "progress/game_logic.h"
#include "progress/save_game_file.h"
#include "tool_command.h"

namespace {

// Joins the values with single spaces and no brackets; {3, 1, 4} gives "3 1 4", and an empty
// vector gives "".
std::string joined(const std::vector<int>& values) {
    std::string text;
    for (int value : values) text += (text.empty() ? "" : " ") + std::to_string(value);
    return text;
}

// Chooses the text form by type at compile time: an int bare, a string quoted, an int list in
// brackets, a string list as quoted items in brackets. Any other type is taken as a table and
// shown only by its row count.
template <class V>
std::string plainValue(const V& value) {
    if constexpr (std::is_same_v<V, int>) return std::to_string(value);
    else if constexpr (std::is_same_v<V, std::string>) return "\"" + value + "\"";
    else if constexpr (std::is_same_v<V, std::vector<int>>) return "[" + joined(value) + "]";
    else if constexpr (std::is_same_v<V, std::vector<std::string>>) {
        std::string text;
        for (const std::string& line : value) text += (text.empty() ? "\"" : " \"") + line + "\"";
        return "[" + text + "]";
    } else {
        return "(" + std::to_string(value.size()) + " rows)";
    }
}

// Each field of the row is written as " name=value" with a leading space, so the text can follow
// "logicScene[3]" directly.
template <class Row>
std::string rowText(const Row& row) {
    std::string text;
    for (const Field<Row>& field : Row::fields())
        std::visit([&](auto member) { text += std::string(" ") + field.name + "=" + plainValue(row.*member); },
                   field.member);
    return text;
}

// Prints one line per int, string or int-list field, with int lists left unbracketed, and one line
// per table row with its index. A top-level string-list field matches no branch and prints
// nothing.
void printRecord(const TGameLogic& record) {
    for (const Field<TGameLogic>& field : TGameLogic::fields()) {
        std::visit(
            [&](auto member) {
                using V = std::remove_cvref_t<decltype(record.*member)>;
                const V& value = record.*member;
                if constexpr (std::is_same_v<V, int> || std::is_same_v<V, std::string>) {
                    std::printf("%s %s\n", field.name, plainValue(value).c_str());
                } else if constexpr (std::is_same_v<V, std::vector<int>>) {
                    std::printf("%s %s\n", field.name, joined(value).c_str());
                } else if constexpr (!std::is_same_v<V, std::vector<std::string>>) {
                    for (size_t i = 0; i < value.size(); ++i)
                        std::printf("%s[%zu]%s\n", field.name, i, rowText(value[i]).c_str());
                }
            },
            field.member);
    }
}

int runSave(const std::vector<std::string>& args) {
    // Anything other than exactly "show FILE" gets the usage line and exit status 2.
    if (args.size() != 2 || args[0] != "show") {
        std::fprintf(stderr, "usage: hollowmere-tool save show FILE\n");
        return 2;
    }
    const std::string& path = args[1];
    TGameLogic record;
    std::string problem;
    // Missing gets its own message; Damaged and Newer share one that carries the reason
    // readSaveFile wrote into problem.
    switch (readSaveFile(path, record, problem)) {
    case SaveFileState::Missing:
        std::fprintf(stderr, "hollowmere-tool: %s: no such save file\n", path.c_str());
        return 1;
    case SaveFileState::Damaged:
    case SaveFileState::Newer:
        std::fprintf(stderr, "hollowmere-tool: %s: the saved game cannot be read: %s\n", path.c_str(), problem.c_str());
        return 1;
    case SaveFileState::Read:
        break;
    }
    // Reached only after a Read result.
    printRecord(record);
    return 0;
}

// Built during static initialisation, so "save" is in toolCommands() before main searches it.
const ToolCommandRegistration registration{
    {"save", "show FILE   print a save file as the game reads it; exit 1 when it cannot be read", runSave}};

}  // namespace
