#pragma once
// Each persisted progress type lists its fields once, in declaration order, as
// (name, pointer to member). The save writer and reader walk these lists, so the
// order here is the order in the save file.

#include <string>
#include <variant>
#include <vector>

class TLogicScene;
class TLogicObjects;
class TInventoryObject;
class TLogicJournalPage;
class TLogicObjective;
class TLogicHotspot;
class THintSystem;

// Every kind of field a progress record holds. A generic visitor tells them
// apart by the member's type: int, string, int array, string array, or an array
// of one of the record types (each of which has its own field list).
template <class T>
using FieldMember = std::variant<int T::*,
                                 std::string T::*,
                                 std::vector<int> T::*,
                                 std::vector<std::string> T::*,
                                 std::vector<TLogicScene> T::*,
                                 std::vector<TLogicObjects> T::*,
                                 std::vector<TInventoryObject> T::*,
                                 std::vector<TLogicJournalPage> T::*,
                                 std::vector<TLogicObjective> T::*,
                                 std::vector<TLogicHotspot> T::*,
                                 std::vector<THintSystem> T::*>;

template <class T>
struct Field {
    const char* name;
    FieldMember<T> member;
};

template <class T>
using FieldList = std::vector<Field<T>>;
