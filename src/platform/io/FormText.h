// The texts of a form that a language file may replace, one row each: its key, its design
// text, and where it goes. The form is built from the rows' design texts and a language
// applies the rows' keys, so that both read the same row and each text is written once.
#pragma once

#include <QString>
#include <cstddef>

namespace platform {

class IniFile;

struct FormText {
    const char* key;
    const char* design; // UTF-8
    // The text when the language file gives none; null for the design text without its
    // accelerator marks and trailing blanks.
    const char* fallback = nullptr;

    QString designText() const { return QString::fromUtf8(design); }
    QString defaultText() const;
    QString read(const IniFile& language, const QString& section) const;
};

// A text and where it goes in a target (a form, or a structure of texts): a field of it,
// or, when there is none, a function that shows the text.
template <class Target> struct TextRow {
    FormText text;
    QString Target::*field = nullptr;
    void (*show)(Target& target, const QString& text) = nullptr;

    void put(Target& target, const QString& value) const {
        if (field)
            target.*field = value;
        else
            show(target, value);
    }
};

// Every row's design text, or its default, or its text in a section of a language.
template <class Target, std::size_t N>
void showDesignTexts(Target& target, const TextRow<Target> (&rows)[N]) {
    for (const TextRow<Target>& row : rows)
        row.put(target, row.text.designText());
}
template <class Target, std::size_t N>
void showDefaultTexts(Target& target, const TextRow<Target> (&rows)[N]) {
    for (const TextRow<Target>& row : rows)
        row.put(target, row.text.defaultText());
}
template <class Target, std::size_t N>
void readTexts(Target& target, const TextRow<Target> (&rows)[N], const IniFile& language,
               const QString& section) {
    for (const TextRow<Target>& row : rows)
        row.put(target, row.text.read(language, section));
}

} // namespace platform
