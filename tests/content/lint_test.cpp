// The content lint on the generated data pack: clean as built, and every kind of
// damage a content author can cause reported as one line naming the file.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/temp_folder.h"
#include "support/tool_run.h"

namespace {

// The folder is wrapped in single quotes so a path with spaces reaches the tool as one argument.
ToolRun lint(const std::string& folder) { return runTool("lint '" + folder + "'", false); }

// Removes every entry of a kind after the first `keep` ones.
std::string keepFirstEntries(std::string xml, const std::string& kind, int keep) {
    const std::string open = "<" + kind + ">", close = "</" + kind + ">";
    size_t at = 0;
    // Moving past each found tag makes the next search start after it; with fewer than `keep`
    // entries `at` becomes npos and the loop below finds nothing.
    for (int i = 0; i < keep && (at = xml.find(open, at)) != std::string::npos; ++i) at += open.size();
    while ((at = xml.find(open, at)) != std::string::npos) {
        const size_t end = xml.find(close, at);
        // An opening tag without a closing one ends the loop and leaves the rest of the text as it
        // was.
        if (end == std::string::npos) break;
        xml.erase(at, end + close.size() - at);
    }
    return xml;
}

// Only the first match is replaced, and text without a match comes back unchanged, so an edit
// whose anchor is missing damages nothing.
std::string replaceFirst(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(ContentLint, GeneratedPackIsClean) {
    // The pack as built must give no output at all and exit status 0.
    const ToolRun run = lint(HM_DATA_DIR);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.status, 0);
}

TEST(ContentLint, ReportsEachKindOfDamage) {
    TempFolder pack;
    std::filesystem::copy(HM_DATA_DIR, pack.path(), std::filesystem::copy_options::recursive);
    // Reads the file from the copy, passes it through `change` and writes the result back in
    // place.
    auto edit = [&](const std::string& file, auto change) { pack.write(file, change(pack.read(file))); };

    edit("levels/level7.xml", [](std::string x) { return replaceFirst(x, "<Id>7</Id>", "<Id>8</Id>"); });
    // Cutting the file in half leaves unclosed elements, so it no longer parses.
    edit("levels/level9.xml", [](std::string x) { return x.substr(0, x.size() / 2); });
    // level45 keeps 5 hidden objects, below the 12 a search needs; level44 keeps 20, though a pass
    // names object 36.
    edit("levels/level45.xml", [](std::string x) { return keepFirstEntries(x, "HiddenObject", 5); });
    edit("levels/level44.xml", [](std::string x) { return keepFirstEntries(x, "HiddenObject", 20); });
    edit("levels/level3.xml", [](std::string x) {
        return replaceFirst(x, "</SceneInfo>",
                            "</SceneInfo><SceneAnimation><AnimID>99</AnimID><Frames>2</Frames></SceneAnimation>");
    });
    // Adds two hotspots and a quest object whose targets, logic id and inventory id are out of
    // range, and a picture the archive lacks.
    edit("levels/level12.xml", [](std::string x) {
        return replaceFirst(x, "</SceneInfo>",
                            "</SceneInfo>"
                            "<Hotspot><Width>5</Width><Height>5</Height><Type>2</Type><MoveTo>90</MoveTo><LogicID>95</LogicID></Hotspot>"
                            "<Hotspot><Width>5</Width><Height>5</Height><Type>3</Type><MoveToMinigame>4</MoveToMinigame></Hotspot>"
                            "<QuestObject><ID>3</ID><InvetoryID>120</InvetoryID><FileName>nothing_here.png</FileName></QuestObject>");
    });
    // Deletes a member from the archive in place, replaces a sound with text and removes another
    // sound file.
    ASSERT_TRUE(pack.run("zip -q -d graphics.zip graphics/gui/inventory/chiesel.png"));
    pack.write("sounds/click1.wav", "not a sound");
    std::filesystem::remove(pack.path() / "sounds/gears.ogg");

    const ToolRun run = lint(pack.path().string());
    EXPECT_EQ(run.status, 1);
    // Each line is matched as a substring, so a fragment such as ": quest object 3 is placed again
    // (first in " passes whatever file it names.
    const char* expected[] = {
        "levels/level7.xml: \"Id\" is 8, expected 7",
        "levels/level9.xml: does not parse: line ",
        "levels/level45.xml: lists 5 hidden objects, a search needs at least 12",
        "levels/level44.xml: pass 1 must list hidden object 36, but the scene has only 20",
        "levels/level3.xml: \"SceneAnimation\" names strip slot 99, which this scene does not fill",
        "levels/level12.xml: hotspot 0 leads to scene 90, not 0..85",
        "levels/level12.xml: hotspot 0 has \"LogicID\" 95, not 0..89 or null",
        "levels/level12.xml: hotspot 1 leads to minigame 4, not 0..13 (there is no 4)",
        "levels/level12.xml: quest object 0 (\"\") has \"InvetoryID\" 120, not 0..95 or null",
        "levels/level12.xml: graphics/items/all/nothing_here.png is missing from the archive or does not decode",
        ": quest object 3 is placed again (first in ",
        "graphics.zip: graphics/gui/inventory/chiesel.png is missing from the archive or does not decode",
        "sounds/click1.wav: does not decode as WAV",
        "sounds/gears.ogg: missing",
    };
    // On failure the whole output is printed beside the missing line.
    for (const char* line : expected) EXPECT_NE(run.out.find(line), std::string::npos) << line << "\nin:\n" << run.out;
}

}  // namespace
