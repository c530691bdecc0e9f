/*
 * Gives the board its French texts and reads a language's section over them. The row text for one
 * pawn stays out of the table because its default depends on the plural text, which must therefore
 * be read first.
 */
#include "board/ObjNim.h"
#include "platform/io/FormText.h"
#include "platform/io/IniFile.h"

namespace {
const platform::TextRow<TTextesPlateau> Textes[] = {
    {{"Conseil", "Sélectionnez %d pions sur la ligne numéro %d"}, &TTextesPlateau::Conseil},
    {{"ConseilLibre", "Vous pouvez jouer ce que vous voulez ..."}, &TTextesPlateau::ConseilLibre},
    {{"AccPlateau", "Plateau"}, &TTextesPlateau::Plateau},
    {{"AccLigne", "Ligne %d, %d pions"}, &TTextesPlateau::Ligne},
    {{"AccPion", "Ligne %d, pion %d"}, &TTextesPlateau::Pion},
    {{"AccPionSelectionne", "Ligne %d, pion %d, sélectionné"}, &TTextesPlateau::PionSelectionne},
};
// Optional: its default is the French singular, or the plural of a language that gives one.
const platform::FormText UnPion = {"AccLigneUnPion", "Ligne %d, %d pion"};
} // namespace

TTextesPlateau::TTextesPlateau() {
    platform::showDesignTexts(*this, Textes);
    LigneUnPion = UnPion.designText();
}

TTextesPlateau LireTextesPlateau(const platform::IniFile& langue, const QString& section) {
    TTextesPlateau textes;
    // Keeps the French plural to tell, after reading, whether the language brought its own.
    const QString ligne = textes.Ligne;
    platform::readTexts(textes, Textes, langue, section);
    // A language with its own plural but no singular gets that plural for one pawn too, not a
    // French sentence among its own.
    textes.LigneUnPion =
        langue.readString(section, QLatin1String(UnPion.key),
                          textes.Ligne == ligne ? UnPion.designText() : textes.Ligne);
    return textes;
}
