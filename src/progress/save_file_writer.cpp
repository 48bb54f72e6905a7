// Writing the progress record as a save document, walking each type's field list.

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <type_traits>

#include "progress/save_file.h"

namespace {

// libxml2 takes text as xmlChar, which is unsigned char. These overloads only reinterpret the
// bytes, so a pointer from the string overload is good only while that string lives.
const xmlChar* x(const char* text) { return reinterpret_cast<const xmlChar*>(text); }
const xmlChar* x(const std::string& text) { return x(text.c_str()); }

struct Writer {
    // Counts the objects written so far. Each object's "ref" is this count in base 36, so the root
    // gets "000001" and the next object "000002".
    unsigned long written = 0;

    template <class T>
    void writeObject(xmlNodePtr parent, const T& object) {
        // Each object becomes an element named after its type, with one "field" child per entry of
        // T::fields(), in that order.
        xmlNodePtr element = xmlNewChild(parent, nullptr, x(T::typeName), nullptr);
        // The records are held by value, so every object is distinct and no
        // reference to an earlier one ever needs writing.
        xmlNewProp(element, x("ref"), x(saveIdentifier(++written)));
        for (const Field<T>& field : T::fields()) {
            xmlNodePtr node = xmlNewChild(element, nullptr, x("field"), nullptr);
            xmlNewProp(node, x("name"), x(field.name));
            // field.member is a variant of member pointers. std::visit calls the writeValue
            // overload that matches the member's type, and the value is written before the "type"
            // attribute is added.
            std::visit([&](auto member) { writeValue(node, object.*member); }, field.member);
            xmlNewProp(node, x("type"), x(fieldTypeTag(field)));
        }
    }

    void writeValue(xmlNodePtr node, int value) { xmlNodeAddContent(node, x(std::to_string(value))); }

    void writeValue(xmlNodePtr node, const std::string& value) {
        // An empty string adds no text, so the field element stays empty.
        if (!value.empty()) xmlNodeAddContent(node, x(value));
    }

    // The integers are joined with single spaces, so {3, -1, 7} becomes "3 -1 7"; an empty vector
    // leaves the node empty.
    void writeValue(xmlNodePtr node, const std::vector<int>& values) {
        std::string text;
        for (size_t i = 0; i < values.size(); ++i) {
            if (i > 0) text += ' ';
            text += std::to_string(values[i]);
        }
        if (!text.empty()) xmlNodeAddContent(node, x(text));
    }

    // Each string gets its own "val" child, so strings that contain spaces stay apart, unlike the
    // integers.
    void writeValue(xmlNodePtr node, const std::vector<std::string>& values) {
        for (const std::string& value : values) {
            xmlNodePtr val = xmlNewChild(node, nullptr, x("val"), nullptr);
            if (!value.empty()) xmlNodeAddContent(val, x(value));
        }
    }

    template <class T>
    void writeValue(xmlNodePtr node, const std::vector<T>& objects) {
        // Each nested object gets a "val" child with its own element inside. It takes the next ref
        // number from the counter shared across the whole document.
        for (const T& object : objects) writeObject(xmlNewChild(node, nullptr, x("val"), nullptr), object);
    }
};

}  // namespace

// Writes six base-36 digits, most significant first, padded with '0'. For example, 37 gives
// "000011" (1·36 + 1). From 36^6 on, only the low six digits are kept.
std::string saveIdentifier(unsigned long n) {
    static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string id(6, '0');
    for (int i = 5; i >= 0 && n > 0; --i, n /= 36) id[static_cast<size_t>(i)] = digits[n % 36];
    return id;
}

void prepareSaveWriting() { xmlInitParser(); }

std::string writeSaveDocument(const TGameLogic& record) {
    // The unique_ptr frees the document on every path. Once the root is set, the root and all its
    // children belong to the document.
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(xmlNewDoc(x("1.0")), &xmlFreeDoc);
    xmlNodePtr root = xmlNewNode(nullptr, x("bmo"));
    xmlNewProp(root, x("ver"), x(std::to_string(currentSaveVersion)));
    xmlDocSetRootElement(doc.get(), root);
    Writer().writeObject(root, record);

    xmlChar* text = nullptr;
    int size = 0;
    // Format 0 writes no indentation. libxml allocates the text, which is copied into `result` and
    // then released with xmlFree.
    xmlDocDumpFormatMemory(doc.get(), &text, &size, 0);
    std::string result(reinterpret_cast<const char*>(text), static_cast<size_t>(size));
    xmlFree(text);
    return result;
}
