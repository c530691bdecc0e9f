/*
 * Keeps the choices as text under [Config], each access going through Fichier(), which builds the
 * IniFile anew from the program's name. LireOption and LireRegle catch platform::Exception and
 * give a default, while EcrireOption and EcrireRegle let it pass to their caller. RegleDesReglages
 * touches no file: it turns the two stored strings into a rule.
 */
#include "main/Reglages.h"

#include "game/MotsRegle.h"
#include "main/CheminReglages.h"
#include "platform/app/Application.h"
#include "platform/io/Exceptions.h"

namespace reglages {

const QString Config = QStringLiteral("Config");

namespace {
const QString CleRegle = QStringLiteral("Regle");
const QString CleMisere = QStringLiteral("Misere");
} // namespace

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

TRegle RegleDesReglages(const QString& mots, const QString& misere) {
    // Accepted words settle the whole rule, ending included, and misere is then not looked at;
    // with empty or refused words, "1" in misere gives misère Nim.
    if (!mots.trimmed().isEmpty())
        if (const std::optional<TRegle> regle = LireMotsRegle(mots))
            return *regle;
    TRegle nim;
    nim.Misere = misere.trimmed() == QLatin1String("1");
    return nim;
}

TRegle LireRegle() {
    try {
        const platform::IniFile fichier = Fichier();
        return RegleDesReglages(fichier.readString(Config, CleRegle, QString()),
                                fichier.readString(Config, CleMisere, QString()));
    } catch (const platform::Exception&) {
        return TRegle{};
    }
}

void EcrireRegle(const TRegle& regle) {
    platform::IniFile fichier = Fichier();
    fichier.writeString(Config, CleRegle, MotsRegle(regle));
    // Written beside the words so that RegleDesReglages still finds the ending when it cannot use
    // them.
    fichier.writeString(Config, CleMisere,
                        regle.Misere ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace reglages
