/*
 * Turns command-line text into printed text: each entry point reads its input, refuses it through
 * Refus with status 2, or computes and formats the answer. Analyser goes from a position code to
 * the perfect player of its rule for the verdict and winning moves; ValeursTas goes from a rule's
 * words and a size to a Grundy table and its period. The two share no state, as the player and the
 * table are built anew for each call.
 */
#include "game/Analyse.h"

#include "game/CodeVariante.h"
#include "game/JeuParfait.h"
#include "game/MotsRegle.h"

#include <QStringList>

namespace {

TSortieAnalyse Refus(const QString& raison) {
    TSortieAnalyse s;
    s.Code = 2;
    s.Erreur = raison;
    return s;
}

} // namespace

TSortieAnalyse Analyser(const QString& code) {
    QString raison;
    const std::optional<TPositionRegle> p = LireCodeVariante(code, &raison);
    if (!p)
        return Refus(
            QStringLiteral("bad position \"%1\": %2").arg(code.left(CodeVarianteMax), raison));
    TJeuParfait parfait(p->Regle);
    // An empty verdict skips the search for moves, so the single test of gagnants below covers a
    // refusal by either step and guarantees that perdante holds a value afterwards.
    const std::optional<bool> perdante = parfait.Perdante(p->Position);
    const std::optional<std::vector<TCoupVariante>> gagnants =
        perdante ? parfait.CoupsGagnants(p->Position) : std::nullopt;
    if (!gagnants)
        return Refus(
            QStringLiteral("position \"%1\": too large to search under the misere rule").arg(code));
    TSortieAnalyse s;
    s.Sortie =
        QStringLiteral("position: %1\nverdict: %2\n")
            .arg(CodeVariante(*p), *perdante ? QStringLiteral("loss") : QStringLiteral("win"));
    if (JeuDeTas(p->Regle) && !p->Regle.Misere)
        s.Sortie += QStringLiteral("value: %1\n").arg(parfait.Valeur(p->Position));
    QStringList coups;
    for (const TCoupVariante& c : *gagnants)
        coups << TexteCoupVariante(c);
    // A position with no winning move gives the line "moves:" alone.
    s.Sortie += (QStringList{QStringLiteral("moves:")} + coups).join(QLatin1Char(' ')) + u'\n';
    return s;
}

TSortieAnalyse ValeursTas(const QString& texteRegle, const QString& texteN) {
    QString raison;
    const std::optional<TRegle> regle = LireMotsRegle(texteRegle, &raison);
    if (!regle)
        return Refus(
            QStringLiteral("bad rule \"%1\": %2").arg(texteRegle.left(MotsRegleMax), raison));
    if (!JeuDeTas(*regle) || regle->Misere)
        return Refus(QStringLiteral("values are for Nim, subtraction sets and octal games under "
                                    "the normal rule"));
    bool ok = false;
    // At most six characters reach toInt, and the first must be a digit, so "+5" is refused though
    // toInt reads it as 5.
    const int n = texteN.size() <= 6 ? texteN.toInt(&ok) : 0;
    if (!ok || n < 0 || n > ValeursMax || texteN.isEmpty() || !texteN.front().isDigit())
        return Refus(QStringLiteral("bad size \"%1\": a whole number from 0 to %2")
                         .arg(texteN.left(20))
                         .arg(ValeursMax));
    TTableGrundy table(*regle);
    const std::vector<int>& valeurs = table.Valeurs(n);
    QString ligne;
    ligne.reserve(valeurs.size() * 3);
    for (std::size_t i = 0; i < valeurs.size(); ++i) {
        if (i > 0)
            ligne += u' ';
        ligne += QString::number(valeurs[i]);
    }
    TSortieAnalyse s;
    s.Sortie = ligne + u'\n';
    if (const std::optional<TPeriode> periode = PeriodeProuvee(*regle, valeurs))
        s.Sortie +=
            QStringLiteral("period: %1 from %2\n").arg(periode->Periode).arg(periode->Debut);
    else
        s.Sortie += QStringLiteral("period: unknown up to %1\n").arg(n);
    return s;
}
