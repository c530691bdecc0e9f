/*
 * Turns a rule into words: its name, the sentences on how to move and who wins, and a heading that
 * puts the name before another text. The functions depend only on the rule and the TTextesRegle
 * they are given, and change neither. NomRegle and PhraseRegle first choose by family; for octal
 * games, helpers compare the digits with the presets before falling back on the written code.
 * TexteEnsemble and TexteCode write the parameters that go into the formats.
 */
#include "dialogs/TextesRegle.h"

#include "platform/io/FormText.h"
#include "platform/io/IniFile.h"

#include <QStringList>

namespace {
// One row for each text: its key, its built-in words and its member. A translation must keep the
// %1 and %2; NomMisere and TitreVariante are the two formats tested for them before use.
const platform::TextRow<TTextesRegle> Lignes[] = {
    {{"FamilleNim", "Nim"}, &TTextesRegle::FamilleNim},
    {{"FamilleSoustraction", "Ensemble de soustraction"}, &TTextesRegle::FamilleSoustraction},
    {{"FamilleOctal", "Prise et coupe (code octal)"}, &TTextesRegle::FamilleOctal},
    {{"FamilleMoore", "Nim de Moore"}, &TTextesRegle::FamilleMoore},
    {{"Kayles", "Kayles"}, &TTextesRegle::Kayles},
    {{"Dawson", "Kayles de Dawson"}, &TTextesRegle::Dawson},
    {{"DawsonEchecs", "Échecs de Dawson"}, &TTextesRegle::DawsonEchecs},
    {{"Autre", "Autre code"}, &TTextesRegle::Autre},
    {{"NomSoustraction", "Soustraction {%1}"}, &TTextesRegle::NomSoustraction},
    {{"NomOctal", "Octal %1"}, &TTextesRegle::NomOctal},
    {{"NomMoore", "Nim de Moore (k = %1)"}, &TTextesRegle::NomMoore},
    {{"NomMisere", "%1 misère"}, &TTextesRegle::NomMisere},
    {{"TitreVariante", "%1 - %2"}, &TTextesRegle::TitreVariante},
    {{"CoupNim", "Prenez autant de pions que vous voulez dans une seule ligne."},
     &TTextesRegle::CoupNim},
    {{"CoupSoustraction", "Prenez dans une seule ligne un nombre de pions parmi %1."},
     &TTextesRegle::CoupSoustraction},
    {{"CoupKayles", "Prenez un pion, ou deux pions voisins ; pris au milieu d'une suite de "
                    "pions, ils la coupent en deux."},
     &TTextesRegle::CoupKayles},
    {{"CoupDawson", "Prenez deux pions voisins ; pris au milieu d'une suite de pions, ils la "
                    "coupent en deux. Un pion seul ne se prend pas."},
     &TTextesRegle::CoupDawson},
    {{"CoupDawsonEchecs", "Prenez un pion seul, deux pions voisins au bout d'une suite de "
                          "pions, ou trois pions voisins n'importe où dans une suite."},
     &TTextesRegle::CoupDawsonEchecs},
    {{"CoupOctal",
      "Prenez des pions voisins dans une suite de pions ; le k-ième chiffre du code %1 dit ce "
      "que prendre k pions peut faire : 1 vider la suite, 2 en laisser une, 4 la couper en "
      "deux (les chiffres s'additionnent)."},
     &TTextesRegle::CoupOctal},
    {{"CoupMoore", "Prenez autant de pions que vous voulez dans une à %1 lignes à la fois."},
     &TTextesRegle::CoupMoore},
    {{"FinNormale", "Qui ne peut plus jouer perd."}, &TTextesRegle::FinNormale},
    {{"FinMisere", "Qui ne peut plus jouer gagne."}, &TTextesRegle::FinMisere},
    {{"NouvellePartie", "Valider commence une nouvelle partie avec cette règle."},
     &TTextesRegle::NouvellePartie},
    {{"MemePartie", "Valider change la fin de la partie en cours sans la recommencer."},
     &TTextesRegle::MemePartie},
    {{"Enigmes", "Les énigmes gardent leur règle : celle-ci vaut pour les parties qui suivent."},
     &TTextesRegle::Enigmes},
    {{"FauteEnsemble", "De 1 à %1 nombres de 1 à %2, séparés par des virgules (1, 3, 4)."},
     &TTextesRegle::FauteEnsemble},
    {{"FauteCode", "0. puis de 1 à %1 chiffres de 0 à 7, pas tous 0 (0.77)."},
     &TTextesRegle::FauteCode},
    {{"FauteK", "Un nombre de %1 à %2."}, &TTextesRegle::FauteK},
    {{"MisereNonOfferte", "La misère n'est pas proposée pour ce jeu sur %1 lignes : sa "
                          "recherche parfaite dépasserait ses limites de mémoire et de temps."},
     &TTextesRegle::MisereNonOfferte},
};

// The name of an octal game: a preset's, else the code's.
QString NomOctal(const TRegle& regle, const TTextesRegle& t) {
    // The digits decide, not how the rule was chosen: a code typed by hand that equals a preset's
    // takes its name. PhraseCoup makes the same three tests, so a new preset must be added in both
    // places.
    if (regle.Chiffres == Kayles().Chiffres)
        return t.Kayles;
    if (regle.Chiffres == DawsonKayles().Chiffres)
        return t.Dawson;
    if (regle.Chiffres == DawsonEchecs().Chiffres)
        return t.DawsonEchecs;
    return t.NomOctal.arg(TexteCode(regle.Chiffres));
}

// Gives only the move; PhraseRegle adds the ending. The octal family leaves the switch to be
// sorted by its digits below.
QString PhraseCoup(const TRegle& regle, const TTextesRegle& t) {
    switch (regle.Famille) {
    case TFamille::Nim:
        return t.CoupNim;
    case TFamille::Soustraction:
        return t.CoupSoustraction.arg(TexteEnsemble(regle.Ensemble));
    case TFamille::Moore:
        return t.CoupMoore.arg(regle.K);
    case TFamille::Octal:
        break;
    }
    if (regle.Chiffres == Kayles().Chiffres)
        return t.CoupKayles;
    if (regle.Chiffres == DawsonKayles().Chiffres)
        return t.CoupDawson;
    if (regle.Chiffres == DawsonEchecs().Chiffres)
        return t.CoupDawsonEchecs;
    // The general sentence explains how to read the code. In 0.137, taking one counter may only
    // empty a run (1), taking two may empty it or leave one run (3 = 1 + 2), and taking three may
    // also cut it in two (7 = 1 + 2 + 4).
    return t.CoupOctal.arg(TexteCode(regle.Chiffres));
}
} // namespace

// Fills the texts with the built-in words, which Lire then replaces where the language file has
// its own.
TTextesRegle::TTextesRegle() {
    platform::showDesignTexts(*this, Lignes);
}

void TTextesRegle::Lire(const platform::IniFile& langue) {
    platform::readTexts(*this, Lignes, langue, QStringLiteral("Regle"));
}

// Keeps the order of the set as given, without sorting. An empty set gives an empty text.
QString TexteEnsemble(const std::vector<int>& ensemble) {
    QStringList nombres;
    for (int n : ensemble)
        nombres << QString::number(n);
    return nombres.join(QStringLiteral(", "));
}

QString TexteCode(const std::vector<std::uint8_t>& chiffres) {
    QString code = QStringLiteral("0.");
    // Adding the digit to the character 0 gives the right character only from 0 to 9, which covers
    // octal digits: 1, 3, 7 give "0.137". With no digits, "0." is left alone.
    for (std::uint8_t d : chiffres)
        code += QChar(u'0' + d);
    return code;
}

QString NomRegle(const TRegle& regle, const TTextesRegle& t) {
    QString nom;
    switch (regle.Famille) {
    case TFamille::Nim:
        nom = t.FamilleNim;
        break;
    case TFamille::Soustraction:
        nom = t.NomSoustraction.arg(TexteEnsemble(regle.Ensemble));
        break;
    case TFamille::Octal:
        nom = NomOctal(regle, t);
        break;
    case TFamille::Moore:
        nom = t.NomMoore.arg(regle.K);
        break;
    }
    // The misère format wraps the finished name, whatever the family: "Kayles" becomes "Kayles
    // misère". A translated format without %1 would lose the name, so the plain name is returned
    // instead.
    return regle.Misere && t.NomMisere.contains(QLatin1String("%1")) ? t.NomMisere.arg(nom) : nom;
}

// The space is added here, so neither text needs one at its edge, but each must carry its own full
// stop. Moore's game with k = 2 under the normal rule gives "Prenez autant de pions que vous
// voulez dans une à 2 lignes à la fois. Qui ne peut plus jouer perd."
QString PhraseRegle(const TRegle& regle, const TTextesRegle& t) {
    return PhraseCoup(regle, t) + QLatin1Char(' ') + (regle.Misere ? t.FinMisere : t.FinNormale);
}

QString AvecNomRegle(const TRegle& regle, const QString& texte, const TTextesRegle& t) {
    // Both places are checked because a format lacking one would drop the name or the text itself.
    if (regle.Famille == TFamille::Nim || !t.TitreVariante.contains(QLatin1String("%1")) ||
        !t.TitreVariante.contains(QLatin1String("%2")))
        return texte;
    // Both arguments go in with one call, so a %1 or %2 that happens to be in texte is left as it
    // is; two chained calls could replace it.
    return t.TitreVariante.arg(NomRegle(regle, t), texte);
}
