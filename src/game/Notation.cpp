#include "game/Notation.h"

#include "game/GenresJoueurs.h"
#include "game/Position.h"
#include "game/Revue.h"

#include <QList>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>

namespace {

const QLatin1String Misere("misere");
const QLatin1String Normale("normal");

bool EstBlanc(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QList<QStringView> Mots(QStringView texte) {
    QList<QStringView> mots;
    qsizetype i = 0;
    while (i < texte.size()) {
        while (i < texte.size() && EstBlanc(texte[i]))
            ++i;
        const qsizetype debut = i;
        while (i < texte.size() && !EstBlanc(texte[i]))
            ++i;
        if (i > debut)
            mots.append(texte.mid(debut, i - debut));
    }
    return mots;
}

bool EstChiffre(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A whole number of at most four digits: larger ones are out of every range here.
std::optional<int> Nombre(QStringView mot) {
    if (mot.isEmpty() || mot.size() > 4)
        return std::nullopt;
    int n = 0;
    for (QChar c : mot) {
        if (!EstChiffre(c))
            return std::nullopt;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

bool EstChiffres(QStringView mot) {
    return !mot.isEmpty() && std::all_of(mot.begin(), mot.end(), EstChiffre);
}

// The counts of rows 1 to n, n being the number of words.
std::optional<TPosition> LireComptes(const QList<QStringView>& mots, TErreurNotation& erreur) {
    if (mots.size() < NbLignesMin || mots.size() > NbLignesJeu) {
        erreur.Faute = TFaute::DepartMalForme;
        return std::nullopt;
    }
    TPosition p;
    p.NbLignes = int(mots.size());
    for (int i = 1; i <= p.NbLignes; ++i) {
        const QStringView mot = mots[i - 1];
        if (!EstChiffres(mot)) {
            erreur.Faute = TFaute::DepartMalForme;
            erreur.Mot = mot.toString();
            return std::nullopt;
        }
        const std::optional<int> n = Nombre(mot);
        if (!n || *n > 2 * i - 1) {
            erreur.Faute = TFaute::CompteHorsPyramide;
            erreur.Mot = mot.toString();
            return std::nullopt;
        }
        p.Comptes[i] = *n;
    }
    if (!PositionValide(p.NbLignes, p.Comptes)) {
        erreur.Faute = TFaute::DepartVide;
        return std::nullopt;
    }
    return p;
}

QString Coup(int ligne, int nombre) {
    return QStringLiteral("%1:%2").arg(ligne).arg(nombre);
}

QString Commentaire(const TCoupJuge& juge) {
    switch (juge.Verdict) {
    case TVerdict::Gagne:
        return QStringLiteral("wins");
    case TVerdict::LaisseGain:
        return QStringLiteral("throws the win away: ") +
               Coup(juge.LigneGagnante, juge.NombreGagnant);
    case TVerdict::SansGain:
        break;
    }
    return QStringLiteral("no winning move");
}

QString Guillemets(const QString& valeur) {
    QString out = valeur;
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('"'), QLatin1String("\\\""));
    out.remove(QLatin1Char('\n'));
    out.remove(QLatin1Char('\r'));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

bool EstNomDeTag(QStringView nom) {
    return !nom.isEmpty() && std::all_of(nom.begin(), nom.end(), [](QChar c) {
        return c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('_'));
    });
}

// [Name "value"], blanks allowed around its parts; nothing but blanks after it.
std::optional<std::pair<QString, QString>> LireTag(QStringView ligne) {
    qsizetype i = 1; // after '['
    auto blancs = [&] {
        while (i < ligne.size() && EstBlanc(ligne[i]))
            ++i;
    };
    blancs();
    const qsizetype debut = i;
    while (i < ligne.size() && !EstBlanc(ligne[i]) && ligne[i] != QLatin1Char('"'))
        ++i;
    const QStringView nom = ligne.mid(debut, i - debut);
    if (!EstNomDeTag(nom))
        return std::nullopt;
    blancs();
    if (i >= ligne.size() || ligne[i] != QLatin1Char('"'))
        return std::nullopt;
    ++i;
    QString valeur;
    for (;; ++i) {
        if (i >= ligne.size())
            return std::nullopt;
        if (ligne[i] == QLatin1Char('"'))
            break;
        if (ligne[i] == QLatin1Char('\\')) {
            if (++i >= ligne.size())
                return std::nullopt;
        }
        // A value stays on its line: a control character (a lone carriage return among
        // them) would not read back from the record written again.
        if (ligne[i].unicode() < 0x20 || ligne[i].unicode() == 0x7f)
            return std::nullopt;
        valeur += ligne[i];
    }
    ++i;
    blancs();
    if (i >= ligne.size() || ligne[i] != QLatin1Char(']'))
        return std::nullopt;
    ++i;
    blancs();
    if (i != ligne.size())
        return std::nullopt;
    return std::make_pair(nom.toString(), valeur);
}

struct MotCoup {
    QString texte;
    int ligne = 0;
};

struct Tag {
    QString valeur;
    int ligne = 0;
};

} // namespace

QString TexteComptes(int n, const TComptes& comptes) {
    QStringList mots;
    for (int i = 1; i <= n && i <= NbLignesMax; ++i)
        mots << QString::number(comptes[i]);
    return mots.join(QLatin1Char(' '));
}

QString CodePosition(const TPosition& position) {
    QString code = TexteComptes(position.NbLignes, position.Comptes);
    if (position.Misere)
        code += QLatin1Char(' ') + Misere;
    return code;
}

std::optional<TPosition> LireCodePosition(const QString& code, TErreurNotation* erreur) {
    TErreurNotation faute;
    QList<QStringView> mots = Mots(QStringView(code).trimmed());
    bool misere = false;
    if (!mots.isEmpty() && !EstChiffres(mots.last())) {
        if (mots.last() == Misere)
            misere = true;
        else if (mots.last() != Normale) {
            faute.Faute = TFaute::RegleInconnue;
            faute.Mot = mots.last().toString();
        }
        mots.removeLast();
    }
    std::optional<TPosition> p;
    if (faute.Faute == TFaute::Aucune)
        p = LireComptes(mots, faute);
    if (!p) {
        if (erreur)
            *erreur = faute;
        return std::nullopt;
    }
    p->Misere = misere;
    return p;
}

std::optional<TComptes> PositionApres(const TNotation& notation) {
    const TPosition& d = notation.Depart;
    if (!PositionValide(d.NbLignes, d.Comptes))
        return std::nullopt;
    TComptes comptes = d.Comptes;
    for (const TCoupChoisi& c : notation.Coups) {
        if (c.Ligne < 1 || c.Ligne > d.NbLignes || c.Nombre < 1 || c.Nombre > comptes[c.Ligne])
            return std::nullopt;
        comptes[c.Ligne] -= c.Nombre;
    }
    return comptes;
}

QString ResultatNotation(const TNotation& notation) {
    const std::optional<TComptes> fin = PositionApres(notation);
    if (!fin || notation.Coups.empty() ||
        std::any_of(fin->begin() + 1, fin->end(), [](int c) { return c > 0; }))
        return QStringLiteral("*");
    const int dernier = 1 + int((notation.Coups.size() - 1) % 2);
    const int gagnant = notation.Depart.Misere ? 3 - dernier : dernier;
    return QString::number(gagnant);
}

QByteArray EcrireNotation(const TNotation& notation) {
    const TPosition& d = notation.Depart;
    QString texte;
    auto tag = [&](const QString& nom, const QString& valeur) {
        texte +=
            QLatin1Char('[') + nom + QLatin1Char(' ') + Guillemets(valeur) + QLatin1String("]\n");
    };
    tag(QStringLiteral("Game"), QStringLiteral("Nim"));
    tag(QStringLiteral("Rule"), d.Misere ? QString(Misere) : QString(Normale));
    tag(QStringLiteral("Start"), TexteComptes(d.NbLignes, d.Comptes));
    for (int j = 1; j <= 2; ++j)
        tag(QStringLiteral("Player%1").arg(j),
            QString::fromUtf8(GenreJoueur(notation.Joueurs[j]).Id));
    tag(QStringLiteral("Date"),
        notation.Date.isEmpty() ? QStringLiteral("????.??.??") : notation.Date);
    tag(QStringLiteral("Result"), ResultatNotation(notation));
    for (const auto& [nom, valeur] : notation.AutresTags)
        tag(nom, valeur);
    texte += QLatin1Char('\n');

    // The review judges the moves from the start: the pawns a move takes are only counted.
    std::vector<TCoup> joues;
    TComptes fin = d.Comptes;
    for (std::size_t k = 0; k < notation.Coups.size(); ++k) {
        TCoup coup;
        coup.Ligne = notation.Coups[k].Ligne;
        coup.Pions.assign(std::size_t(std::max(notation.Coups[k].Nombre, 0)), 0);
        coup.Joueur = 1 + int(k % 2);
        coup.Tour = int(k) + 1;
        if (coup.Ligne >= 1 && coup.Ligne <= NbLignesMax)
            fin[coup.Ligne] -= notation.Coups[k].Nombre;
        joues.push_back(std::move(coup));
    }
    const TRevue revue = Revoir(fin, d.NbLignes, joues, d.Misere);

    // Moves run on lines of at most 79 characters, a move never cut from its number and
    // its comment.
    constexpr int Largeur = 79;
    QString ligne;
    for (std::size_t k = 0; k < notation.Coups.size(); ++k) {
        QString unite = QStringLiteral("%1. ").arg(k + 1) +
                        Coup(notation.Coups[k].Ligne, notation.Coups[k].Nombre);
        if (k < revue.Coups.size())
            unite += QLatin1String(" {") + Commentaire(revue.Coups[k]) + QLatin1Char('}');
        if (!ligne.isEmpty() && ligne.size() + 1 + unite.size() > Largeur) {
            texte += ligne + QLatin1Char('\n');
            ligne.clear();
        }
        ligne += (ligne.isEmpty() ? QString() : QStringLiteral(" ")) + unite;
    }
    if (!ligne.isEmpty())
        texte += ligne + QLatin1Char('\n');
    return texte.toUtf8();
}

std::optional<TNotation> LireNotation(const QByteArray& octets, TErreurNotation* erreur) {
    TErreurNotation faute;
    auto echec = [&](TFaute f, int ligne, const QString& mot = QString()) {
        faute = {f, ligne, mot};
        if (erreur)
            *erreur = faute;
        return std::nullopt;
    };

    QByteArray bytes = octets;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QList<QByteArray> lignes = bytes.split('\n');
    std::vector<std::pair<QString, Tag>> tags; // in their order
    QSet<QString> noms;
    std::vector<MotCoup> mots;
    int commentaire = 0; // the line of the open comment, 0 outside one
    for (int l = 0; l < lignes.size(); ++l) {
        const int numero = l + 1;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString texte = utf8.decode(lignes[l]);
        if (utf8.hasError() || texte.contains(QChar(0)))
            return echec(TFaute::PasDuTexte, numero);
        if (texte.endsWith(QLatin1Char('\r')))
            texte.chop(1);
        const QStringView vue = QStringView(texte).trimmed();
        if (!commentaire && vue.startsWith(QLatin1Char('['))) {
            const auto tag = LireTag(vue);
            if (!tag)
                return echec(TFaute::TagMalForme, numero);
            // A set of the names, so that a file of many tags reads in linear time.
            if (noms.contains(tag->first))
                return echec(TFaute::TagEnDouble, numero, tag->first);
            noms.insert(tag->first);
            tags.push_back({tag->first, Tag{tag->second, numero}});
            continue;
        }
        // The moves: words between comments, a comment running on over lines.
        qsizetype i = 0;
        while (i < vue.size()) {
            if (commentaire) {
                const qsizetype fin = vue.indexOf(QLatin1Char('}'), i);
                if (fin < 0)
                    break;
                commentaire = 0;
                i = fin + 1;
                continue;
            }
            const QChar c = vue[i];
            if (EstBlanc(c)) {
                ++i;
            } else if (c == QLatin1Char('{')) {
                commentaire = numero;
                ++i;
            } else {
                const qsizetype debut = i;
                while (i < vue.size() && !EstBlanc(vue[i]) && vue[i] != QLatin1Char('{'))
                    ++i;
                mots.push_back({vue.mid(debut, i - debut).toString(), numero});
            }
        }
    }
    if (commentaire)
        return echec(TFaute::CommentaireOuvert, commentaire);

    auto trouver = [&](const char* nom) -> const Tag* {
        for (const auto& t : tags)
            if (t.first == QLatin1String(nom))
                return &t.second;
        return nullptr;
    };
    TNotation notation;
    if (const Tag* jeu = trouver("Game"); jeu && jeu->valeur != QLatin1String("Nim"))
        return echec(TFaute::JeuInconnu, jeu->ligne, jeu->valeur);
    const Tag* regle = trouver("Rule");
    if (regle && regle->valeur != Normale && regle->valeur != Misere)
        return echec(TFaute::RegleInconnue, regle->ligne, regle->valeur);
    const Tag* depart = trouver("Start");
    if (!depart)
        return echec(TFaute::SansDepart, 1);
    std::optional<TPosition> p = LireComptes(Mots(depart->valeur), faute);
    if (!p)
        return echec(faute.Faute, depart->ligne, faute.Mot);
    notation.Depart = *p;
    notation.Depart.Misere = regle && regle->valeur == Misere;
    for (int j = 1; j <= 2; ++j) {
        const QByteArray nom = "Player" + QByteArray::number(j);
        const Tag* joueur = trouver(nom.constData());
        if (!joueur)
            continue;
        const std::optional<TTypeJoueur> genre = GenreSelonId(joueur->valeur.toStdString());
        if (!genre)
            return echec(TFaute::JoueurInconnu, joueur->ligne, joueur->valeur);
        notation.Joueurs[j] = *genre;
    }
    if (const Tag* resultat = trouver("Result");
        resultat && resultat->valeur != QLatin1String("1") &&
        resultat->valeur != QLatin1String("2") && resultat->valeur != QLatin1String("*"))
        return echec(TFaute::ResultatInconnu, resultat->ligne, resultat->valeur);
    if (const Tag* date = trouver("Date"))
        notation.Date = date->valeur == QLatin1String("????.??.??") ? QString() : date->valeur;
    static const char* const Connus[] = {"Game",    "Rule", "Start", "Player1",
                                         "Player2", "Date", "Result"};
    for (const auto& entree : tags) {
        const QString& nom = entree.first;
        if (std::none_of(std::begin(Connus), std::end(Connus),
                         [&](const char* c) { return nom == QLatin1String(c); }))
            notation.AutresTags.push_back({nom, entree.second.valeur});
    }

    TComptes comptes = notation.Depart.Comptes;
    for (const MotCoup& m : mots) {
        QStringView mot = m.texte;
        // A move number: digits and one or more dots, the move itself possibly glued on.
        qsizetype chiffres = 0;
        while (chiffres < mot.size() && EstChiffre(mot[chiffres]))
            ++chiffres;
        if (chiffres > 0 && chiffres < mot.size() && mot[chiffres] == QLatin1Char('.')) {
            mot = mot.mid(chiffres);
            while (!mot.isEmpty() && mot.front() == QLatin1Char('.'))
                mot = mot.mid(1);
            if (mot.isEmpty())
                continue;
        }
        const qsizetype deuxPoints = mot.indexOf(QLatin1Char(':'));
        const QStringView ligne = mot.left(std::max<qsizetype>(deuxPoints, 0));
        const QStringView nombre = mot.mid(deuxPoints + 1);
        if (deuxPoints < 0 || !EstChiffres(ligne) || !EstChiffres(nombre))
            return echec(TFaute::CoupMalForme, m.ligne, m.texte);
        const std::optional<int> l = Nombre(ligne);
        if (!l || *l < 1 || *l > notation.Depart.NbLignes)
            return echec(TFaute::LigneHorsPlateau, m.ligne, m.texte);
        const std::optional<int> n = Nombre(nombre);
        if (n && *n == 0)
            return echec(TFaute::CoupMalForme, m.ligne, m.texte);
        if (!n || *n > comptes[*l])
            return echec(TFaute::TropDePions, m.ligne, m.texte);
        comptes[*l] -= *n;
        notation.Coups.push_back({*l, *n});
    }
    return notation;
}

QString DecrireErreur(const TErreurNotation& e) {
    QString quoi;
    switch (e.Faute) {
    case TFaute::Aucune:
        quoi = QStringLiteral("no error");
        break;
    case TFaute::PasDuTexte:
        quoi = QStringLiteral("not UTF-8 text");
        break;
    case TFaute::TagMalForme:
        quoi = QStringLiteral("a tag is not [Name \"value\"]");
        break;
    case TFaute::TagEnDouble:
        quoi = QStringLiteral("tag given twice");
        break;
    case TFaute::JeuInconnu:
        quoi = QStringLiteral("not a game of Nim");
        break;
    case TFaute::RegleInconnue:
        quoi = QStringLiteral("unknown rule");
        break;
    case TFaute::SansDepart:
        quoi = QStringLiteral("no Start tag");
        break;
    case TFaute::DepartMalForme:
        quoi = QStringLiteral("a position is 3 to 9 counts");
        break;
    case TFaute::CompteHorsPyramide:
        quoi = QStringLiteral("a count outside the pyramid");
        break;
    case TFaute::DepartVide:
        quoi = QStringLiteral("no pawn in the position");
        break;
    case TFaute::JoueurInconnu:
        quoi = QStringLiteral("unknown kind of player");
        break;
    case TFaute::ResultatInconnu:
        quoi = QStringLiteral("unknown result");
        break;
    case TFaute::CoupMalForme:
        quoi = QStringLiteral("a move is ROW:COUNT");
        break;
    case TFaute::LigneHorsPlateau:
        quoi = QStringLiteral("a row outside the board");
        break;
    case TFaute::TropDePions:
        quoi = QStringLiteral("more pawns than the row holds");
        break;
    case TFaute::CommentaireOuvert:
        quoi = QStringLiteral("a comment never closed");
        break;
    }
    QString texte = e.Ligne > 0 ? QStringLiteral("line %1: ").arg(e.Ligne) : QString();
    texte += quoi;
    if (!e.Mot.isEmpty())
        texte += QStringLiteral(" \"%1\"").arg(e.Mot);
    return texte;
}
