// One text of a form that a language file may replace: the form is built with its design
// text and a language applies the value of its key, so that both read the same row.
#pragma once

#include <QString>

namespace platform {
class IniFile;
}

struct TTexteForme {
    const char* Cle;
    const char* Design; // UTF-8
    // The text when the language file gives none; null for the design text without its
    // accelerator marks and trailing blanks.
    const char* Defaut = nullptr;

    QString TexteDesign() const { return QString::fromUtf8(Design); }
    QString TexteDefaut() const;
    QString Lire(const platform::IniFile& langue, const QString& section) const;
};
