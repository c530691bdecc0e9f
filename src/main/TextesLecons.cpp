/*
 * Supplies the lessons' texts from two tables: Lignes for the mode's own sentences, each tied to a
 * field, and TextesParLecon for a title, a text and a question per lesson. The constructor fills
 * everything with the French wording written here; Lire then fills it again from the section
 * Lecons of a language file. LireMenuLecons stands apart and gets the menu's text without building
 * a TTextesLecons, hence without going through the thirty lesson texts.
 */
#include "main/TextesLecons.h"

#include "platform/io/FormText.h"
#include "platform/io/IniFile.h"

namespace {
const QString Section = QStringLiteral("Lecons");

// The row for Menu must stay first, since LireMenuLecons takes Lignes[0]. QString::arg fills marks
// by number and not by place, so a sentence may turn them round: CaseFausse with 4 pawns and 3
// typed starts "Pas 3 pour 4 pions".
const platform::TextRow<TTextesLecons> Lignes[] = {
    {{"Menu", "Leçons"}, &TTextesLecons::Menu},
    {{"Titre", "Pionnade [Leçon %1 sur %2 : %3]"}, &TTextesLecons::Titre},
    {{"Liste", "Les leçons"}, &TTextesLecons::Liste},
    {{"Reussie", "%1 (réussie)"}, &TTextesLecons::Reussie},
    {{"Bravo", "Bravo, c'est juste ! Leçon réussie."}, &TTextesLecons::Bravo},
    {{"CoupFaux", "Ce coup laisse à l'adversaire une position gagnante. Essayez encore."},
     &TTextesLecons::CoupFaux},
    {{"ValeurFausse", "Ce n'est pas %1. Essayez encore."}, &TTextesLecons::ValeurFausse},
    {{"Reponse", "Votre réponse"}, &TTextesLecons::Reponse},
    {{"Case", "Valeur d'une ligne de %1 pions"}, &TTextesLecons::Case},
    {{"CaseJuste", "Juste : %1 pions valent %2."}, &TTextesLecons::CaseJuste},
    {{"CaseFausse", "Pas %2 pour %1 pions : regardez les valeurs que laissent ses coups, et "
                    "prenez la plus petite qui manque."},
     &TTextesLecons::CaseFausse},
    {{"PartiePerdue", "PC expert a gagné : recommencez la leçon pour rejouer."},
     &TTextesLecons::PartiePerdue},
    {{"Recommencer", "&Recommencer"}, &TTextesLecons::Recommencer},
};

// Each lesson's title, sentences and question, in the order of Lecons().
const platform::FormText TextesParLecon[][3] = {
    {{"Titre1", "Prendre 1, 2 ou 3"},
     {"Texte1", "Chacun à son tour prend 1, 2 ou 3 pions de la ligne ; qui prend le dernier "
                "gagne. Laissez un multiple de 4 : quoi que fasse l'adversaire, vous pourrez y "
                "revenir."},
     {"Question1", "Jouez le coup gagnant."}},
    {{"Titre2", "Prendre 1, 3 ou 4"},
     {"Texte2", "Avec 1, 3 ou 4, les positions perdantes sont 0, 2, 7, 9, 14, 16… : le motif "
                "se répète tous les 7, mais ce ne sont pas des multiples."},
     {"Question2", "Jouez le coup gagnant."}},
    {{"Titre3", "La valeur d'une ligne"},
     {"Texte3", "Avec deux lignes, les tailles ne suffisent plus : 3 et 7 sont différentes, et "
                "pourtant cette position est perdue. Chaque ligne vaut une ligne de Nim d'une "
                "certaine taille : sa valeur (ici, sa taille modulo 4)."},
     {"Question3", "Tapez la valeur de la ligne 4, puis Entrée."}},
    {{"Titre4", "Le mex"},
     {"Texte4", "La valeur d'une ligne est le plus petit nombre, à partir de 0, qui n'est la "
                "valeur d'aucune ligne que ses coups laissent : le mex. Avec 1, 3 ou 4, 0 pion "
                "vaut 0 ; 1 pion laisse 0, qui vaut 0, donc il vaut 1."},
     {"Question4", "Remplissez la table case après case : tapez la valeur, puis Entrée."}},
    {{"Titre5", "Les valeurs s'additionnent"},
     {"Texte5", "Plusieurs lignes valent la somme de Nim de leurs valeurs, comme des lignes de "
                "Nim. Ici 1, 2 et 1 : la somme vaut 2, ramenez-la à 0."},
     {"Question5", "Jouez un coup gagnant."}},
    {{"Titre6", "Kayles : couper la ligne"},
     {"Texte6", "Au Kayles, on prend 1 pion ou 2 pions voisins ; prendre au milieu coupe la "
                "ligne en deux jeux. Coupez-la en deux moitiés égales, puis imitez "
                "l'adversaire de l'autre côté."},
     {"Question6", "Jouez le coup gagnant."}},
    {{"Titre7", "Les valeurs de Kayles"},
     {"Texte7", "Une ligne coupée vaut la somme de Nim de ses deux morceaux. Les valeurs de "
                "Kayles se répètent tous les 12, mais seulement à partir de 71 : avant, il y a "
                "des exceptions. 4 pions valent 1 et 7 pions valent 2."},
     {"Question7", "Tapez la valeur de toute la position, puis Entrée."}},
    {{"Titre8", "Le Nim de Moore"},
     {"Texte8", "Ici, un coup peut prendre dans 2 lignes à la fois. Écrivez les lignes en "
                "binaire : la position est perdue quand chaque colonne compte un nombre de 1 "
                "multiple de 3."},
     {"Question8", "Jouez le coup gagnant : il prend dans deux lignes."}},
    {{"Titre9", "Misère : le Nim"},
     {"Texte9", "Qui prend le dernier pion perd. Au Nim, on joue comme d'habitude jusqu'à la "
                "fin, où il faut laisser un nombre impair de lignes d'un pion."},
     {"Question9", "Jouez le coup gagnant."}},
    {{"Titre10", "Misère : Kayles"},
     {"Texte10",
      "Au Kayles en misère, on ne connaît pas de règle simple : l'ordinateur a "
      "examiné toutes les positions. La vue « Apprendre à gagner » (F3) montre les coups "
      "qui gagnent."},
     {"Question10", "Battez PC expert."}},
};
// Lessons are matched by position alone, the row at index 0 being lesson 1, so a lesson added,
// dropped or moved in Lecons() needs the same change here. This check holds the number of rows but
// not their order. Some texts also quote their position: Texte5 speaks of values 1, 2 and 1, whose
// nim-sum is 2.
static_assert(std::size(TextesParLecon) == 10);
} // namespace

TTextesLecons::TTextesLecons() {
    platform::showDesignTexts(*this, Lignes);
    // The rows of Lignes point at single strings and cannot reach the vector, so the lessons are
    // filled by a loop of their own.
    for (const auto& t : TextesParLecon)
        Lecons.push_back({t[0].designText(), t[1].designText(), t[2].designText()});
}

QString LireMenuLecons(const platform::IniFile* langue) {
    const platform::FormText& menu = Lignes[0].text;
    // A null langue gives the French wording, the same text as the constructor's.
    return langue ? menu.read(*langue, Section) : menu.designText();
}

void TTextesLecons::Lire(const platform::IniFile& langue) {
    platform::readTexts(*this, Lignes, langue, Section);
    // The constructor has already put ten lessons in: without the clear, Lire would leave twenty,
    // the French ones first, and a lesson's index would still find the old text. The same holds
    // for a second Lire.
    Lecons.clear();
    for (const auto& t : TextesParLecon)
        Lecons.push_back(
            {t[0].read(langue, Section), t[1].read(langue, Section), t[2].read(langue, Section)});
}
