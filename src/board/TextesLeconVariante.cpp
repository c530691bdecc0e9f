/*
 * Holds the French texts of the lesson on the variants, lets a language file replace them, and
 * builds the lesson's sentences from them. The builders are free functions that read the texts and
 * a lesson and change neither. Moves are first put into words by TexteCoupMots, then set into a
 * sentence through %1 and %2, while numbers go through formatOrAsWritten in the order the texts
 * expect. An empty string as a result means that the lesson has nothing to say there.
 */
#include "board/TextesLeconVariante.h"

#include "platform/io/FormText.h"
#include "platform/io/Format.h"
#include "platform/io/IniFile.h"

namespace {
using T = TTextesLeconVariante;
// Each key names the field it sets.
const platform::TextRow<T> Textes[] = {
    {{"Pions", "Pions"}, &T::Pions},
    {{"Valeur", "Valeur"}, &T::Valeur},
    {{"TasLigne", "Ligne %d, tas %d"}, &T::TasLigne},
    {{"Modulo", "Modulo %d"}, &T::Modulo},
    {{"AccTas", "Ligne %d, %d pions, valeur de Grundy %d, en binaire :"}, &T::AccTas},
    {{"AccTasUnPion", "Ligne %d, %d pion, valeur de Grundy %d, en binaire :"}, &T::AccTasUnPion},
    {{"AccModulo", "Nombre de 1 modulo %d, colonne par colonne : %1"}, &T::AccModulo},
    {{"PriseMots", "ligne %d, prendre %d"}, &T::Prise},
    {{"PrisePlace", "ligne %d, prendre %d à partir de la place %d"}, &T::PrisePlace},
    {{"Et", "et"}, &T::Et},
    {{"CoupGagnantVariante", "Coup gagnant : %1."}, &T::CoupGagnant},
    {{"SelectionGagnanteVariante", "%1 : coup gagnant, l'adversaire reste sans coup gagnant."},
     &T::SelectionGagnante},
    {{"SelectionPerdanteVariante",
      "%1 : ce n'est pas un coup gagnant, l'adversaire pourra gagner."},
     &T::SelectionPerdante},
    {{"ButTas", "Chaque tas vaut un nombre, sa valeur de Grundy : il compte comme une ligne de "
                "Nim de ce nombre de pions. Le gagnant laisse une somme de Nim des valeurs égale "
                "à 0 (les colonnes impaires sont surlignées)."},
     &T::ButTas},
    {{"ButMoore", "On peut prendre dans %d lignes à la fois. Théorème de Moore : le gagnant "
                  "laisse dans chaque colonne un nombre de 1 multiple de %d (les autres colonnes "
                  "sont surlignées)."},
     &T::ButMoore},
    {{"ButMooreMisere", "Qui prend le dernier pion perd : la même règle vaut tant qu'une ligne "
                        "garde deux pions ou plus ; ensuite, il faut laisser 1 de plus qu'un "
                        "multiple de %d lignes d'un pion."},
     &T::ButMooreMisere},
    {{"ButMisere", "Qui prend le dernier pion perd. Les valeurs sont celles de la règle normale, "
                   "où le gagnant laisse une somme de Nim de 0 ; ici, cette règle ne suffit plus."},
     &T::ButMisere},
    {{"RaisonTitre", "Pourquoi un tas de %d pions vaut %d :"}, &T::RaisonTitre},
    {{"RaisonTitreUnPion", "Pourquoi un tas de %d pion vaut %d :"}, &T::RaisonTitreUnPion},
    {{"RaisonUn", "prendre %d laisse %d, valeur %d"}, &T::RaisonUn},
    {{"RaisonDeux", "prendre %d laisse %d et %d, valeur %d (somme de Nim de %d et %d)"},
     &T::RaisonDeux},
    {{"RaisonRien", "prendre %d ne laisse rien, valeur 0"}, &T::RaisonRien},
    {{"RaisonChoisie", "(ce coup-ci)"}, &T::RaisonChoisie},
    {{"RaisonValeurs", "Valeurs atteintes : %1."}, &T::RaisonValeurs},
    {{"RaisonAucune", "Aucun coup possible depuis ce tas, aucune valeur atteinte."},
     &T::RaisonAucune},
    {{"RaisonMex", "La plus petite valeur absente (le mex) est %d : le tas vaut %d."},
     &T::RaisonMex},
    {{"ExceptionMoore", "Qui prend le dernier pion perd : ce coup ne laisse que des lignes d'un "
                        "pion au plus, il faut donc en laisser 1 de plus qu'un multiple de %d."},
     &T::ExceptionMoore},
    {{"UnsMoore", "Qui prend le dernier pion perd : il ne reste que des lignes d'un pion, 1 de "
                  "plus qu'un multiple de %d ; l'adversaire peut toujours y revenir, et le "
                  "dernier pion revient au joueur."},
     &T::UnsMoore},
    {{"SansRegle", "Pas de règle simple : l'ordinateur a examiné toutes les positions qui "
                   "peuvent encore arriver."},
     &T::SansRegle},
    {{"ContreIci", "Ici, la règle normale conseillerait %1 (somme de Nim de 0), mais ce coup "
                   "perd."},
     &T::ContreIci},
    {{"ContreApres", "Après %1, la règle normale conseillerait %2 (somme de Nim de 0), mais ce "
                     "coup perdrait."},
     &T::ContreApres},
    {{"Inconnue", "Cette position est trop grande pour que l'ordinateur l'examine."}, &T::Inconnue},
};

QString Remplacer(const QString& texte, const QString& un, const QString& deux = QString()) {
    return RemplacerMots(texte, un, deux);
}

// For sentences that open with a move or an option, whose words start in lower case: "ligne 3,
// prendre 2" becomes "Ligne 3, prendre 2". The test guards texte[0], which an empty string does
// not have.
QString Majuscule(QString texte) {
    if (!texte.isEmpty())
        texte[0] = texte[0].toUpper();
    return texte;
}

// gauche and droite are the values of the two heaps left, not their sizes, and serve only when
// both heaps exist. A single heap left must stand in Gauche, since a zero there is read as nothing
// left whatever Droite holds.
QString TexteOption(const T& t, const TOptionLecon& o, int gauche, int droite) {
    if (o.Gauche == 0)
        return platform::formatOrAsWritten(t.RaisonRien, {o.Prises});
    if (o.Droite == 0)
        return platform::formatOrAsWritten(t.RaisonUn, {o.Prises, o.Gauche, o.Valeur});
    return platform::formatOrAsWritten(t.RaisonDeux,
                                       {o.Prises, o.Gauche, o.Droite, o.Valeur, gauche, droite});
}
} // namespace

QString RemplacerMots(QString texte, const QString& un, const QString& deux) {
    // Both found in the text as written, then put in from the later one, in whatever order
    // the language places them.
    const qsizetype i = texte.indexOf(QLatin1String("%1"));
    const qsizetype j = texte.indexOf(QLatin1String("%2"));
    // The later mark goes first so that the earlier index stays valid: in "a %1 b %2" the marks
    // are at 2 and 7, and a six-letter word put in at 2 would push the other to 11. A missing mark
    // has index -1 and is skipped; the two are equal only when both are missing.
    if (j > i) {
        texte.replace(j, 2, deux);
        if (i >= 0)
            texte.replace(i, 2, un);
    } else {
        if (i >= 0)
            texte.replace(i, 2, un);
        if (j >= 0)
            texte.replace(j, 2, deux);
    }
    return texte;
}

TTextesLeconVariante::TTextesLeconVariante() {
    platform::showDesignTexts(*this, Textes);
}

TTextesLeconVariante LireTextesLeconVariante(const platform::IniFile& langue) {
    // The constructor has already put the French texts in, so the section is read over a filled
    // set.
    T t;
    platform::readTexts(t, Textes, langue, QStringLiteral("Enseignement"));
    return t;
}

// Value 5 on 4 columns gives "0101". Bits beyond the columns are dropped, so colonnes must be wide
// enough for the largest value shown.
QString BinaireLecon(int valeur, int colonnes) {
    QString bits;
    for (int b = colonnes - 1; b >= 0; --b)
        bits += BitLecon(valeur, b) ? QLatin1Char('1') : QLatin1Char('0');
    return bits;
}

// The result has no capital and no full stop of its own, because callers place it inside other
// sentences. A move without takings gives an empty string.
QString TexteCoupMots(const T& t, const TCoupVariante& coup) {
    QString texte;
    for (const TPrise& p : coup.Prises) {
        if (!texte.isEmpty())
            texte += QLatin1Char(' ') + t.Et + QLatin1Char(' ');
        // Places count from 1; 0 means that the taking names no place, and the shorter text is
        // used.
        texte += p.Place > 0
                     ? platform::formatOrAsWritten(t.PrisePlace, {p.Ligne, p.Nombre, p.Place})
                     : platform::formatOrAsWritten(t.Prise, {p.Ligne, p.Nombre});
    }
    return texte;
}

QString TexteTas(const T& t, const TTasLecon& tas, int colonnes) {
    // The text for one pawn takes the size too, so both texts receive the same three numbers. The
    // binary digits are added after formatting: row 3, 5 pawns, value 4 on 3 columns ends in
    // "100".
    return platform::formatOrAsWritten(tas.Taille == 1 ? t.AccTasUnPion : t.AccTas,
                                       {tas.Ligne, tas.Taille, tas.Valeur}) +
           QLatin1Char(' ') + BinaireLecon(tas.Valeur, colonnes);
}

// Counts the heaps of the same row, and those of them listed before index, which must be within
// tas. With heaps in rows 1, 2, 2, index 2 gives row 2, heap 2, while index 0 is alone in its row
// and gets ligne unchanged. The numbering follows the order of the list.
QString NomTas(const T& t, const QString& ligne, const std::vector<TTasLecon>& tas,
               std::size_t index) {
    const int rang = tas[index].Ligne;
    int avant = 0;
    int dansLaLigne = 0;
    for (std::size_t i = 0; i < tas.size(); ++i)
        if (tas[i].Ligne == rang) {
            ++dansLaLigne;
            avant += i < index ? 1 : 0;
        }
    return dansLaLigne > 1 ? platform::formatOrAsWritten(t.TasLigne, {rang, avant + 1}) : ligne;
}

// Only lessons with heap values have a reason to give. TexteRaison takes an empty heading as its
// sign to stay empty too, so a condition added here governs both.
QString TitreRaison(const T& t, const TLeconVariante& l) {
    if (!l.Explique || (l.Genre != TGenreLecon::Tas && l.Genre != TGenreLecon::MisereCherchee))
        return {};
    return platform::formatOrAsWritten(l.Raison.Taille == 1 ? t.RaisonTitreUnPion : t.RaisonTitre,
                                       {l.Raison.Taille, l.Raison.Mex});
}

QString TexteRaison(const T& t, const TLeconVariante& l) {
    if (TitreRaison(t, l).isEmpty())
        return {};
    const TRaisonValeur& r = l.Raison;
    QStringList options;
    for (std::size_t i = 0; i < r.Options.size(); ++i) {
        const TOptionLecon& o = r.Options[i];
        // Table is indexed by heap size and read for both sides even when one is 0, so it needs an
        // entry for 0 and for each size an option can leave.
        QString texte =
            TexteOption(t, o, r.Table[std::size_t(o.Gauche)], r.Table[std::size_t(o.Droite)]);
        // OptionChoisie is an index into Options; a negative one marks no option.
        if (int(i) == l.OptionChoisie)
            texte += QLatin1Char(' ') + t.RaisonChoisie;
        options << texte;
    }
    QStringList valeurs;
    for (int v : r.Valeurs)
        valeurs << QString::number(v);
    // A heap of 3 from which 1 or 2 may be taken reads "prendre 1 laisse 2, valeur 2 ; prendre 2
    // laisse 1, valeur 1. Valeurs atteintes : 1, 2.", and the mex added below is then 0. Without
    // options the list and the values give way to a single sentence.
    const QString liste = r.Options.empty()
                              ? t.RaisonAucune
                              : options.join(QStringLiteral(" ; ")) + QStringLiteral(". ") +
                                    Remplacer(t.RaisonValeurs, valeurs.join(QStringLiteral(", ")));
    // The mex is passed twice because the sentence names it as the absent value and again as the
    // heap's value.
    return Majuscule(liste) + QLatin1Char(' ') +
           platform::formatOrAsWritten(t.RaisonMex, {r.Mex, r.Mex});
}

QString TexteBut(const T& t, const TLeconVariante& l) {
    switch (l.Genre) {
    case TGenreLecon::Nim:
        return {};
    case TGenreLecon::Tas:
        return t.ButTas;
    case TGenreLecon::Moore:
        // With K = 2 the text speaks of 2 rows at a time and of multiples of 3. The misère
        // sentence completes this one and does not replace it.
        return platform::formatOrAsWritten(t.ButMoore, {l.K, l.K + 1}) +
               (l.Misere
                    ? QLatin1Char(' ') + platform::formatOrAsWritten(t.ButMooreMisere, {l.K + 1})
                    : QString());
    case TGenreLecon::MisereCherchee:
        return t.ButMisere;
    }
    return {};
}

QString PhraseVariante(const T& t, const TLeconVariante& l, const QString& fin,
                       const QString& aucun) {
    // Tested before the phrase, so a position that was not examined never gets a claim about who
    // wins, nor the end text.
    if (!l.Connue)
        return t.Inconnue;
    const QString coup = l.Coup ? TexteCoupMots(t, *l.Coup) : QString();
    switch (l.Phrase) {
    case TPhraseLecon::FinPartie:
        return fin;
    case TPhraseLecon::CoupGagnant:
        return Remplacer(t.CoupGagnant, coup);
    case TPhraseLecon::AucunCoupGagnant:
        return aucun;
    case TPhraseLecon::SelectionGagnante:
        // The selection texts open with the move and need the capital; in CoupGagnant the move
        // comes after a colon and keeps its lower case.
        return Majuscule(Remplacer(t.SelectionGagnante, coup));
    case TPhraseLecon::SelectionPerdante:
        return Majuscule(Remplacer(t.SelectionPerdante, coup));
    }
    return {};
}

QString PhraseMisereVariante(const T& t, const TLeconVariante& l, const QString& dernierPion) {
    if (l.Genre == TGenreLecon::Moore) {
        // The exception comes before the end-game cases: when it is set, l.Fin is not looked at.
        if (l.ExceptionMisere)
            return platform::formatOrAsWritten(t.ExceptionMoore, {l.K + 1});
        if (l.Fin == TLecon::FinMisere::DernierPion)
            return dernierPion;
        if (l.Fin == TLecon::FinMisere::UnsImpairs)
            return platform::formatOrAsWritten(t.UnsMoore, {l.K + 1});
        return {};
    }
    if (l.Genre != TGenreLecon::MisereCherchee)
        return {};
    QString texte = t.SansRegle;
    // Without a counterexample the first sentence stands alone. With one, Avant decides the text:
    // if set, it is the move played first and goes into %1, with the normal rule's advice in %2;
    // if not, the advice concerns the present position and takes %1.
    if (const std::optional<TContreExemple>& c = l.ContreExemple) {
        const QString conseil = TexteCoupMots(t, c->Conseil);
        texte += QLatin1Char(' ') +
                 (c->Avant ? Remplacer(t.ContreApres, TexteCoupMots(t, *c->Avant), conseil)
                           : Remplacer(t.ContreIci, conseil));
    }
    return texte;
}

// Goes from the highest column down, the order of BinaireLecon, so the remainders match the digits
// read for the heaps. K = 2 with remainders 1, 0, 2 gives "Nombre de 1 modulo 3, colonne par
// colonne : 1 0 2". The list goes in before the number is formatted, which works because it holds
// only digits and spaces.
QString TexteReste(const T& t, const TLeconVariante& l) {
    QStringList restes;
    for (int b = l.NbColonnes - 1; b >= 0; --b)
        restes << QString::number(l.Reste(b));
    return platform::formatOrAsWritten(Remplacer(t.AccModulo, restes.join(QLatin1Char(' '))),
                                       {l.K + 1});
}
