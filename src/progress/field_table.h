#pragma once
// Each persisted progress type lists its fields once, in declaration order, as
// (name, pointer to member). The save writer and reader walk these lists, so the
// order here is the order in the save file.

#include <string>
#include <type_traits>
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

// The save file's type tag of a field's value type: "int", "string",
// "array:Int[]", "array:String[]", "array:TLogicScene[]" and so on.
template <class V>
std::string fieldTypeTag() {
    if constexpr (std::is_same_v<V, int>) {
        return "int";
    } else if constexpr (std::is_same_v<V, std::string>) {
        return "string";
    } else if constexpr (std::is_same_v<V, std::vector<int>>) {
        return "array:Int[]";
    } else if constexpr (std::is_same_v<V, std::vector<std::string>>) {
        return "array:String[]";
    } else {
        return std::string("array:") + V::value_type::typeName + "[]";
    }
}

// The type tag of one entry of a field list.
template <class T>
std::string fieldTypeTag(const Field<T>& field) {
    return std::visit(
        [](auto member) {
            return fieldTypeTag<std::remove_cvref_t<decltype(std::declval<T&>().*member)>>();
        },
        field.member);
}
