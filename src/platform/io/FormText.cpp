#include "dialogs/TexteForme.h"

#include "platform/io/IniFile.h"

QString TTexteForme::TexteDefaut() const {
    if (Defaut)
        return QString::fromUtf8(Defaut);
    QString texte = TexteDesign().remove(QLatin1Char('&'));
    while (texte.endsWith(QLatin1Char(' ')))
        texte.chop(1);
    return texte;
}

QString TTexteForme::Lire(const platform::IniFile& langue, const QString& section) const {
    return langue.readString(section, QLatin1String(Cle), TexteDefaut());
}
