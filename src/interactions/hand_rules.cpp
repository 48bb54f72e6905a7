// Clicks with an empty hand that operate something in place, tested in this
// order before the quest objects are picked up; and what taking particular quest
// objects does besides putting them into the bar.
#include "interactions/rule_types.h"

namespace interactions {

namespace {

using S = TGameSounds;

// Shared by rows "3" and "3a": one press turns flag 27 from 1 to 2 or back again. Both rows end
// with a Stop, so once "3" has set the flag to 2, row "3a", which now matches, cannot set it back
// to 1 in the same press.
const Area chestKnob = area(547, 725, 79, 253);
// The four dials are flags 23 to 26, and the chest opens only when they read 3, 5, 7 and 9.
// turnDial counts each dial from 0 to 9 and then wraps, so dial 23 needs three presses from 0 to
// reach 3.
const Conditions chestCode = {flag(23, 3), flag(24, 5), flag(25, 7), flag(26, 9)};

// Rows are tried in the order listed, and each only in its own scene. A row without a Stop lets
// the later rows run, and after the last row takeQuestObject gets the press. For example, "3b"
// turns dial 23 and the press then falls through to the pickup test.
std::vector<HandRule> buildHand() {
    return {
        {"1", 1, area(350, 396, 380, 466), {sceneClosed(22), flag(18, 1)},
         {setFlag(11, 1), openScene(22), hint(11), sound(&S::soundOpenFusebox), flush()}},
        {"2", 23, area(427, 587, 152, 375), {flag(15, 0), flag(18, 1)},
         {sound(&S::soundOpenFusebox), setFlag(15, 1), stop()}},
        // The chest on the balcony: the knob locks and unlocks the four dials.
        {"3", 28, chestKnob, {flag(27, 1)},
         {setFlag(27, 2), flush(),
          when(chestCode, {closeScene(28), sound(&S::soundOpenChest), box(12), hint(22), back(), stop()},
               {message(N_("Wrong code I guess.")), stop()})}},
        {"3a", 28, chestKnob, {flag(27, 2)}, {setFlag(27, 1), flush(), stop()}},
        {"3b", 28, area(402, 506, 281, 423), {flag(27, 1)}, {turnDial(23), sound(&S::soundClickDigit), flush()}},
        {"3c", 28, area(528, 638, 281, 423), {flag(27, 1)}, {turnDial(24), sound(&S::soundClickDigit), flush()}},
        {"3d", 28, area(660, 770, 281, 423), {flag(27, 1)}, {turnDial(25), sound(&S::soundClickDigit), flush()}},
        {"3e", 28, area(793, 898, 281, 423), {flag(27, 1)}, {turnDial(26), sound(&S::soundClickDigit), flush()}},
        {"3f", 28, anywhereInTheScene(), {flag(27, 2)}, {message(N_("Cannot change them now. I must turn the knob."))}},
        {"3g", 28, anywhereInTheScene(), {flag(27, 0)}, {message(N_("Something is missing here."))}},
        {"4", 10, area(345, 380, 132, 212), {flag(37, 0)}, {setFlag(37, 1), qo(26), hsOff(28), flush(), stop()}},
        {"5", 22, area(640, 725, 180, 360), {flag(12, 0)},
         {when({flag(14, 1)}, {setFlag(12, 1), sound(&S::soundGrab), objectHint(14), box(14)}), flush()}},
        {"6", 26, area(464, 494, 182, 216), {flag(17, 1)}, {setFlag(17, 2), hint(18), flush(), stop()}},
        {"6a", 26, area(487, 797, 472, 572), {flag(17, 2)},
         {setFlag(17, 3), qo(12), sound(&S::soundUseNewspaper), flush(), stop()}},
        {"7", 17, area(1008, 1164, 379, 545), {flag(56, 1), flag(59, 1)},
         {setFlag(56, 0), setFlag(60, 1), hsOff(18), hsOff(19), openScene(24), openScene(39), openScene(30), hint(40),
          stop()}},
        {"8", 30, area(640, 941, 354, 573), {flag(47, 0)}, {message(N_("I do not need to sail anywhere for now.")), stop()}},
        {"8a", 30, area(753, 941, 354, 573), {flag(47, 1), anyFlag(48, 51, 0)},
         {message(N_("I need to fix the engine in order to start it.")), stop()}},
        {"9", 54, anywhere(), {flag(47, 1), flag(93, 0)},
         {openScene(65), openScene(21), openScene(29), openScene(31), openScene(32), hint(96), setFlag(93, 1)}},
        {"10", 43, area(645, 844, 535, 603), {flag(68, 0)},
         {setFlag(68, 1), qo(49), hsOff(27), sound(&S::soundOpenTrapDoor), flush(), stop()}},
    };
}

// Looked up by quest object number; the first match wins. The before effects run while the object
// is still in the scene, so a Stop there keeps it: row 36 refuses while flag 43 is not 1. The
// after effects run once the object is in the bar and its hint step has been updated.
std::vector<PickupRule> buildPickup() {
    return {
        {0, {}, {journalPage(1)}},
        {9, {}, {journalPage(2), hint(15)}},
        {16, {}, {journalPage(4)}},
        {18, {}, {mazePiece(0, 67)}},
        {19, {}, {mazePiece(2, 73)}},
        {20, {}, {mazePiece(3, 70)}},
        {22, {}, {journalPage(5, {openScene(5), openScene(31), openScene(32), openMinigame(3), hint(51), objective(3, 4)})}},
        {23, {}, {mazePiece(1, 66)}},
        {29, {}, {mazePiece(5, 59)}},
        {30, {}, {mazePiece(6, 77)}},
        {32, {}, {mazePiece(7, 76)}},
        // The map piece in the bottle: out of reach while the cork is in.
        {36, {when({flagIsNot(43, 1)}, {message(N_("I cannot reach that. Must take the cork out!")), stop()},
                   {hint(84), mazePiece(8, 84)})},
         {}},
        {38, {objective(5, 6), dialogue(23)}, {}},
        {45, {qo(46)}, {}},
        {46, {hsOn(29), setFlag(63, 0)}, {}},
        {63, {}, {hint(139), openScene(44), openScene(72), journalPage(7)}},
        {65, {objective(14, 15)}, {}},
        {67, {objective(15, 16)}, {}},
        {71, {}, {journalPage(15)}},
        {72, {objective(17, 18), dialogueOverlay()}, {}},
        {73, {}, {hint(89), journalPages(8, 9)}},
        {74, {}, {journalPage(10)}},
        {75, {}, {journalPage(11)}},
        {76, {}, {journalPage(12)}},
        {77, {}, {journalPage(13)}},
        {78, {}, {journalPage(14)}},
    };
}

}  // namespace

const std::vector<HandRule>& handRules() {
    // Built on the first call and kept for the rest of the run, so the pointer that pickupRuleFor
    // returns into such a table stays valid. Later calls return the same vector.
    static const std::vector<HandRule> rules = buildHand();
    return rules;
}

const std::vector<PickupRule>& pickupRules() {
    // Built once, in the same way as handRules.
    static const std::vector<PickupRule> rules = buildPickup();
    return rules;
}

}  // namespace interactions
