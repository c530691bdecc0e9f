/*
 * Writes a rule as words and reads such words back. MotsRegle joins the word from MotVariante to
 * the ending. LireMotsRegle goes the other way: it splits the text, gives a leading variant word
 * to LireVariante, which picks a parser by word or prefix, and leaves the ending to LireRegle.
 * Refusals go through Refuser, which hands the reason to a caller that asked for one.
 */
#include "game/MotsRegle.h"

#include "game/Notation.h"

#include <QStringList>
#include <algorithm>

namespace {

struct Prereglage {
    const char* mot;
    TRegle (*regle)();
};
// LireVariante looks these up by word, and MotVariante by the digits of the rule each function
// builds.
const Prereglage Prereglages[] = {
    {"kayles", Kayles}, {"dawson", DawsonKayles}, {"dawson-chess", DawsonEchecs}};

std::optional<TRegle> Refuser(QString* erreur, const QString& raison) {
    if (erreur)
        *erreur = raison;
    return std::nullopt;
}

std::optional<TRegle> LireSoustraction(QStringView texte, QString* erreur) {
    const QString raison = QStringLiteral("a subtraction set is 1 to %1 numbers from 1 to %2, "
                                          "separated by commas (sub:1,3,4)")
                               .arg(SoustractionMaxNombres)
                               .arg(SoustractionMaxValeur);
    // An empty text still gives one word, an empty one, which the loop refuses. Repeated numbers
    // count towards the limit, since they are dropped afterwards.
    const QList<QStringView> nombres = texte.split(QLatin1Char(','));
    if (nombres.size() > SoustractionMaxNombres)
        return Refuser(erreur, raison);
    TRegle r;
    r.Famille = TFamille::Soustraction;
    for (QStringView n : nombres) {
        bool ok = false;
        const int v = n.size() <= 4 ? n.toInt(&ok) : 0;
        // ok is tested first: an empty word fails toInt, so front() is not reached on it. The test
        // on the first character refuses a sign, which toInt would accept, as in +3.
        if (!ok || v < 1 || v > SoustractionMaxValeur || !n.front().isDigit())
            return Refuser(erreur, raison);
        r.Ensemble.push_back(v);
    }
    std::sort(r.Ensemble.begin(), r.Ensemble.end());
    // unique drops equal neighbours only, hence the sort before it. sub:4,1,1 becomes the same
    // rule as sub:1,4.
    r.Ensemble.erase(std::unique(r.Ensemble.begin(), r.Ensemble.end()), r.Ensemble.end());
    return r;
}

std::optional<TRegle> LireOctal(QStringView texte, QString* erreur) {
    const QString raison = QStringLiteral("an octal code is 0. then 1 to %1 digits from 0 to 7, "
                                          "not all 0 (octal:0.77)")
                               .arg(OctalMaxChiffres);
    if (!texte.startsWith(QLatin1String("0.")) || texte.size() < 3 ||
        texte.size() > 2 + OctalMaxChiffres)
        return Refuser(erreur, raison);
    TRegle r;
    r.Famille = TFamille::Octal;
    for (QChar c : texte.mid(2)) {
        if (c < QLatin1Char('0') || c > QLatin1Char('7'))
            return Refuser(erreur, raison);
        r.Chiffres.push_back(std::uint8_t(c.unicode() - '0'));
    }
    // Zeros at the end are dropped, so 0.770 and 0.77 give the same digits and compare equal in
    // MotVariante. A code of zeros alone ends up empty and is refused.
    while (!r.Chiffres.empty() && r.Chiffres.back() == 0)
        r.Chiffres.pop_back();
    if (r.Chiffres.empty())
        return Refuser(erreur, raison);
    return r;
}

} // namespace

QString MotVariante(const TRegle& regle) {
    switch (regle.Famille) {
    case TFamille::Nim:
        return {};
    case TFamille::Moore:
        return QStringLiteral("moore:%1").arg(regle.K);
    case TFamille::Soustraction: {
        QStringList nombres;
        for (int n : regle.Ensemble)
            nombres << QString::number(n);
        return QStringLiteral("sub:") + nombres.join(QLatin1Char(','));
    }
    case TFamille::Octal:
        // An octal rule goes on to the presets, then to its digits.
        break;
    }
    // A preset's name wins over its code: a rule read from octal: with the digits of Kayles is
    // written back as kayles.
    for (const Prereglage& p : Prereglages)
        if (p.regle().Chiffres == regle.Chiffres)
            return QLatin1String(p.mot);
    QString code = QStringLiteral("octal:0.");
    for (std::uint8_t d : regle.Chiffres)
        code += QChar(u'0' + d);
    return code;
}

QString MotsRegle(const TRegle& regle) {
    const QString fin = regle.Misere ? QStringLiteral("misere") : QStringLiteral("normal");
    const QString variante = MotVariante(regle);
    return variante.isEmpty() ? fin : variante + QLatin1Char(' ') + fin;
}

// An unknown word that starts with a letter counts as a variant word too, so that LireVariante can
// refuse it by name. Counts start with a digit and the endings are known to LireRegle, so both
// give false.
bool EstMotVariante(QStringView mot) {
    return !mot.isEmpty() && mot.front().isLetter() && !LireRegle(mot);
}

std::optional<TRegle> LireVariante(QStringView mot, QString* erreur) {
    if (mot == QLatin1String("nim"))
        return TRegle{};
    for (const Prereglage& p : Prereglages)
        if (mot == QLatin1String(p.mot))
            return p.regle();
    if (mot.startsWith(QLatin1String("sub:")))
        return LireSoustraction(mot.mid(4), erreur);
    if (mot.startsWith(QLatin1String("octal:")))
        return LireOctal(mot.mid(6), erreur);
    if (mot.startsWith(QLatin1String("moore:"))) {
        bool ok = false;
        // The prefix takes six characters, which leaves at most two for k. With nothing after the
        // colon toInt fails, and the test below stops before front().
        const int k = mot.size() <= 8 ? mot.mid(6).toInt(&ok) : 0;
        if (!ok || k < MooreKMin || k > MooreKMax || !mot.mid(6).front().isDigit())
            return Refuser(erreur, QStringLiteral("Moore's k is from %1 to %2 (moore:2)")
                                       .arg(MooreKMin)
                                       .arg(MooreKMax));
        TRegle r;
        r.Famille = TFamille::Moore;
        r.K = k;
        return r;
    }
    // The word is cut before it is quoted, as a direct caller may pass one of any length.
    return Refuser(erreur, QStringLiteral("unknown rule \"%1\"").arg(mot.left(MotsRegleMax)));
}

std::optional<TRegle> LireMotsRegle(QStringView texte, QString* erreur) {
    if (texte.size() > MotsRegleMax)
        return Refuser(erreur, QStringLiteral("a rule is at most %1 characters").arg(MotsRegleMax));
    QList<QStringView> mots = texte.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    TRegle regle;
    if (!mots.isEmpty() && EstMotVariante(mots.front())) {
        const std::optional<TRegle> variante = LireVariante(mots.front(), erreur);
        if (!variante)
            return std::nullopt;
        regle = *variante;
        mots.removeFirst();
    }
    // No ending means normal play. An ending LireRegle does not know gives nothing, and is refused
    // below together with any word too many.
    const std::optional<bool> misere = mots.isEmpty() ? false : LireRegle(mots.front());
    if (mots.size() > 1 || !misere)
        return Refuser(erreur, QStringLiteral("a rule is a variant word, then normal or misere"));
    // Set last, because reading a variant replaces the whole rule.
    regle.Misere = *misere;
    return regle;
}
