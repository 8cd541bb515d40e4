#pragma once

#include <string>

namespace pugi {
class xml_node;
}

/// The XML documents that are built into the app.
namespace tindrel::XMLClass {

/// The English phrases.
inline constexpr std::string_view Language0 = "app:/texts/phrases-en.xml";
inline constexpr std::string_view HelpXml = "app:/texts/help.xml";

/// The element's text and character data, joined, without that of the elements inside it.
std::string ownText(const pugi::xml_node& element);

} // namespace tindrel::XMLClass
