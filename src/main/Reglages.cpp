#include "main/Reglages.h"

#include "main/CheminReglages.h"
#include "platform/app/Application.h"
#include "platform/io/Exceptions.h"

namespace reglages {

const QString Config = QStringLiteral("Config");

platform::IniFile Fichier() {
    return platform::IniFile(Chemin(platform::Application::exeName()));
}

bool LireOption(const QString& cle) {
    try {
        return Fichier().readString(Config, cle, QStringLiteral("0")).trimmed() ==
               QLatin1String("1");
    } catch (const platform::Exception&) {
        return false;
    }
}

void EcrireOption(const QString& cle, bool active) {
    Fichier().writeString(Config, cle, active ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace reglages
