#include "autoplay/puzzle_solvers.h"

#include <array>
#include <functional>
#include <map>

#include "minigames/minigame_codex.h"
#include "minigames/minigame_front_door.h"
#include "minigames/minigame_gate.h"
#include "minigames/minigame_kitchen.h"
#include "minigames/minigame_office_shelfs.h"

namespace {

using Solver = std::function<std::optional<PuzzlePress>(const TMiniGame&)>;

// Front door: a leg flips itself and two linked legs; every leg must stand up.
// Of the 64 sets of legs to press once, take the one that stands them all up.
std::optional<PuzzlePress> frontDoor(const TMiniGame& game) {
    const auto& door = static_cast<const TMiniGameFrontDoor&>(game);
    constexpr std::array<std::array<int, 2>, 6> linked{{{3, 5}, {3, 4}, {0, 1}, {1, 2}, {0, 5}, {2, 1}}};
    for (int set = 1; set < 64; ++set) {
        std::array<int, 6> position{};
        for (int i = 0; i < 6; ++i) position[static_cast<size_t>(i)] = door.leg[static_cast<size_t>(i)].position;
        for (int i = 0; i < 6; ++i) {
            if (!(set & (1 << i))) continue;
            position[static_cast<size_t>(i)] = -position[static_cast<size_t>(i)];
            for (int other : linked[static_cast<size_t>(i)]) position[static_cast<size_t>(other)] = -position[static_cast<size_t>(other)];
        }
        bool allUp = true;
        for (int p : position) allUp = allUp && p == 1;
        if (!allUp) continue;
        for (int i = 0; i < 6; ++i) {
            if (!(set & (1 << i))) continue;
            const TPicior& leg = door.leg[static_cast<size_t>(i)];
            return PuzzlePress{leg.rectX + leg.rectWidth / 2, leg.rectY + leg.rectHeight / 2};
        }
    }
    return std::nullopt;
}

// Office shelves: books 0..6 in order on the top shelf, 7..13 on the bottom one,
// sorted by swapping: the first place holding the wrong book takes the right one.
std::optional<PuzzlePress> officeShelves(const TMiniGame& game) {
    const auto& shelves = static_cast<const TMiniGameOfficeShelfs&>(game);
    auto pressOn = [](const TBook& at) { return PuzzlePress{386 + at.posX * 67 + 33, at.posY == 0 ? 270 : 500}; };
    for (int goal = 0; goal < TMiniGameOfficeShelfs::numberOfBooks; ++goal) {
        const TBook& wanted = shelves.book[static_cast<size_t>(goal)];
        const TBook place{goal % 7, goal / 7};
        if (wanted.posX == place.posX && wanted.posY == place.posY) continue;
        if (shelves.bookUp == goal) return pressOn(place);  // swap into its place
        if (shelves.bookUp != -1) return pressOn(shelves.book[static_cast<size_t>(shelves.bookUp)]);  // put down
        return pressOn(wanted);
    }
    return std::nullopt;
}

// Gate: three rings turned by presses on them; home is 0 for the outer and inner
// rings, 0 or 225 for the middle one.
std::optional<PuzzlePress> gate(const TMiniGame& game) {
    const auto& lock = static_cast<const TMiniGameGate&>(game);
    constexpr std::array<int, 3> pressDistance{200, 145, 85};
    for (size_t i = 0; i < 3; ++i) {
        const int angle = lock.ringAngle[i];
        const bool home = angle == 0 || (i == 1 && angle == 225);
        if (!home) return PuzzlePress{TMiniGameGate::centreX, TMiniGameGate::centreY - pressDistance[i]};
    }
    return std::nullopt;
}

// Kitchen: six segments, each pressed round its three states to state 0.
std::optional<PuzzlePress> kitchen(const TMiniGame& game) {
    const auto& mechanism = static_cast<const TMiniGameKitchen&>(game);
    constexpr std::array<std::array<int, 2>, 6> squares{{{580, 54}, {750, 154}, {750, 350}, {580, 449}, {412, 350}, {412, 154}}};
    for (size_t i = 0; i < squares.size(); ++i)
        if (mechanism.ringPosition[i] != 0) return PuzzlePress{squares[i][0] + 60, squares[i][1] + 60};
    return std::nullopt;
}

// Codex: for each line of the paper not read yet, the card of its sign, then the
// ruler to its row and the card along it to its column.
std::optional<PuzzlePress> codex(const TMiniGame& game) {
    const auto& codex = static_cast<const TMiniGameCodex&>(game);
    constexpr std::array<PuzzlePress, 3> cards{{{955, 221}, {937, 383}, {1086, 351}}};
    for (int k = 0; k < TMiniGameCodex::numberOfPhrases; ++k) {
        if (codex.phraseDone[static_cast<size_t>(k)] == 1) continue;
        const TMiniGameCodex::Place& place = TMiniGameCodex::places[static_cast<size_t>(k)];
        if (codex.cardId != place.card) return cards[static_cast<size_t>(place.card - 1)];
        if (codex.verticalButon != place.row) return PuzzlePress{780, 135 + static_cast<int>(place.row * 13.6 + 6.8)};
        return PuzzlePress{454 + static_cast<int>(place.column * 14.4 + 7.2), 580};
    }
    return std::nullopt;
}

const std::map<int, Solver>& solvers() {
    static const std::map<int, Solver> table{
        {0, frontDoor}, {1, officeShelves}, {2, gate}, {3, kitchen}, {7, codex},
    };
    return table;
}

}  // namespace

bool canSolvePuzzle(int number) { return solvers().count(number) > 0; }

std::optional<PuzzlePress> nextPuzzlePress(int number, const TMiniGame& puzzle) {
    const auto found = solvers().find(number);
    if (found == solvers().end()) return std::nullopt;
    return found->second(puzzle);
}
