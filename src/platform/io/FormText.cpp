/*
 * Looks a form's text up in a language file; without an entry the row's fallback serves, or its
 * design text, "&Open " giving "Open".
 */
#include "platform/io/FormText.h"

#include "platform/io/IniFile.h"

namespace platform {

QString FormText::defaultText() const {
    if (fallback)
        return QString::fromUtf8(fallback);
    QString text = designText().remove(QLatin1Char('&'));
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

QString FormText::read(const IniFile& language, const QString& section) const {
    return language.readString(section, QLatin1String(key), defaultText());
}

} // namespace platform
