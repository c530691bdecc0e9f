/*
 * Converts between the rule choice as typed in text fields and the rule the game plays.
 * RegleDuChoix turns the field of the chosen family into a rule word and has it parsed, reporting
 * which field is at fault; ChoixDeRegle goes the other way and fills the fields from a rule.
 */
#include "dialogs/ChoixRegle.h"

#include "dialogs/TextesRegle.h"
#include "game/MotsRegle.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// The rule of one variant word, or the fault of its field.
std::optional<TRegle> Lire(const QString& mot, TFauteChoix champ, TFauteChoix* faute) {
    // The length is tested first, so an overlong word is refused without being parsed.
    std::optional<TRegle> regle = mot.size() <= MotsRegleMax ? LireVariante(mot) : std::nullopt;
    if (faute)
        *faute = regle ? TFauteChoix::Aucune : champ;
    return regle;
}

// The set's numbers joined by commas, as the rule word writes them: "1, 3 4" is "1,3,4";
// an empty number ("1,,3") stays, to be refused.
QString MotsEnsemble(const QString& texte) {
    // Commas take in their blanks before the remaining blanks become commas; the other way round,
    // "1, 3" would turn into "1,,3" and gain an empty number.
    static const QRegularExpression virgules(QStringLiteral("\\s*,\\s*"));
    static const QRegularExpression blancs(QStringLiteral("\\s+"));
    QString t = texte.trimmed();
    t.replace(virgules, QStringLiteral(","));
    return t.replace(blancs, QStringLiteral(","));
}

} // namespace

std::optional<TRegle> RegleDuChoix(const TChoixRegle& choix, TFauteChoix* faute) {
    // Nim never goes through Lire, so the fault is cleared here.
    if (faute)
        *faute = TFauteChoix::Aucune;
    std::optional<TRegle> regle;
    switch (choix.Famille) {
    case TFamille::Nim:
        regle = TRegle{};
        break;
    case TFamille::Soustraction:
        regle = Lire(QStringLiteral("sub:") + MotsEnsemble(choix.Ensemble), TFauteChoix::Ensemble,
                     faute);
        break;
    case TFamille::Octal:
        regle = Lire(QStringLiteral("octal:") + choix.Code.trimmed(), TFauteChoix::Code, faute);
        break;
    case TFamille::Moore:
        regle = Lire(QStringLiteral("moore:") + choix.K.trimmed(), TFauteChoix::K, faute);
        break;
    }
    // The words built above carry no misère mark, so it is set on the parsed rule.
    if (regle)
        regle->Misere = choix.Misere;
    return regle;
}

TChoixRegle ChoixDeRegle(const TRegle& regle) {
    TChoixRegle choix;
    choix.Famille = regle.Famille;
    choix.Misere = regle.Misere;
    // Fields of the other families get a sample value rather than staying blank: a Nim rule yields
    // the set 1, 2, 3, the Kayles code and the smallest K.
    choix.Ensemble = TexteEnsemble(regle.Famille == TFamille::Soustraction ? regle.Ensemble
                                                                           : std::vector{1, 2, 3});
    choix.Code = TexteCode(regle.Famille == TFamille::Octal ? regle.Chiffres : Kayles().Chiffres);
    choix.K = QString::number(regle.Famille == TFamille::Moore ? regle.K : MooreKMin);
    return choix;
}
