// Reading a save document back into a progress record, walking the same field
// lists the writer uses. Anything the record cannot hold is an error, never a
// guess: the caller keeps the file aside and tells the player.

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <any>
#include <charconv>
#include <map>
#include <memory>

#include "progress/save_file.h"

namespace {

// Returns an empty string both when the attribute is missing and when it is empty; callers that
// must tell these apart pass `present`. The value libxml allocates is copied first, then released
// with xmlFree.
std::string attribute(xmlNodePtr node, const char* name, bool* present = nullptr) {
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (present) *present = value != nullptr;
    if (!value) return "";
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

std::string nameOf(xmlNodePtr node) { return reinterpret_cast<const char*>(node->name); }

// The element's own text, not that of its children.
std::string textOf(xmlNodePtr node) {
    // Only text and CDATA children are joined, so comments and the text inside child elements are
    // left out: <field>1<x>9</x>2</field> yields "12".
    std::string text;
    for (xmlNodePtr child = node->children; child; child = child->next)
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE)
            text += reinterpret_cast<const char*>(child->content);
    return text;
}

// Text, comment and other non-element nodes are dropped, so the indentation between elements never
// reaches the reader.
std::vector<xmlNodePtr> elementChildren(xmlNodePtr node) {
    std::vector<xmlNodePtr> children;
    for (xmlNodePtr child = node->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE) children.push_back(child);
    return children;
}

// The whole text must be a decimal int, because from_chars stops at the first other character. "7
// ", "+7", "" and a value outside int's range all fail, while "-7" is accepted.
int parseInt(const std::string& text, const std::string& where) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end)
        throw SaveFileError(where + " holds \"" + text + "\", which is not a whole number in range");
    return value;
}

// version decides how number arrays are read. objects keeps a copy of every object read with a
// ref, so a later `val ref` can be filled from it.
struct Reader {
    int version = 0;
    std::map<std::string, std::any> objects;  // identifier -> the object read under it

    // Fills `object`, which the caller has made (in its table, so that it is
    // read in place).
    template <class T>
    void readObject(xmlNodePtr element, T& object) {
        if (nameOf(element) != T::typeName)
            throw SaveFileError("expected a " + std::string(T::typeName) + " object, found <" + nameOf(element) + ">");
        for (xmlNodePtr node : elementChildren(element)) {
            if (nameOf(node) != "field")
                throw SaveFileError(std::string(T::typeName) + " holds an unexpected <" + nameOf(node) + ">");
            const std::string name = attribute(node, "name");
            // Fields are found by name, so their order in the file does not matter. A field given
            // twice is read twice and the last value is kept, and a field the file omits keeps the
            // value the object already had.
            const Field<T>* field = findField<T>(name);
            if (!field) throw SaveFileError(std::string(T::typeName) + " has no field '" + name + "'");
            const std::string where = std::string(T::typeName) + "." + name;
            const std::string tag = attribute(node, "type");
            if (tag != fieldTypeTag(*field))
                throw SaveFileError(where + " has the type \"" + tag + "\" instead of \"" + fieldTypeTag(*field) + "\"");
            // field->member holds a pointer to one member; visiting it calls the readValue
            // overload that matches that member's type.
            std::visit([&](auto member) { readValue(node, object.*member, where); }, field->member);
        }
        bool hasRef = false;
        const std::string ref = attribute(element, "ref", &hasRef);
        // The object is stored only after every field is read, and as a copy, so a later reference
        // receives the complete object but not the same one.
        if (hasRef) objects[ref] = object;
    }

    template <class T>
    static const Field<T>* findField(const std::string& name) {
        for (const Field<T>& field : T::fields())
            if (name == field.name) return &field;
        return nullptr;
    }

    void readValue(xmlNodePtr node, int& value, const std::string& where) { value = parseInt(textOf(node), where); }

    void readValue(xmlNodePtr node, std::string& value, const std::string&) { value = textOf(node); }

    void readValue(xmlNodePtr node, std::vector<int>& values, const std::string& where) {
        values.clear();
        if (version == 0) {
            // The oldest files write every array, numbers too, as one `val` each.
            for (xmlNodePtr val : valChildren(node, where)) values.push_back(parseInt(textOf(val), where));
            return;
        }
        if (!elementChildren(node).empty()) throw SaveFileError(where + " holds elements instead of numbers");
        const std::string text = textOf(node);
        if (text.empty()) return;
        // Splits on single spaces: "3 0 7" gives {3, 0, 7}. A doubled, leading or trailing space
        // makes an empty piece, which parseInt rejects.
        size_t start = 0;
        while (true) {
            const size_t space = text.find(' ', start);
            values.push_back(parseInt(text.substr(start, space - start), where));
            if (space == std::string::npos) break;
            start = space + 1;
        }
    }

    void readValue(xmlNodePtr node, std::vector<std::string>& values, const std::string& where) {
        values.clear();
        for (xmlNodePtr val : valChildren(node, where)) values.push_back(textOf(val));
    }

    template <class T>
    void readValue(xmlNodePtr node, std::vector<T>& values, const std::string& where) {
        values.clear();
        for (xmlNodePtr val : valChildren(node, where)) {
            bool hasRef = false;
            const std::string ref = attribute(val, "ref", &hasRef);
            // A val with a ref is filled from the earlier object of that identifier instead of
            // from its own content.
            if (hasRef) {
                values.push_back(lookUp<T>(ref));
                continue;
            }
            const std::vector<xmlNodePtr> children = elementChildren(val);
            // The game has no use for an empty row; the tables hold every row.
            if (children.empty()) throw SaveFileError(where + " has an empty element");
            // The row is constructed in the vector first and then read in place. Only the val's
            // first child element is read.
            readObject(children.front(), values.emplace_back());
        }
    }

    static std::vector<xmlNodePtr> valChildren(xmlNodePtr node, const std::string& where) {
        std::vector<xmlNodePtr> vals = elementChildren(node);
        for (xmlNodePtr val : vals)
            if (nameOf(val) != "val") throw SaveFileError(where + " holds an unexpected <" + nameOf(val) + ">");
        return vals;
    }

    template <class T>
    T lookUp(const std::string& ref) {
        const auto found = objects.find(ref);
        if (found == objects.end()) throw SaveFileError("Reference not mapped yet : " + ref);
        if (const T* object = std::any_cast<T>(&found->second)) return *object;
        throw SaveFileError("Reference " + ref + " is not a " + T::typeName);
    }
};

}  // namespace

TGameLogic readSaveDocument(const std::string& text) {
    // A real record is a few hundred kilobytes; anything far larger is not one.
    constexpr size_t largestSave = 64u << 20;
    // The cap of 64 MiB also keeps the size within the int that xmlReadMemory takes.
    if (text.size() > largestSave) throw SaveFileError("the file is far too large for a saved game");
    // No network, no entity expansion: the file is the player's, not trusted.
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
        xmlReadMemory(text.data(), static_cast<int>(text.size()), "save.bmo", nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        &xmlFreeDoc);
    if (!doc) throw SaveFileError("the file is not well-formed XML");
    xmlNodePtr root = xmlDocGetRootElement(doc.get());
    if (!root || nameOf(root) != "bmo") throw SaveFileError("the file is not a saved game (no <bmo> root)");

    Reader reader;
    bool hasVersion = false;
    const std::string version = attribute(root, "ver", &hasVersion);
    // A root without ver is read as format 0, the oldest one; a ver that is not an int throws
    // through parseInt.
    reader.version = hasVersion ? parseInt(version, "bmo.ver") : 0;
    if (reader.version > currentSaveVersion)
        throw SaveFileFromNewerGame("it was saved by a newer version of the game (format " +
                                    std::to_string(reader.version) + ")");

    const std::vector<xmlNodePtr> children = elementChildren(root);
    if (children.empty()) throw SaveFileError("the file holds no progress record");
    // Only the root's first element is read as the record; any further elements are not looked at.
    if (nameOf(children.front()) != TGameLogic::typeName)
        throw SaveFileError("the file holds a " + nameOf(children.front()) + ", not a progress record");
    TGameLogic record;
    reader.readObject(children.front(), record);
    return record;
}
