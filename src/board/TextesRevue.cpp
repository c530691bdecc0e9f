/*
 * Builds the sentences that review a finished or current game. The table Textes ties each language
 * key to a design text and to the field of TTextesRevue it fills, so a new object already holds
 * French and a language is read over it. TexteCoupJuge then makes the line of one judged move, and
 * TexteDecision the sentence on where the game turned. Both choose between row-and-count wording
 * and move notation by asking Variante about the move played.
 */
#include "board/TextesRevue.h"

#include "board/TextesLeconVariante.h"
#include "game/CodeVariante.h"
#include "platform/io/FormText.h"
#include "platform/io/Format.h"
#include "platform/io/IniFile.h"

namespace {
// Each key names the field it sets.
const platform::TextRow<TTextesRevue> Textes[] = {
    {{"RevueTitre", "Les coups de la partie"}, &TTextesRevue::Titre},
    {{"RevueCoup", "%d. Joueur %d"}, &TTextesRevue::Coup},
    {{"RevuePrise", "ligne %d, prend %d"}, &TTextesRevue::Prise},
    {{"RevueGagne", "coup gagnant"}, &TTextesRevue::Gagne},
    {{"RevueLaisseGain", "laisse la victoire : il fallait ligne %d, prendre %d"},
     &TTextesRevue::LaisseGain},
    {{"RevueSansGain", "aucun coup gagnant n'existait"}, &TTextesRevue::SansGain},
    {{"RevuePremiere", "première victoire laissée"}, &TTextesRevue::Premiere},
    {{"RevueAVenir", "pas encore joué"}, &TTextesRevue::AVenir},
    {{"RevueCommentaire", "note : « %1 »"}, &TTextesRevue::Commentaire},
    {{"FinLaissee", "Joueur %d tenait la victoire depuis le coup %d et l'a laissée au coup %d "
                    "(ligne %d, prendre %d ; il fallait ligne %d, prendre %d)."},
     &TTextesRevue::FinLaissee},
    {{"FinLaisseeAussitot", "Joueur %0:d a laissé au coup %2:d la victoire qu'il tenait (ligne "
                            "%d, prendre %d ; il fallait ligne %d, prendre %d)."},
     &TTextesRevue::FinLaisseeAussitot},
    {{"FinTenue",
      "Joueur %d a tenu la victoire du coup %d jusqu'à la fin : aucun coup ne l'a laissée."},
     &TTextesRevue::FinTenue},
    {{"RevueJoue", "joue %1"}, &TTextesRevue::Joue},
    {{"RevueLaisseGainVariante", "laisse la victoire : il fallait jouer %1"},
     &TTextesRevue::LaisseGainVariante},
    {{"FinLaisseeVariante", "Joueur %d tenait la victoire depuis le coup %d et l'a laissée au "
                            "coup %d (%1 ; il fallait jouer %2)."},
     &TTextesRevue::FinLaisseeVariante},
    {{"FinLaisseeAussitotVariante",
      "Joueur %d a laissé au coup %d la victoire qu'il tenait (%1 ; il fallait jouer %2)."},
     &TTextesRevue::FinLaisseeAussitotVariante},
};

// A move judged under another rule than Nim's: it names its move in the record's notation.
bool Variante(const TCoupJuge& coup) {
    // With Prises empty, the move is told by Ligne and Nombre instead.
    return !coup.Coup.Prises.empty();
}
} // namespace

// Genres has no row in Textes, so it is filled apart; the null language gives each kind its own
// text.
TTextesRevue::TTextesRevue() : Genres(TextesGenres(GenresJoueurs, nullptr)) {
    platform::showDesignTexts(*this, Textes);
}

TTextesRevue LireTextesRevue(const platform::IniFile& langue) {
    TTextesRevue t;
    platform::readTexts(t, Textes, langue, QStringLiteral("Enseignement"));
    // Apart from the readTexts call, because the kinds come from another section, which TexteGenre
    // names itself.
    t.Genres = TextesGenres(GenresJoueurs, &langue);
    return t;
}

QString TexteGenre(const TGenreJoueur& genre, const platform::IniFile* langue) {
    // The text is decoded as UTF-8, which keeps its accents; the key below is read as Latin-1.
    const QString texte = QString::fromUtf8(genre.Texte);
    return langue
               ? langue->readString(QStringLiteral("AccueilNim"), QLatin1String(genre.Cle), texte)
               : texte;
}

QString TexteCoupJuge(const TTextesRevue& textes, const TCoupJuge& coup) {
    // Genre is a position in Genres, which must keep the order of GenresJoueurs; a position past
    // the end leaves the brackets empty.
    const QString genre = coup.Genre < textes.Genres.size() ? textes.Genres[coup.Genre] : QString();
    QString verdict;
    switch (coup.Verdict) {
    case TVerdict::Gagne:
        verdict = textes.Gagne;
        break;
    case TVerdict::LaisseGain:
        // The move played decides the wording for the winning move too, so both must be in the
        // same form.
        verdict = Variante(coup)
                      ? RemplacerMots(textes.LaisseGainVariante, TexteCoupVariante(coup.Gagnant))
                      : platform::formatOrAsWritten(textes.LaisseGain,
                                                    {coup.LigneGagnante, coup.NombreGagnant});
        if (coup.Premiere)
            verdict += QStringLiteral(" (") + textes.Premiere + QLatin1Char(')');
        break;
    case TVerdict::SansGain:
        verdict = textes.SansGain;
        break;
    }
    // The note is added after the number formatting, so a percent sign typed in it is not taken
    // for a placeholder.
    if (!coup.Commentaire.isEmpty())
        verdict += QStringLiteral(" — ") + textes.Commentaire.arg(coup.Commentaire);
    return platform::formatOrAsWritten(textes.Coup, {coup.Numero, coup.Joueur}) +
           QStringLiteral(" (") + genre + QStringLiteral(") — ") +
           (Variante(coup) ? RemplacerMots(textes.Joue, TexteCoupVariante(coup.Coup))
                           : platform::formatOrAsWritten(textes.Prise, {coup.Ligne, coup.Nombre})) +
           QStringLiteral(" — ") + verdict;
}

QString TexteDecision(const TTextesRevue& textes, const TRevue& revue) {
    const TDecision& d = revue.Decision;
    switch (d.Sorte) {
    case TDecision::Nature::Aucune:
        break;
    case TDecision::Nature::Laissee: {
        // Coup is a position in Coups and must be within it for a Laissee decision; the number
        // shown to the reader is Numero.
        const TCoupJuge& c = revue.Coups[std::size_t(d.Coup)];
        if (Variante(c)) {
            // Held from move 5 and lost at move 5 is "at once": the sentence then names that move
            // a single time.
            const bool aussitot = d.Depuis == c.Numero;
            const QString texte = RemplacerMots(
                aussitot ? textes.FinLaisseeAussitotVariante : textes.FinLaisseeVariante,
                TexteCoupVariante(c.Coup), TexteCoupVariante(c.Gagnant));
            // The moves are already in place; the numbers must match the %d left, two in the short
            // sentence and three in the long one.
            return aussitot ? platform::formatOrAsWritten(texte, {d.Joueur, c.Numero})
                            : platform::formatOrAsWritten(texte, {d.Joueur, d.Depuis, c.Numero});
        }
        // Both sentences get the same seven numbers. The short one skips Depuis by its indexes:
        // with 1, 5, 5, 3, 1, 3, 2, %0:d gives player 1, %2:d gives move 5, and the plain %d go on
        // from there with row 3, take 1, then row 3, take 2.
        return platform::formatOrAsWritten(
            d.Depuis == c.Numero ? textes.FinLaisseeAussitot : textes.FinLaissee,
            {d.Joueur, d.Depuis, c.Numero, c.Ligne, c.Nombre, c.LigneGagnante, c.NombreGagnant});
    }
    case TDecision::Nature::Tenue:
        return platform::formatOrAsWritten(textes.FinTenue, {d.Joueur, d.Depuis});
    }
    return {};
}
