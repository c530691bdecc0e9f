#include "main/Reglages.h"

#include "main/CheminReglages.h"
#include "platform/app/Application.h"
#include "platform/io/Exceptions.h"

namespace reglages {

const QString Config = QStringLiteral("Config");

platform::IniFile Fichier() {
    return platform::IniFile(Chemin(platform::Application::exeName()));
}

bool LireOption(const QString& cle, bool parDefaut) {
    try {
        const QString valeur = Fichier().readString(Config, cle, QString()).trimmed();
        if (valeur == QLatin1String("1") || valeur == QLatin1String("0"))
            return valeur == QLatin1String("1");
        return parDefaut;
    } catch (const platform::Exception&) {
        return parDefaut;
    }
}

void EcrireOption(const QString& cle, bool active) {
    Fichier().writeString(Config, cle, active ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace reglages
