#pragma once

#include <string>

namespace tindrel::inline Lang {

/// Replaces the phrases with those of the embedded document of that number. There is only 0, English.
void readLanguage(std::size_t number = 0);

/// Replaces the phrases with those of a phrase document.
void readPhrases(std::string_view xml);

/// The phrase, which may hold markup; the id itself when there is no such phrase.
std::string getLang(std::string_view PhraseId);

} // namespace tindrel::inline Lang
