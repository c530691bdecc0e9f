#include "board/TextesRevue.h"

#include "board/Accessible.h"
#include "board/GenresJoueurs.h"
#include "platform/io/IniFile.h"

#include <utility>

TTextesRevue::TTextesRevue() {
    for (const TGenreJoueur& g : GenresJoueurs)
        Genres[g.Type] = QString::fromUtf8(g.Texte);
}

TTextesRevue LireTextesRevue(const platform::IniFile& langue) {
    // Each key names the field it sets.
    static const std::pair<const char*, QString TTextesRevue::*> Cles[] = {
        {"RevueTitre", &TTextesRevue::Titre},
        {"RevueCoup", &TTextesRevue::Coup},
        {"RevuePrise", &TTextesRevue::Prise},
        {"RevueGagne", &TTextesRevue::Gagne},
        {"RevueLaisseGain", &TTextesRevue::LaisseGain},
        {"RevueSansGain", &TTextesRevue::SansGain},
        {"RevuePremiere", &TTextesRevue::Premiere},
        {"FinLaissee", &TTextesRevue::FinLaissee},
        {"FinLaisseeAussitot", &TTextesRevue::FinLaisseeAussitot},
        {"FinTenue", &TTextesRevue::FinTenue},
    };
    TTextesRevue t;
    for (const auto& [cle, champ] : Cles)
        t.*champ = langue.readString(QStringLiteral("Enseignement"), QLatin1String(cle), t.*champ);
    // The kinds read as the players' menus show them.
    for (const TGenreJoueur& g : GenresJoueurs)
        t.Genres[g.Type] =
            langue.readString(QStringLiteral("AccueilNim"), QLatin1String(g.Cle), t.Genres[g.Type]);
    return t;
}

QString TexteCoupJuge(const TTextesRevue& textes, const TCoupJuge& coup) {
    const QString genre = coup.Genre < textes.Genres.size() ? textes.Genres[coup.Genre] : QString();
    QString verdict;
    switch (coup.Verdict) {
    case TVerdict::Gagne:
        verdict = textes.Gagne;
        break;
    case TVerdict::LaisseGain:
        verdict = FormatAccessible(textes.LaisseGain, {coup.LigneGagnante, coup.NombreGagnant});
        if (coup.Premiere)
            verdict += QStringLiteral(" (") + textes.Premiere + QLatin1Char(')');
        break;
    case TVerdict::SansGain:
        verdict = textes.SansGain;
        break;
    }
    return FormatAccessible(textes.Coup, {coup.Numero, coup.Joueur}) + QStringLiteral(" (") +
           genre + QStringLiteral(") — ") +
           FormatAccessible(textes.Prise, {coup.Ligne, coup.Nombre}) + QStringLiteral(" — ") +
           verdict;
}

QString TexteDecision(const TTextesRevue& textes, const TRevue& revue) {
    const TDecision& d = revue.Decision;
    switch (d.Sorte) {
    case TDecision::Nature::Aucune:
        break;
    case TDecision::Nature::Laissee: {
        const TCoupJuge& c = revue.Coups[std::size_t(d.Coup)];
        return FormatAccessible(
            d.Depuis == c.Numero ? textes.FinLaisseeAussitot : textes.FinLaissee,
            {d.Joueur, d.Depuis, c.Numero, c.Ligne, c.Nombre, c.LigneGagnante, c.NombreGagnant});
    }
    case TDecision::Nature::Tenue:
        return FormatAccessible(textes.FinTenue, {d.Joueur, d.Depuis});
    }
    return {};
}
