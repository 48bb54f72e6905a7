#include "scenes/scene_xml.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>

namespace scenexml {

namespace {

// A damaged file can make the parser talk at length; the first lines say enough.
constexpr std::size_t maxMessages = 5;

std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

void keep(std::vector<std::string>& messages, const std::string& line) {
    // libxml2 often says the same thing twice in a row.
    if (!messages.empty() && messages.back() == line) return;
    if (messages.size() < maxMessages) messages.push_back(line);
    else if (messages.size() == maxMessages) messages.push_back("(further messages left out)");
}

void structuredError(void* context, xmlErrorPtr error) {
    auto& messages = *static_cast<std::vector<std::string>*>(context);
    std::string text = trimmed(error && error->message ? error->message : "unknown parser error");
    // libxml2 names any entity expansion out of proportion to the file so.
    if (error && error->code == XML_ERR_ENTITY_LOOP)
        text = "entities expand far beyond the size of the file; refused (" + text + ")";
    if (error && error->line > 0) text = "line " + std::to_string(error->line) + ": " + text;
    keep(messages, text);
}

// The few messages libxml2 prints without going through the structured handler.
void genericError(void* context, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    const std::string line = trimmed(text);
    if (!line.empty()) keep(*static_cast<std::vector<std::string>*>(context), line);
}

// The messages of the parse under way.
std::vector<std::string>* currentMessages = nullptr;

// Scene files never need anything from outside themselves.
xmlParserInputPtr refuseExternalEntity(const char* url, const char*, xmlParserCtxtPtr) {
    if (currentMessages) keep(*currentMessages, std::string("external entity \"") + (url ? url : "") + "\" refused");
    return nullptr;
}

// What the references to the file's own entities may cost: libxml2 lets their
// copies grow to 10 MB before it compares them with the file, and joining many
// copies into one text costs time quadratic in their number.
constexpr std::size_t maxEntityReferences = 10000;
constexpr std::size_t maxEntityBytes = 256 * 1024;

struct EntityBudget {
    getEntitySAXFunc lookUp = nullptr;
    std::vector<std::string>* messages = nullptr;
    std::size_t references = 0;
    std::size_t bytes = 0;
    bool refused = false;
};

// Every reference to a declared entity passes here while the file is parsed
// (the five predefined ones do not); past the budget the parse stops.
xmlEntityPtr countedEntity(void* context, const xmlChar* name) {
    auto* parser = static_cast<xmlParserCtxtPtr>(context);
    auto& budget = *static_cast<EntityBudget*>(parser->_private);
    xmlEntityPtr entity = budget.lookUp(context, name);
    if (!entity || !parser->wellFormed) return entity;
    ++budget.references;
    budget.bytes += static_cast<std::size_t>(std::max(entity->length, 0));
    if (budget.references > maxEntityReferences || budget.bytes > maxEntityBytes) {
        keep(*budget.messages, "line " + std::to_string(xmlSAX2GetLineNumber(context)) +
                                   ": entities expand beyond " + std::to_string(maxEntityReferences) +
                                   " references or " + std::to_string(maxEntityBytes) + " bytes; refused");
        budget.refused = true;
        xmlStopParser(parser);
        return nullptr;
    }
    return entity;
}

// Routes libxml2's messages and entity loading for the length of one parse.
class ParserGuard {
public:
    explicit ParserGuard(std::vector<std::string>& messages) {
        previousLoader_ = xmlGetExternalEntityLoader();
        xmlSetExternalEntityLoader(refuseExternalEntity);
        xmlSetStructuredErrorFunc(&messages, structuredError);
        xmlSetGenericErrorFunc(&messages, genericError);
        currentMessages = &messages;
    }
    ~ParserGuard() {
        currentMessages = nullptr;
        xmlSetExternalEntityLoader(previousLoader_);
        xmlSetStructuredErrorFunc(nullptr, nullptr);
        xmlSetGenericErrorFunc(nullptr, nullptr);
    }
    ParserGuard(const ParserGuard&) = delete;
    ParserGuard& operator=(const ParserGuard&) = delete;

private:
    xmlExternalEntityLoader previousLoader_;
};

}  // namespace

_xmlDoc* parseSceneXml(const std::string& bytes, const std::string& name, std::vector<std::string>& messages) {
    if (bytes.size() > maxSceneFileBytes) {
        messages.push_back(std::to_string(bytes.size()) + " bytes, more than the " +
                           std::to_string(maxSceneFileBytes) + " a scene file may have; not read");
        return nullptr;
    }
    ParserGuard guard(messages);
    xmlParserCtxtPtr parser = xmlNewParserCtxt();
    if (!parser) return nullptr;
    EntityBudget budget{parser->sax->getEntity, &messages};
    parser->_private = &budget;
    parser->sax->getEntity = countedEntity;
    // NOENT expands entities during the parse, under the budget above and
    // libxml2's own amplification guard; without it they would be expanded
    // later, when the text is taken, without any limit. No network, and no
    // HUGE: libxml2's own size limits stay in force.
    xmlDoc* doc = xmlCtxtReadMemory(parser, bytes.data(), static_cast<int>(bytes.size()), name.c_str(), nullptr,
                                    XML_PARSE_NONET | XML_PARSE_NOENT);
    // A stopped parse may still hand out the part it had read.
    if (doc && (!parser->wellFormed || budget.refused)) {
        xmlFreeDoc(doc);
        doc = nullptr;
    }
    xmlFreeParserCtxt(parser);
    return doc;
}

}  // namespace scenexml
