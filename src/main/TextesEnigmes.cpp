/*
 * Puts the puzzle mode's sentences together from texts that a language file can replace. One
 * table, Lignes, ties each key and its French wording to a field; the constructor fills the fields
 * from the wordings, and Lire from the section Enigmes. TexteVerdict serves Nim, with Rate
 * explaining a wrong move; TexteVerdictVariante serves the other rules, with TexteCoup naming the
 * moves. They use the texts as they stand, so Lire must come first for a verdict in the file's
 * language.
 */
#include "main/TextesEnigmes.h"

#include "platform/io/FormText.h"
#include "platform/io/Format.h"
#include "platform/io/IniFile.h"

#include <QStringList>
#include <cstdlib>

namespace {
// The marks must suit the call that fills the text: Juste has %d for platform::formatOrAsWritten,
// Solution has %1 and %2 for QString::arg. A field without a row here is reached by neither the
// constructor nor Lire.
const platform::TextRow<TTextesEnigmes> Lignes[] = {
    {{"Menu", "Énigmes"}, &TTextesEnigmes::Menu},
    {{"MenuSerie", "Série"}, &TTextesEnigmes::MenuSerie},
    {{"MenuRevoir", "Revoir mes erreurs"}, &TTextesEnigmes::MenuRevoir},
    {{"MenuReessayer", "Réessayer"}, &TTextesEnigmes::MenuReessayer},
    {{"Titre", "Pionnade [Énigme %d - Classement : %d]"}, &TTextesEnigmes::Titre},
    {{"TitreSerie", "Pionnade [Série, énigme %d de cote %d - Classement : %d]"},
     &TTextesEnigmes::TitreSerie},
    {{"TitreRevue", "Pionnade [Erreur à revoir, énigme %d - Classement : %d]"},
     &TTextesEnigmes::TitreRevue},
    {{"AccEnigme", "Énigme de cote %d : un seul coup gagne, à vous de le "
                   "trouver. Classement : %d"},
     &TTextesEnigmes::AccEnigme},
    {{"NumeroSerie", "Série, énigme %1."}, &TTextesEnigmes::NumeroSerie},
    {{"NumeroRevue", "Erreur %1 sur %2."}, &TTextesEnigmes::NumeroRevue},
    {{"Juste", "Juste ! Le coup gagnant : sur la ligne %d, prendre %d."}, &TTextesEnigmes::Juste},
    {{"PourquoiSomme", "Il laisse une somme de Nim de 0 : tout coup de l'adversaire la rend "
                       "non nulle, et vous la ramènerez à 0 jusqu'au dernier pion."},
     &TTextesEnigmes::PourquoiSomme},
    {{"PourquoiSommeMisere",
      "Il laisse une somme de Nim de 0 et une ligne de deux pions ou plus : vous la "
      "ramènerez à 0, puis laisserez un nombre impair de lignes d'un pion."},
     &TTextesEnigmes::PourquoiSommeMisere},
    {{"PourquoiUns", "Il ne laisse que des lignes d'un pion, en nombre impair : le dernier "
                     "pion reviendra à l'adversaire."},
     &TTextesEnigmes::PourquoiUns},
    {{"Faux", "Faux."}, &TTextesEnigmes::Faux},
    {{"Laisse", "Votre coup laisse les lignes %1 : somme de Nim %2, colonnes impaires : %3."},
     &TTextesEnigmes::Laisse},
    {{"LaisseUns", "Votre coup ne laisse que des lignes d'un pion, en nombre pair : le "
                   "dernier pion vous reviendra."},
     &TTextesEnigmes::LaisseUns},
    {{"DernierPion", "Vous avez pris le dernier pion : qui le prend perd."},
     &TTextesEnigmes::DernierPion},
    {{"Reponse", "L'adversaire gagne alors : sur la ligne %1, prendre %2 (les pions marqués)."},
     &TTextesEnigmes::Reponse},
    {{"Solution", "Le coup gagnant : sur la ligne %1, prendre %2."}, &TTextesEnigmes::Solution},
    {{"Classement", "Classement : %1 (%2)."}, &TTextesEnigmes::Classement},
    {{"NonClassee", "Essai non classé."}, &TTextesEnigmes::NonClassee},
    {{"SerieEnCours", "Série : %d. Meilleure série : %d."}, &TTextesEnigmes::SerieEnCours},
    {{"SerieFinie", "Série terminée : %d. Meilleure série : %d."}, &TTextesEnigmes::SerieFinie},
    {{"RevueFinie", "Plus d'erreur à revoir : F2 reprend les énigmes classées."},
     &TTextesEnigmes::RevueFinie},
    {{"PasDeConseil", "Pas d'indice pendant une énigme : cherchez le seul coup gagnant."},
     &TTextesEnigmes::PasDeConseil},
    {{"Repondue", "Énigme terminée : F2 pour la suivante."}, &TTextesEnigmes::Repondue},
    {{"AucuneErreur", "Aucune erreur à revoir."}, &TTextesEnigmes::AucuneErreur},
    {{"Prise", "sur la ligne %1, prendre %2"}, &TTextesEnigmes::Prise},
    {{"PrisePlace", "sur la ligne %1, prendre %2 à partir du pion %3"},
     &TTextesEnigmes::PrisePlace},
    {{"EtPrise", "et"}, &TTextesEnigmes::EtPrise},
    {{"JusteVariante", "Juste ! Le coup gagnant : %1."}, &TTextesEnigmes::JusteVariante},
    {{"PourquoiValeurs", "Il laisse des tas dont les valeurs ont une somme de Nim de 0 : tout "
                         "coup de l'adversaire la rend non nulle."},
     &TTextesEnigmes::PourquoiValeurs},
    {{"PourquoiMoore", "Il laisse dans chaque colonne binaire un nombre de 1 multiple de %1."},
     &TTextesEnigmes::PourquoiMoore},
    {{"PourquoiMisereVariante", "Après lui, aucun coup de l'adversaire ne gagne : "
                                "l'ordinateur a vérifié toutes les suites."},
     &TTextesEnigmes::PourquoiMisereVariante},
    {{"ReponseVariante", "L'adversaire gagne alors : %1 (les pions marqués)."},
     &TTextesEnigmes::ReponseVariante},
    {{"SolutionVariante", "Le coup gagnant : %1."}, &TTextesEnigmes::SolutionVariante},
};

// Rows are numbered from 1, so index 0 is passed over, and n must stay below the size of comptes.
// Counts 3, 5 and 1 with n = 3 give "3, 5, 1".
QString Comptes(const TComptes& comptes, int n) {
    QStringList liste;
    for (int i = 1; i <= n; ++i)
        liste << QString::number(comptes[i]);
    return liste.join(QStringLiteral(", "));
}

QString Colonnes(const std::vector<int>& colonnes) {
    QStringList liste;
    for (int c : colonnes)
        liste << QString::number(c);
    // With no odd column the list would be empty and Laisse would end on a blank, so "0" stands
    // there.
    return liste.isEmpty() ? QStringLiteral("0") : liste.join(QStringLiteral(", "));
}

// What a wrong move left, in the rule's terms, and the reply that wins from there.
QString Rate(const TTextesEnigmes& t, const TPosition& p, const TExplication& e) {
    QString texte;
    switch (e.Raison) {
    case TRaison::UnsPairs:
        texte = t.LaisseUns;
        break;
    case TRaison::DernierPionPris:
        texte = t.DernierPion;
        break;
    default:
        // Any other reason lands here. The arg that fills several marks at once takes strings,
        // hence QString::number for the sum. Rows 1, 2, 1 and a SommeNim of 2 give "les lignes 1,
        // 2, 1 : somme de Nim 2".
        texte = t.Laisse.arg(Comptes(e.Apres, p.NbLignes), QString::number(e.SommeNim),
                             Colonnes(e.ColonnesImpaires));
        break;
    }
    // The reply is optional: without one the text ends after what the move left, with no trailing
    // space for TexteVerdict to double.
    if (e.Reponse)
        texte += QLatin1Char(' ') + t.Reponse.arg(e.Reponse->Ligne).arg(e.Reponse->Nombre);
    return texte;
}
} // namespace

TTextesEnigmes::TTextesEnigmes() {
    platform::showDesignTexts(*this, Lignes);
}

void TTextesEnigmes::Lire(const platform::IniFile& langue) {
    platform::readTexts(*this, Lignes, langue, QStringLiteral("Enigmes"));
}

QString TexteVerdict(const TTextesEnigmes& t, const TEnigme& enigme, const TExplication& e) {
    const TCoupChoisi& s = enigme.Solution;
    if (e.Gagnant()) {
        // UnsImpairs comes before the misère test because its reason differs: rows 1, 1, 1 have a
        // nim-sum of 1, so PourquoiSommeMisere, which speaks of 0 and a row of two pawns or more,
        // would be false for them.
        const QString pourquoi = e.Raison == TRaison::UnsImpairs ? t.PourquoiUns
                                 : enigme.Position.Misere        ? t.PourquoiSommeMisere
                                                                 : t.PourquoiSomme;
        return platform::formatOrAsWritten(t.Juste, {s.Ligne, s.Nombre}) + QLatin1Char(' ') +
               pourquoi;
    }
    return t.Faux + QLatin1Char(' ') + Rate(t, enigme.Position, e) + QLatin1Char(' ') +
           t.Solution.arg(s.Ligne).arg(s.Nombre);
}

QString TexteCoup(const TTextesEnigmes& t, const TCoupVariante& coup) {
    QStringList prises;
    // A Place above 0 names the first pawn taken; otherwise the shorter wording is used. Taking 1
    // from pawn 2 on row 3, and 2 on row 5 with Place 0, reads "sur la ligne 3, prendre 1 à partir
    // du pion 2 et sur la ligne 5, prendre 2". A move without takings gives an empty text.
    for (const TPrise& p : coup.Prises)
        prises << (p.Place > 0 ? t.PrisePlace.arg(p.Ligne).arg(p.Nombre).arg(p.Place)
                               : t.Prise.arg(p.Ligne).arg(p.Nombre));
    return prises.join(QLatin1Char(' ') + t.EtPrise + QLatin1Char(' '));
}

QString TexteVerdictVariante(const TTextesEnigmes& t, const TEnigmeVariante& enigme, bool juste,
                             const std::optional<TCoupVariante>& reponse) {
    const TRegle& regle = enigme.Position.Regle;
    const QString solution = TexteCoup(t, enigme.Solution);
    if (juste) {
        // Misère is tested before the family, so a misère Moore game gets PourquoiMisereVariante
        // and not the column reason. In normal play Moore's divisor is K + 1: with K = 2, the
        // number of 1s in each binary column is a multiple of 3. The other families get the reason
        // about heap values.
        const QString pourquoi = regle.Misere ? t.PourquoiMisereVariante
                                 : regle.Famille == TFamille::Moore
                                     ? t.PourquoiMoore.arg(regle.K + 1)
                                     : t.PourquoiValeurs;
        return t.JusteVariante.arg(solution) + QLatin1Char(' ') + pourquoi;
    }
    QString texte = t.Faux;
    // With no reply to show, the text goes from Faux straight to the solution.
    if (reponse)
        texte += QLatin1Char(' ') + t.ReponseVariante.arg(TexteCoup(t, *reponse));
    return texte + QLatin1Char(' ') + t.SolutionVariante.arg(solution);
}
