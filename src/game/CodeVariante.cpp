/*
 * Translates positions and moves to text and back. Reading a position cuts the code into words,
 * takes the leading words that begin with a digit as rows, hands the others to LireMotsRegle, and
 * only then turns each row into a mask of places, as the rule decides whether heaps may be joined.
 * Writing goes the other way, from masks to counts or heaps. The move functions work on form
 * alone, without a position. The readers stop at the first fault and return none.
 */
#include "game/CodeVariante.h"

#include "game/MotsRegle.h"
#include "game/Position.h"

#include <QStringList>

namespace {

// Runs of spaces give no empty word. The words are views into texte, which must outlive them.
QList<QStringView> Mots(QStringView texte) {
    QList<QStringView> mots;
    qsizetype i = 0;
    while (i < texte.size()) {
        while (i < texte.size() && texte[i].isSpace())
            ++i;
        const qsizetype debut = i;
        while (i < texte.size() && !texte[i].isSpace())
            ++i;
        if (i > debut)
            mots << texte.mid(debut, i - debut);
    }
    return mots;
}

// A whole number of at most two digits.
std::optional<int> Nombre(QStringView mot) {
    if (mot.isEmpty() || mot.size() > 2)
        return std::nullopt;
    // QChar::isDigit also accepts digits of other scripts, which the comparison with '9' turns
    // away.
    for (QChar c : mot)
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
    return mot.toInt();
}

// Looks at the first character alone: "3x" counts as a row here, and LireLigne then refuses it
// with a row's reason.
bool EstLigne(QStringView mot) {
    return !mot.isEmpty() && mot.front().isDigit();
}

// One row's word: a count, or for an octal game heaps joined by '+'.
std::optional<std::uint32_t> LireLigne(QStringView mot, int i, bool octal, QString* erreur) {
    const int largeur = PlacesLigne(i);
    const QList<QStringView> tas = mot.split(QLatin1Char('+'));
    if (tas.size() > 1 && !octal) {
        *erreur = QStringLiteral("heaps joined by + are for take-and-break games");
        return std::nullopt;
    }
    std::uint32_t places = 0;
    int place = 0;
    for (QStringView t : tas) {
        const std::optional<int> n = Nombre(t);
        // An empty row is written 0 by itself; a 0 among joined heaps is refused, as is the empty
        // word that "2+" leaves.
        if (!n || (tas.size() > 1 && *n == 0)) {
            *erreur = QStringLiteral("a row is a count, or heaps of 1 or more joined by +");
            return std::nullopt;
        }
        if (place + *n > largeur) {
            *erreur = QStringLiteral("row %1 holds at most %2 places").arg(i).arg(largeur);
            return std::nullopt;
        }
        // For "2+2", the first heap sets bits 0 and 1, place moves to 3, and the second sets bits
        // 3 and 4: 11011 in binary. The bit skipped keeps the heaps apart, or they would read as
        // one heap of 4.
        places |= ((std::uint32_t(1) << *n) - 1) << place;
        place += *n + 1;
    }
    return places;
}

} // namespace

QString CodeVariante(const TPositionRegle& p) {
    QStringList mots;
    for (int i = 1; i <= p.Position.NbLignes; ++i) {
        const std::uint32_t places = p.Position.Places[std::size_t(i)];
        // Outside octal games the gaps are not written: the row becomes its number of pawns.
        if (p.Regle.Famille != TFamille::Octal || places == 0) {
            mots << QString::number(__builtin_popcount(places));
            continue;
        }
        QStringList tas;
        for (int n : TasLigne(places))
            tas << QString::number(n);
        mots << tas.join(QLatin1Char('+'));
    }
    const QString variante = MotVariante(p.Regle);
    if (!variante.isEmpty())
        mots << variante;
    if (p.Regle.Misere)
        mots << QStringLiteral("misere");
    return mots.join(QLatin1Char(' '));
}

std::optional<TPositionRegle> LireCodeVariante(QStringView code, QString* erreur) {
    QString raison;
    auto refuser = [&](const QString& texte) -> std::optional<TPositionRegle> {
        if (erreur)
            *erreur = texte;
        return std::nullopt;
    };
    if (code.size() > CodeVarianteMax)
        return refuser(QStringLiteral("a code is at most %1 characters").arg(CodeVarianteMax));
    const QList<QStringView> mots = Mots(code);
    qsizetype lignes = 0;
    while (lignes < mots.size() && EstLigne(mots[lignes]))
        ++lignes;
    QStringList regle;
    for (qsizetype m = lignes; m < mots.size(); ++m)
        regle << mots[m].toString();
    // Read before the rows are checked, so a bad rule is reported ahead of a wrong number of rows.
    std::optional<TRegle> r = LireMotsRegle(regle.join(QLatin1Char(' ')), &raison);
    if (!r)
        return refuser(raison);
    if (lignes < NbLignesMin || lignes > NbLignesJeu)
        return refuser(
            QStringLiteral("a position is %1 to %2 rows").arg(NbLignesMin).arg(NbLignesJeu));
    TPositionRegle p{{}, *r};
    p.Position.NbLignes = int(lignes);
    bool pions = false;
    for (int i = 1; i <= int(lignes); ++i) {
        const std::optional<std::uint32_t> places =
            LireLigne(mots[i - 1], i, r->Famille == TFamille::Octal, &raison);
        if (!places)
            return refuser(raison);
        p.Position.Places[std::size_t(i)] = *places;
        pions = pions || *places != 0;
    }
    if (!pions)
        return refuser(QStringLiteral("not one pawn"));
    return p;
}

QString TexteCoupVariante(const TCoupVariante& coup) {
    QStringList prises;
    for (const TPrise& p : coup.Prises) {
        QString texte = QStringLiteral("%1:%2").arg(p.Ligne).arg(p.Nombre);
        if (p.Place > 0)
            texte += QStringLiteral("@%1").arg(p.Place);
        prises << texte;
    }
    return prises.join(QLatin1Char('+'));
}

std::optional<TCoupVariante> LireCoupVariante(QStringView mot) {
    TCoupVariante coup;
    if (mot.size() > 80)
        return std::nullopt;
    for (QStringView prise : mot.split(QLatin1Char('+'))) {
        const qsizetype deuxPoints = prise.indexOf(QLatin1Char(':'));
        const qsizetype arobase = prise.indexOf(QLatin1Char('@'));
        // In "4:2@3" the colon is at 1 and the at sign at 3, so the count is the one character at
        // 2.
        const QStringView nombre = arobase < 0
                                       ? prise.mid(deuxPoints + 1)
                                       : prise.mid(deuxPoints + 1, arobase - deuxPoints - 1);
        const std::optional<int> ligne =
            deuxPoints < 0 ? std::nullopt : Nombre(prise.left(deuxPoints));
        const std::optional<int> n = Nombre(nombre);
        const std::optional<int> place =
            arobase < 0 ? std::optional<int>(0) : Nombre(prise.mid(arobase + 1));
        // Place 0 stands for a move without @, so an explicit @0 is refused.
        if (!ligne || !n || !place || (arobase >= 0 && *place == 0))
            return std::nullopt;
        coup.Prises.push_back({*ligne, *n, *place});
    }
    return coup;
}
