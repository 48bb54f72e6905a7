#include "autoplay/puzzle_solvers.h"

#include <array>
#include <functional>
#include <map>

#include "minigames/minigame_beach.h"
#include "minigames/minigame_codex.h"
#include "minigames/minigame_front_door.h"
#include "minigames/minigame_fusebox.h"
#include "minigames/minigame_gate.h"
#include "minigames/minigame_kitchen.h"
#include "minigames/minigame_lab.h"
#include "minigames/minigame_match.h"
#include "minigames/minigame_office_shelfs.h"
#include "minigames/minigame_puzzle.h"
#include "minigames/minigame_seasons.h"
#include "minigames/minigame_seif.h"
#include "minigames/minigame_towers.h"
#include "core/game_wide.h"
#include "progress/game_logic.h"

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

template <class Rect>
PuzzlePress middleOf(const Rect& r) {
    return {r.posX + r.width / 2, r.posY + r.height / 2};
}

// Safe: each coin from the table into the pocket of its number.
std::optional<PuzzlePress> safe(const TMiniGame& game) {
    const auto& safe = static_cast<const TMiniGameSeif&>(game);
    if (safe.coinSelected >= 0) return middleOf(safe.slot[static_cast<size_t>(safe.coinSelected)]);
    for (size_t i = 0; i < safe.coinPlaced.size(); ++i)
        if (safe.coinPlaced[i] != 1) return middleOf(safe.slotDown[i]);
    return std::nullopt;
}

// Laboratory: the recipe and the three chemicals brought; then blue and yellow,
// red and blue, red and yellow mixed; then green, magenta, orange poured; then
// the acid taken.
std::optional<PuzzlePress> laboratory(const TMiniGame& game) {
    const auto& lab = static_cast<const TMiniGameLab&>(game);
    constexpr int red = 0, blue = 1, yellow = 2, green = 3, magenta = 4, orange = 5;
    const PuzzlePress jar{625, 340};
    if (lab.isPlayable == 0) {
        for (int object : {TMiniGameLab::acidRecipe, TMiniGameLab::chemicalRed, TMiniGameLab::chemicalBlue,
                           TMiniGameLab::chemicalYellow})
            if (gameLogic->InvetoryObject[static_cast<size_t>(object)].taken == 1) return PuzzlePress{jar.x, jar.y, object};
        return std::nullopt;
    }
    if (gameLogic->labChemicalAcidFacut == 1) return PuzzlePress{726, 333};
    if (lab.isMakingReaction == 1) return std::nullopt;
    int pour = -1;
    if (lab.cele3Facute == 0) {
        std::array<int, 2> pair{blue, yellow};
        if (lab.pahar[green].isFill == 1) pair = lab.pahar[magenta].isFill == 1 ? std::array<int, 2>{red, yellow}
                                                                               : std::array<int, 2>{red, blue};
        pour = lab.statusBorcan1 == "null" ? pair[0] : pair[1];
    } else {
        pour = lab.statusBorcan3 == TMiniGameLab::waitingForGreen     ? green
               : lab.statusBorcan3 == TMiniGameLab::waitingForMagenta ? magenta
                                                                      : orange;
    }
    if (lab.paharSelectat == pour) return jar;
    return middleOf(lab.pahar[static_cast<size_t>(pour)]);
}

// Fusebox: the buttons in the order the help picture gives.
std::optional<PuzzlePress> fusebox(const TMiniGame& game) {
    const auto& box = static_cast<const TMiniGameFusebox&>(game);
    const int button = TMiniGameFusebox::order[static_cast<size_t>(box.buttonsStatus)];
    return PuzzlePress{547 + 24 * button + 12, 480};
}

// Sea horse lock: every ring turned until its mark stands at the top, as the
// others do.
std::optional<PuzzlePress> beach(const TMiniGame& game) {
    const auto& lock = static_cast<const TMiniGameBeach&>(game);
    for (int i = 0; i < TMiniGameBeach::numberOfRings; ++i)
        if (lock.ringAngle[static_cast<size_t>(i)] != 0)
            return PuzzlePress{TMiniGameBeach::centreX, TMiniGameBeach::centreY - (23 + 45 * i)};
    return std::nullopt;
}

// Towers: the stack moved ring by ring to the third peg. The largest ring not
// there yet must go there, which first needs every smaller ring on the other peg.
int pegOf(const TMiniGameTowers& towers, int ring) {
    for (int p = 0; p < TMiniGameTowers::numberOfTowers; ++p)
        for (int slot : towers.tower[static_cast<size_t>(p)].slot)
            if (slot == ring) return p;
    return -1;
}

// The next move (from, to) that brings rings `ring` and smaller onto peg `target`.
bool nextTowerMove(const TMiniGameTowers& towers, int ring, int target, int& from, int& to) {
    for (; ring < TMiniGameTowers::numberOfRings; ++ring) {
        const int at = pegOf(towers, ring);
        if (at == target) continue;
        const int other = 3 - at - target;
        if (nextTowerMove(towers, ring + 1, other, from, to)) return true;
        from = at;
        to = target;
        return true;
    }
    return false;
}

PuzzlePress pegPress(int peg) {
    for (int x = 0; x < 1280; x += 4)
        if (TMiniGameTowers::towerAt(x - screenOffsetX, 480) == peg) return {x + 30, 480};
    return {0, 0};
}

std::optional<PuzzlePress> towers(const TMiniGame& game) {
    const auto& towers = static_cast<const TMiniGameTowers&>(game);
    static int carriedTo = -1;  // where the ring in hand is being carried
    if (towers.pieceInHand != -1) return pegPress(carriedTo < 0 ? 0 : carriedTo);
    int from = -1, to = -1;
    if (!nextTowerMove(towers, 0, 2, from, to)) return std::nullopt;
    carriedTo = to;
    return pegPress(from);
}

// Strip puzzle: each strip swapped into its row of its column, the tassel
// pulled, the ring taken once the doors stand open.
std::optional<PuzzlePress> strips(const TMiniGame& game) {
    const auto& board = static_cast<const TMiniGamePuzzle&>(game);
    constexpr std::array<int, 2> columnLeft{420, 797};
    auto cell = [&](int column, int row) { return PuzzlePress{columnLeft[static_cast<size_t>(column)] + 29, 153 + 50 * row + 25}; };
    if (board.isDone == 1) return PuzzlePress{632, 352};
    if (board.isAnimationPlayed != 0) return std::nullopt;
    for (int piece = 0; piece < TMiniGamePuzzle::numberOfPieces; ++piece) {
        const TPuzzlePiece& at = board.puzzlePiece[static_cast<size_t>(piece)];
        const int column = TMiniGamePuzzle::homeColumn(piece), row = piece % TMiniGamePuzzle::rows;
        if (at.posX == column && at.posY == row) continue;
        if (board.pieceInHand == piece) return cell(column, row);
        if (board.pieceInHand != -1) {
            const TPuzzlePiece& held = board.puzzlePiece[static_cast<size_t>(board.pieceInHand)];
            return cell(held.posX, held.posY);  // put it back where it lies
        }
        return cell(at.posX, at.posY);
    }
    if (board.pieceInHand != -1) {
        const TPuzzlePiece& held = board.puzzlePiece[static_cast<size_t>(board.pieceInHand)];
        return cell(held.posX, held.posY);
    }
    return PuzzlePress{932, 363};  // the tassel
}

// Rune square: each rune carried to its season's side (three runes a side, in
// rune order: spring, summer, autumn, winter).
std::optional<PuzzlePress> seasons(const TMiniGame& game) {
    const auto& square = static_cast<const TMiniGameSeasons&>(game);
    auto middle = [&](int s) {
        const TSlot& place = square.slot[static_cast<size_t>(s)];
        return PuzzlePress{place.posX + square.slotWidth / 2, place.posY + square.slotHeight / 2};
    };
    auto lyingOn = [&](int s) {
        for (int r = 0; r < TMiniGameSeasons::numberOfRunes; ++r)
            if (r != square.runeUp && square.rune[static_cast<size_t>(r)] == s) return r;
        return -1;
    };
    if (square.runeUp != -1) {
        const int side = square.runeUp / 3;
        int wrong = -1;
        for (int s = 0; s < TMiniGameSeasons::numberOfSlots; ++s) {
            if (TMiniGameSeasons::sideOfSlot(s) != side || s == square.rune[static_cast<size_t>(square.runeUp)]) continue;
            const int there = lyingOn(s);
            if (there == -1) return middle(s);
            if (there / 3 != side && wrong == -1) wrong = s;
        }
        if (wrong != -1) return middle(wrong);
        return middle(square.rune[static_cast<size_t>(square.runeUp)]);
    }
    for (int r = 0; r < TMiniGameSeasons::numberOfRunes; ++r)
        if (TMiniGameSeasons::sideOfSlot(square.rune[static_cast<size_t>(r)]) != r / 3)
            return middle(square.rune[static_cast<size_t>(r)]);
    return std::nullopt;
}

// Rune tiles: a player with a perfect memory turns equal faces two by two.
std::optional<PuzzlePress> matching(const TMiniGame& game) {
    const auto& tiles = static_cast<const TMiniGameMatch2&>(game);
    if (tiles.timePause == 1) return std::nullopt;
    auto middle = [&](int s) {
        const TSlot& place = tiles.slot[static_cast<size_t>(s)];
        return PuzzlePress{place.posX + tiles.slotWidth / 2, place.posY + tiles.slotHeight / 2};
    };
    const int first = tiles.runeSelected1;
    for (int s = 0; s < TMiniGameMatch2::numberOfSlots; ++s) {
        const int face = tiles.rune[static_cast<size_t>(s)];
        if (face == -1) continue;
        if (first == -1) {
            for (int t = s + 1; t < TMiniGameMatch2::numberOfSlots; ++t)
                if (tiles.rune[static_cast<size_t>(t)] == face) return middle(s);
        } else if (s != first && face == tiles.rune[static_cast<size_t>(first)]) {
            return middle(s);
        }
    }
    return std::nullopt;
}

const std::map<int, Solver>& solvers() {
    static const std::map<int, Solver> table{
        {0, frontDoor}, {1, officeShelves}, {2, gate}, {3, kitchen}, {5, fusebox}, {6, beach}, {7, codex}, {8, towers}, {9, strips}, {10, seasons}, {11, matching}, {12, safe},
        {13, laboratory},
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
