/*
 * Holds the fault texts in one table and builds messages from them. TexteDeFaute finds a fault's
 * row, and ComposerFaute adds the line and the word around a text in whichever language the caller
 * passes with its formats. DecrireErreur chains the two with the table's English text and fixed
 * English formats.
 */
#include "game/FautesNotation.h"

// The size is fixed here and in the header: when a fault is added both must grow, or the extra row
// does not compile. A row left out would be filled with null texts.
const std::array<TTexteFaute, 18> TextesFautes = {{
    {TFaute::Aucune, "Faute0", "aucune erreur", "no error"},
    {TFaute::PasDuTexte, "Faute1", "ce n'est pas du texte UTF-8", "not UTF-8 text"},
    {TFaute::TagMalForme, "Faute2", "une étiquette n'a pas la forme [Nom \"valeur\"]",
     "a tag is not of the form [Name \"value\"]"},
    {TFaute::TagEnDouble, "Faute3", "une étiquette est donnée deux fois", "a tag is given twice"},
    {TFaute::JeuInconnu, "Faute4", "ce n'est pas une partie de Nim", "not a game of Nim"},
    {TFaute::RegleInconnue, "Faute5", "règle inconnue (normal ou misère)",
     "unknown rule (normal or misere)"},
    {TFaute::SansDepart, "Faute6", "l'étiquette Start manque", "the Start tag is missing"},
    {TFaute::DepartMalForme, "Faute7", "une position est de 3 à 9 nombres",
     "a position is 3 to 9 numbers"},
    {TFaute::CompteHorsPyramide, "Faute8", "un nombre dépasse ce que sa ligne de la pyramide tient",
     "a number is more than its row of the pyramid holds"},
    {TFaute::DepartVide, "Faute9", "la position n'a aucun pion", "the position has no pawn"},
    {TFaute::JoueurInconnu, "Faute10", "genre de joueur inconnu", "unknown kind of player"},
    {TFaute::ResultatInconnu, "Faute11", "résultat inconnu (1, 2 ou *)",
     "unknown result (1, 2 or *)"},
    {TFaute::CoupMalForme, "Faute12", "un coup s'écrit LIGNE:NOMBRE",
     "a move is written ROW:COUNT"},
    {TFaute::LigneHorsPlateau, "Faute13", "cette ligne n'est pas sur le plateau",
     "the row is not on the board"},
    {TFaute::TropDePions, "Faute14", "le coup prend plus de pions que la ligne n'en a",
     "the move takes more pawns than the row holds"},
    {TFaute::CommentaireOuvert, "Faute15", "un commentaire n'est pas fermé",
     "a comment is not closed"},
    {TFaute::PartieFinie, "FautePartieFinie", "la partie est finie à la ligne %1 du fichier",
     "the game is over at line %1"},
    {TFaute::PasUnePosition, "FautePasUnePosition",
     "ce n'est pas une position (de 3 à 9 nombres de pions, puis la règle)",
     "not a position (3 to 9 counts of pawns, then the rule)"},
}};

const TTexteFaute& TexteDeFaute(TFaute faute) {
    for (const TTexteFaute& t : TextesFautes)
        if (t.Faute == faute)
            return t;
    // The first row has to stay TFaute::Aucune, since it answers for a value that no row names.
    return TextesFautes[0];
}

QString ComposerFaute(const QString& texte, const QString& formatLigne, const QString& formatMot,
                      const TErreurNotation& erreur) {
    QString message = texte;
    if (texte.contains(QLatin1String("%1")))
        message = texte.arg(erreur.Ligne);
    else if (erreur.Ligne > 0)
        message = formatLigne.arg(QString::number(erreur.Ligne), texte);
    // The two-argument arg fills both markers in one pass, so a %1 inside the word stays as it is.
    if (!erreur.Mot.isEmpty())
        message = formatMot.arg(message, erreur.Mot);
    return message;
}

QString DecrireErreur(const TErreurNotation& e) {
    return ComposerFaute(QString::fromUtf8(TexteDeFaute(e.Faute).Anglais),
                         QStringLiteral("line %1: %2"), QStringLiteral("%1 \"%2\""), e);
}
