#include "shell/Lang/Lang.h"

#include "runtime/Runtime.h"
#include "runtime/files/Files.h"
#include "shell/Lang/XMLClass.h"

#include <pugixml.hpp>

#include <array>
#include <map>

namespace tindrel::inline Lang {
namespace {

struct Phrases {
    std::map<std::string, std::string, std::less<>> byId;
};

} // namespace

void readLanguage(std::size_t number)
{
    constexpr std::array documents{XMLClass::Language0};
    readPhrases(readFile(documents.at(number)).value_or(""));
}

void readPhrases(std::string_view xml)
{
    pugi::xml_document document;
    document.load_buffer(xml.data(), xml.size());

    auto& phrases = resident<Phrases>().byId;
    phrases.clear();
    for (const pugi::xml_node& phrase : document.document_element().children()) {
        if (phrase.type() == pugi::node_element)
            phrases[phrase.attribute("Id").value()] = XMLClass::ownText(phrase);
    }
}

std::string getLang(std::string_view PhraseId)
{
    const auto& phrases = resident<Phrases>().byId;
    const auto phrase = phrases.find(PhraseId);
    return phrase == phrases.end() ? std::string{PhraseId} : phrase->second;
}

} // namespace tindrel::inline Lang
