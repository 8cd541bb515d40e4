#include "shell/Lang/XMLClass.h"

#include <pugixml.hpp>

namespace tindrel::XMLClass {

std::string ownText(const pugi::xml_node& element)
{
    std::string text;
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
    }
    return text;
}

} // namespace tindrel::XMLClass
