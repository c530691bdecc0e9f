/*
 * Reads and writes game records and position codes. LireNotation has LireLexique cut the bytes,
 * then LireTags sets the rule and the start, and LireCoups plays each move on a running copy of
 * that start, which is why the tags come first. Faults in the tags and moves travel as an Echec,
 * their detail in one TErreurNotation. EcrireNotation goes the other way and works out the result
 * and the verdicts again. A rule whose moves take places uses Places and CoupsVariante, the others
 * Coups; Places.NbLignes above 0 tells them apart.
 */
#include "game/Notation.h"

#include "game/CodeVariante.h"
#include "game/GenresJoueurs.h"
#include "game/LexiqueNotation.h"
#include "game/MotsRegle.h"
#include "game/Position.h"
#include "game/Revue.h"

#include <QList>
#include <algorithm>

namespace {

const QLatin1String Misere("misere");

bool EstBlanc(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The words are views into texte, which has to outlive the list. Blanks at either end or in a row
// give no empty word.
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

// ASCII digits only, unlike QChar::isDigit, because Nombre takes '0' away from the character to
// get its value.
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

// Digits of any length. Callers test this before Nombre to tell a word that is no number from a
// number that is too large.
bool EstChiffres(QStringView mot) {
    return !mot.isEmpty() && std::all_of(mot.begin(), mot.end(), EstChiffre);
}

// The counts of rows 1 to n, n being the number of words.
std::optional<TPosition> LireComptes(const QList<QStringView>& mots, TErreurNotation& erreur) {
    // Faults here carry no line: LireTags adds that of the Start tag, and a position code has
    // none.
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
        // Row i holds at most 2i - 1 pawns, so 1, 3, 5 for the first three: a 4 in row 2 is
        // refused. A number too long for Nombre is the same fault.
        if (!n || *n > 2 * i - 1) {
            erreur.Faute = TFaute::CompteHorsPyramide;
            erreur.Mot = mot.toString();
            return std::nullopt;
        }
        p.Comptes[i] = *n;
    }
    // The number of rows and each count have passed by now, so a refusal here is reported as a
    // start without pawns.
    if (!PositionValide(p.NbLignes, p.Comptes)) {
        erreur.Faute = TFaute::DepartVide;
        return std::nullopt;
    }
    return p;
}

QString Coup(int ligne, int nombre) {
    return QStringLiteral("%1:%2").arg(ligne).arg(nombre);
}

// EstVerdict matches these texts word for word. A change made here alone would bring a written
// verdict back as a person's comment.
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
    // Backslashes are doubled first; done after the quotes, this would double those just put
    // before them. The value a"b is written "a\"b".
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('"'), QLatin1String("\\\""));
    // LireValeur refuses a value with a line break in it, so breaks are taken out.
    out.remove(QLatin1Char('\n'));
    out.remove(QLatin1Char('\r'));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

// The review of the record's moves from its start: the pawns a move takes are only counted.
TRevue RevoirNotation(const TNotation& notation) {
    const TPosition& d = notation.Depart;
    std::vector<TCoup> joues;
    TComptes fin = d.Comptes;
    for (std::size_t k = 0; k < notation.Coups.size(); ++k) {
        TCoup coup;
        coup.Ligne = notation.Coups[k].Ligne;
        // The floor at 0 matters: a negative count turned into size_t would ask for a huge vector.
        coup.Pions.assign(std::size_t(std::max(notation.Coups[k].Nombre, 0)), 0);
        coup.Joueur = 1 + int(k % 2);
        coup.Tour = int(k) + 1;
        // Revoir is given the counts at the end of the moves, so they are taken down here. The
        // test keeps a row number that is out of range from indexing the counts.
        if (coup.Ligne >= 1 && coup.Ligne <= NbLignesMax)
            fin[coup.Ligne] -= notation.Coups[k].Nombre;
        joues.push_back(std::move(coup));
    }
    return Revoir(fin, d.NbLignes, joues, d.Misere);
}

// A person's comment as written back: on one line, never closed early.
QString EntreAccolades(const QString& texte) {
    QString out = texte;
    // A comment ends at its first '}' and the format has no escape for one, so they are removed.
    out.remove(QLatin1Char('}'));
    return QLatin1Char('{') + out.simplified() + QLatin1Char('}');
}

// The moves, each with its number and the game's verdict, and the comments after the
// moves they follow, on lines of at most 79 characters; a move is never cut from its
// number and its verdict.
QString EcrireCoups(const TNotation& notation, const QStringList& coups, const TRevue& revue) {
    constexpr int Largeur = 79;
    QString texte;
    QString ligne;
    // Adds a unit to the current line, or starts a new line when it would not fit. A unit is not
    // split, so one wider than Largeur gets a line to itself.
    auto ajouter = [&](const QString& unite) {
        if (!ligne.isEmpty() && ligne.size() + 1 + unite.size() > Largeur) {
            texte += ligne + QLatin1Char('\n');
            ligne.clear();
        }
        ligne += (ligne.isEmpty() ? QString() : QStringLiteral(" ")) + unite;
    };
    std::size_t c = 0; // the next comment
    const std::vector<TCommentaire>& commentaires = notation.Commentaires;
    const std::size_t nbCoups = std::size_t(coups.size());
    // k is the number of moves already written. Round 0 writes no move, just the comments that
    // come before the first one.
    for (std::size_t k = 0; k <= nbCoups; ++k) {
        if (k > 0) {
            QString unite = QStringLiteral("%1. ").arg(k) + coups[qsizetype(k - 1)];
            // The review may hold fewer moves than the record, or none for a variant; the rest are
            // written without a verdict.
            if (k - 1 < revue.Coups.size())
                unite += QLatin1String(" {") + Commentaire(revue.Coups[k - 1]) + QLatin1Char('}');
            ajouter(unite);
        }
        // Those past the last move go after it.
        for (; c < commentaires.size() && (commentaires[c].Apres <= int(k) || k == nbCoups); ++c)
            ajouter(EntreAccolades(commentaires[c].Texte));
    }
    if (!ligne.isEmpty())
        texte += ligne + QLatin1Char('\n');
    return texte;
}

// "wins", "no winning move", "throws the win away: ROW:COUNT": the game's own comment.
bool EstVerdict(QStringView texte) {
    static const QLatin1String Laisse("throws the win away: ");
    if (texte == QLatin1String("wins") || texte == QLatin1String("no winning move"))
        return true;
    if (!texte.startsWith(Laisse))
        return false;
    const QStringView coup = texte.mid(Laisse.size());
    const qsizetype deuxPoints = coup.indexOf(QLatin1Char(':'));
    // The first test fails both when there is no colon (-1) and when nothing stands before it.
    // Words that merely begin like a verdict are thus kept as a person's comment.
    return deuxPoints > 0 && EstChiffres(coup.left(deuxPoints)) &&
           EstChiffres(coup.mid(deuxPoints + 1));
}

// Names are unique after LireLexique, so the first match is the one. The pointer leads into
// lexique.Tags and holds as long as that vector is left unchanged; a missing tag gives nullptr.
const TLexique::Tag* Trouver(const TLexique& lexique, QLatin1String nom) {
    for (const TLexique::Tag& t : lexique.Tags)
        if (t.Nom == nom)
            return &t;
    return nullptr;
}

// Empty because the detail is already in the TErreurNotation when it is thrown. LireNotation
// catches it, so whatever calls Echouer has to run under that function.
struct Echec {};

// Raises Echec after setting the fault.
[[noreturn]] void Echouer(TErreurNotation& erreur, TFaute f, int ligne, const QString& mot = {}) {
    erreur = {f, ligne, mot};
    throw Echec{};
}

// The players' tags: the kinds by their ids.
void LireJoueurs(const TLexique& lexique, TNotation& notation, TErreurNotation& erreur) {
    for (int j = 1; j <= 2; ++j) {
        const TLexique::Tag* joueur =
            Trouver(lexique, QLatin1String(j == 1 ? "Player1" : "Player2"));
        // A missing tag is no fault: the player keeps the kind that a new TNotation gives.
        if (!joueur)
            continue;
        const std::optional<TTypeJoueur> genre = GenreSelonId(joueur->Valeur.toStdString());
        if (!genre)
            Echouer(erreur, TFaute::JoueurInconnu, joueur->Ligne, joueur->Valeur);
        notation.Joueurs[std::size_t(j)] = *genre;
    }
}

// The Start tag of a rule whose moves take places: its rows as a position code writes them,
// heaps joined by '+' under an octal rule.
void LireDepartVariante(const TLexique::Tag& depart, TNotation& notation, TErreurNotation& erreur) {
    // With just digits, blanks and '+' let through, the value cannot bring a rule word of its own
    // into the code built below.
    const bool serre = !depart.Valeur.contains(QLatin1Char('\t')) &&
                       std::all_of(depart.Valeur.begin(), depart.Valeur.end(), [](QChar c) {
                           return EstChiffre(c) || c == QLatin1Char(' ') || c == QLatin1Char('+');
                       });
    const std::optional<TPositionRegle> p =
        serre ? LireCodeVariante(depart.Valeur + QLatin1Char(' ') + MotVariante(notation.Variante))
              : std::nullopt;
    if (!p)
        Echouer(erreur, TFaute::DepartMalForme, depart.Ligne, depart.Valeur);
    // Places keeps the arrangement that moves are played on, and Depart gets the matching counts.
    // Its misère flag is left to LireTags.
    notation.Places = p->Position;
    notation.Depart.NbLignes = p->Position.NbLignes;
    notation.Depart.Comptes = ComptesVariante(p->Position);
}

// The tags: the game's, checked, and the others kept in their order.
void LireTags(const TLexique& lexique, TNotation& notation, TErreurNotation& erreur) {
    // A record without a Game tag is accepted; one that names another game is not.
    if (const auto* jeu = Trouver(lexique, QLatin1String("Game"));
        jeu && jeu->Valeur != QLatin1String("Nim"))
        Echouer(erreur, TFaute::JeuInconnu, jeu->Ligne, jeu->Valeur);
    const TLexique::Tag* regle = Trouver(lexique, QLatin1String("Rule"));
    // The tag's words as the game writes them: no blank around or doubled between them.
    const bool serre = !regle || (regle->Valeur == regle->Valeur.simplified() &&
                                  !regle->Valeur.contains(QLatin1Char('\t')));
    // Without the tag the rule is the one that the word nim gives.
    const std::optional<TRegle> lue = !regle  ? TRegle{}
                                      : serre ? LireMotsRegle(regle->Valeur)
                                              : std::nullopt;
    // lue can be empty only when the tag is there, so regle is not null here.
    if (!lue)
        Echouer(erreur, TFaute::RegleInconnue, regle->Ligne, regle->Valeur);
    const TLexique::Tag* depart = Trouver(lexique, QLatin1String("Start"));
    if (!depart)
        Echouer(erreur, TFaute::SansDepart, 1);
    notation.Variante = *lue;
    // The misère flag is kept in Depart.Misere, and EcrireNotation joins the two again for the
    // Rule tag. Variante has to be set before the start is read, as LireDepartVariante needs its
    // word.
    notation.Variante.Misere = false;
    if (CoupsDUneLigne(*lue)) {
        TErreurNotation faute;
        const std::optional<TPosition> p = LireComptes(Mots(depart->Valeur), faute);
        if (!p)
            Echouer(erreur, faute.Faute, depart->Ligne, faute.Mot);
        notation.Depart = *p;
    } else {
        LireDepartVariante(*depart, notation, erreur);
    }
    // This comes after both branches because the first one replaces Depart whole.
    notation.Depart.Misere = lue->Misere;
    LireJoueurs(lexique, notation, erreur);
    // The value is checked but not kept: EcrireNotation works the result out from the moves.
    if (const auto* resultat = Trouver(lexique, QLatin1String("Result"));
        resultat && resultat->Valeur != QLatin1String("1") &&
        resultat->Valeur != QLatin1String("2") && resultat->Valeur != QLatin1String("*"))
        Echouer(erreur, TFaute::ResultatInconnu, resultat->Ligne, resultat->Valeur);
    // The unknown date becomes an empty string, and EcrireNotation turns that back into question
    // marks. Other values are kept as they stand.
    if (const auto* date = Trouver(lexique, QLatin1String("Date")))
        notation.Date = date->Valeur == QLatin1String("????.??.??") ? QString() : date->Valeur;
    // These are the tags EcrireNotation writes itself. One left out of this list would also land
    // in AutresTags and be written twice, and LireLexique refuses a repeated tag.
    static const char* const Connus[] = {"Game",    "Rule", "Start", "Player1",
                                         "Player2", "Date", "Result"};
    for (const TLexique::Tag& t : lexique.Tags)
        if (std::none_of(std::begin(Connus), std::end(Connus),
                         [&](const char* c) { return t.Nom == QLatin1String(c); }))
            notation.AutresTags.push_back({t.Nom, t.Valeur});
}

// A move number's digits and dots taken off the word: what is left, maybe nothing.
QStringView SansNumero(QStringView mot) {
    // 3.2:4 gives 2:4, and a lone 3. or 3... gives nothing. Without a dot after the digits the
    // word is returned whole, so 2:4 stays as it is. The number is not compared with the move's
    // place.
    qsizetype chiffres = 0;
    while (chiffres < mot.size() && EstChiffre(mot[chiffres]))
        ++chiffres;
    if (chiffres == 0 || chiffres == mot.size() || mot[chiffres] != QLatin1Char('.'))
        return mot;
    mot = mot.mid(chiffres);
    while (!mot.isEmpty() && mot.front() == QLatin1Char('.'))
        mot = mot.mid(1);
    return mot;
}

// One word ROW:COUNT, played on comptes.
TCoupChoisi LireCoup(const TLexique::Element& m, QStringView mot, const TNotation& notation,
                     TComptes& comptes, TErreurNotation& erreur) {
    const TPosition& depart = notation.Depart;
    const qsizetype deuxPoints = mot.indexOf(QLatin1Char(':'));
    // Without a colon the index is -1, which is no valid length for left(), hence the floor at 0.
    const QStringView ligne = mot.left(std::max<qsizetype>(deuxPoints, 0));
    const QStringView nombre = mot.mid(deuxPoints + 1);
    if (deuxPoints < 0 || !EstChiffres(ligne) || !EstChiffres(nombre))
        Echouer(erreur, TFaute::CoupMalForme, m.Ligne, m.Texte);
    // A number of over four digits gives nothing here and is reported further down as too many
    // pawns, not as a malformed move.
    const std::optional<int> n = Nombre(nombre);
    if (n && *n == 0)
        Echouer(erreur, TFaute::CoupMalForme, m.Ligne, m.Texte);
    // Tested before the row and the number, so that a move written after the last pawn is gone is
    // reported as such.
    if (!PositionValide(depart.NbLignes, comptes))
        Echouer(erreur, TFaute::PartieFinie, m.Ligne, m.Texte);
    const std::optional<int> l = Nombre(ligne);
    if (!l || *l < 1 || *l > depart.NbLignes)
        Echouer(erreur, TFaute::LigneHorsPlateau, m.Ligne, m.Texte);
    if (!n || *n > comptes[*l])
        Echouer(erreur, TFaute::TropDePions, m.Ligne, m.Texte);
    // Last, once the pawns are known to be there: a variant may forbid a number that the row could
    // give.
    if (!NombrePermis(notation.Variante, *n))
        Echouer(erreur, TFaute::CoupInterdit, m.Ligne, m.Texte);
    // comptes belongs to LireCoups, so the next move is checked against what this one leaves.
    comptes[*l] -= *n;
    return {*l, *n};
}

// One move of a rule that takes places, played on position.
TCoupVariante LireCoupPlaces(const TLexique::Element& m, QStringView mot, const TNotation& notation,
                             TPositionVariante& position, TErreurNotation& erreur) {
    // The checks go from form to meaning: a readable move, a game still going, rows on the board,
    // then the rule itself. A row off the board thus gets its own fault instead of a forbidden
    // move, and position changes only after all of them.
    const std::optional<TCoupVariante> coup = LireCoupVariante(mot);
    if (!coup)
        Echouer(erreur, TFaute::CoupMalForme, m.Ligne, m.Texte);
    if (PartieFinie(notation.Variante, position))
        Echouer(erreur, TFaute::PartieFinie, m.Ligne, m.Texte);
    for (const TPrise& p : coup->Prises)
        if (p.Ligne < 1 || p.Ligne > position.NbLignes)
            Echouer(erreur, TFaute::LigneHorsPlateau, m.Ligne, m.Texte);
    if (!CoupLegal(notation.Variante, position, *coup))
        Echouer(erreur, TFaute::CoupInterdit, m.Ligne, m.Texte);
    position = Appliquer(position, *coup);
    return *coup;
}

// The moves and comments, after the tags; the game's verdicts dropped.
void LireCoups(const TLexique& lexique, TNotation& notation, TErreurNotation& erreur) {
    // Copies that the moves are played on, so that the notation keeps its start as read.
    TComptes comptes = notation.Depart.Comptes;
    TPositionVariante places = notation.Places;
    const bool parPlaces = places.NbLignes > 0;
    bool apresCoup = false; // the element before was a move
    for (const TLexique::Element& m : lexique.Elements) {
        if (m.Commentaire) {
            // Apres is the number of moves read so far: 0 for a comment before the first one.
            const int apres =
                int(parPlaces ? notation.CoupsVariante.size() : notation.Coups.size());
            // A verdict is dropped only straight after a move, where EcrireCoups puts it. The same
            // words after another comment are kept as a person's.
            if (!m.Texte.isEmpty() && !(apresCoup && EstVerdict(m.Texte)))
                notation.Commentaires.push_back({apres, m.Texte});
            apresCoup = false;
            continue;
        }
        const QStringView mot = SansNumero(m.Texte);
        // A move number standing alone is no move, so a comment right after it is not taken for a
        // verdict.
        apresCoup = !mot.isEmpty();
        if (apresCoup && parPlaces)
            notation.CoupsVariante.push_back(LireCoupPlaces(m, mot, notation, places, erreur));
        else if (apresCoup)
            notation.Coups.push_back(LireCoup(m, mot, notation, comptes, erreur));
    }
}

} // namespace

QString TexteComptes(int n, const TComptes& comptes) {
    QStringList mots;
    // The second bound keeps a row number too large from reading past the counts.
    for (int i = 1; i <= n && i <= NbLignesMax; ++i)
        mots << QString::number(comptes[i]);
    return mots.join(QLatin1Char(' '));
}

QString CodePosition(const TPosition& position, const TRegle& variante) {
    QString code = TexteComptes(position.NbLignes, position.Comptes);
    // Nim adds no word and normal play no ending, so a plain position is its counts alone, as 1 3
    // 5; the same under misère is 1 3 5 misere.
    if (const QString mot = MotVariante(variante); !mot.isEmpty())
        code += QLatin1Char(' ') + mot;
    if (position.Misere)
        code += QLatin1Char(' ') + Misere;
    return code;
}

std::optional<bool> LireRegle(QStringView mot) {
    struct Mot {
        const char* texte; // UTF-8
        bool misere;
    };
    // Whole words in lower case, the accented spelling being read as well. EstMotVariante relies
    // on nothing being returned for other words.
    static const Mot Regles[] = {{"normal", false}, {"misere", true}, {"misère", true}};
    for (const Mot& r : Regles)
        if (mot == QString::fromUtf8(r.texte))
            return r.misere;
    return std::nullopt;
}

std::optional<TPosition> LireCodePosition(const QString& code, TErreurNotation* erreur,
                                          bool* regleEcrite, TRegle* variante) {
    TErreurNotation faute;
    QList<QStringView> mots = Mots(QStringView(code).trimmed());
    std::optional<TRegle> regle = TRegle{};
    // The rule's words are those after the last count.
    qsizetype comptes = mots.size();
    // In 1 3 5 kayles misere this stops at 3, leaving two words for the rule. A stray word between
    // counts stays among them, and LireComptes refuses it.
    while (comptes > 0 && !EstChiffres(mots[comptes - 1]))
        --comptes;
    // Words none of which is a count are no position at all, whatever the last one is.
    if (comptes == 0) {
        faute.Faute = TFaute::PasUnePosition;
    } else if (comptes < mots.size()) {
        QStringList motsRegle;
        for (qsizetype i = comptes; i < mots.size(); ++i)
            motsRegle << mots[i].toString();
        // One character over the limit is enough for LireMotsRegle to refuse a text that is too
        // long, and the fault then quotes a bounded text.
        const QString texte = motsRegle.join(QLatin1Char(' ')).left(MotsRegleMax + 1);
        regle = LireMotsRegle(texte);
        // A rule other than Nim passes only if the caller can receive it through variante and its
        // moves take from a single row, since a TPosition holds counts alone.
        if (!regle)
            faute = {TFaute::RegleInconnue, 0, texte};
        else if (regle->Famille != TFamille::Nim && (!variante || !CoupsDUneLigne(*regle)))
            faute = {TFaute::RegleNonJouable, 0, texte};
        mots.resize(comptes);
        // Set when rule words are present, even refused ones, and otherwise left alone: the caller
        // gives it its starting value.
        if (regleEcrite)
            *regleEcrite = true;
    }
    std::optional<TPosition> p;
    // A fault in the rule comes before one in the counts, which are then not read.
    if (faute.Faute == TFaute::Aucune)
        p = LireComptes(mots, faute);
    if (!p) {
        if (erreur)
            *erreur = faute;
        return std::nullopt;
    }
    // regle holds a value here: without one a fault was set and p stayed empty.
    p->Misere = regle->Misere;
    // As in a record, the misère flag goes with the position and the variant is handed back as
    // normal.
    if (variante) {
        *variante = *regle;
        variante->Misere = false;
    }
    return p;
}

std::vector<TCommentaire> CommentairesSuivis(const TNotation& notation,
                                             const std::vector<TCoupChoisi>& coups) {
    // Given both ends, mismatch stops at the shorter list. If the third move is the first to
    // differ, suivis is 2 and the comments placed after 0, 1 or 2 moves are kept.
    const auto ecart =
        std::mismatch(notation.Coups.begin(), notation.Coups.end(), coups.begin(), coups.end());
    const int suivis = int(ecart.first - notation.Coups.begin());
    std::vector<TCommentaire> gardes;
    for (const TCommentaire& c : notation.Commentaires)
        if (c.Apres <= suivis)
            gardes.push_back(c);
    return gardes;
}

std::optional<TComptes> PositionApres(const TNotation& notation) {
    const TPosition& d = notation.Depart;
    if (!PositionValide(d.NbLignes, d.Comptes))
        return std::nullopt;
    TComptes comptes = d.Comptes;
    for (const TCoupChoisi& c : notation.Coups) {
        // The row is tested before it indexes the counts. The first move that cannot be played
        // makes the whole answer empty rather than a position partway.
        if (c.Ligne < 1 || c.Ligne > d.NbLignes || c.Nombre < 1 || c.Nombre > comptes[c.Ligne])
            return std::nullopt;
        comptes[c.Ligne] -= c.Nombre;
    }
    return comptes;
}

// The result of a record whose moves take places: its moves applied while they are legal.
static QString ResultatPlaces(const TNotation& notation) {
    TPositionVariante position = notation.Places;
    for (const TCoupVariante& coup : notation.CoupsVariante) {
        // A move that cannot be played leaves the result open, as do a record without moves and a
        // game not yet over.
        if (!CoupLegal(notation.Variante, position, coup))
            return QStringLiteral("*");
        position = Appliquer(position, coup);
    }
    if (notation.CoupsVariante.empty() || !PartieFinie(notation.Variante, position))
        return QStringLiteral("*");
    // Player 1 makes the odd moves: after three, dernier is 1 + 2 % 2 = 1. Whoever moves last
    // wins, or loses under misère, where 3 - 1 gives player 2.
    const int dernier = 1 + int((notation.CoupsVariante.size() - 1) % 2);
    return QString::number(notation.Depart.Misere ? 3 - dernier : dernier);
}

QString ResultatNotation(const TNotation& notation) {
    if (notation.Places.NbLignes > 0)
        return ResultatPlaces(notation);
    const std::optional<TComptes> fin = PositionApres(notation);
    if (!fin || notation.Coups.empty() ||
        std::any_of(fin->begin() + 1, fin->end(), [](int c) { return c > 0; }))
        return QStringLiteral("*");
    // After four moves dernier is 1 + 3 % 2 = 2, and under misère the winner is 3 - 2 = 1.
    const int dernier = 1 + int((notation.Coups.size() - 1) % 2);
    const int gagnant = notation.Depart.Misere ? 3 - dernier : dernier;
    return QString::number(gagnant);
}

// The Start of a record whose moves take places: its rows as the position code writes them.
static QString TexteDepartPlaces(const TNotation& notation) {
    // This counts on the code ending with the variant word and one blank before it, so Variante
    // must be normal, as LireTags leaves it. LireDepartVariante puts the same word back when it
    // reads the tag.
    QString code = CodeVariante({notation.Places, notation.Variante});
    const QString mot = MotVariante(notation.Variante);
    if (!mot.isEmpty())
        code.chop(mot.size() + 1);
    return code;
}

QByteArray EcrireNotation(const TNotation& notation) {
    const TPosition& d = notation.Depart;
    QString texte;
    auto tag = [&](const QString& nom, const QString& valeur) {
        texte +=
            QLatin1Char('[') + nom + QLatin1Char(' ') + Guillemets(valeur) + QLatin1String("]\n");
    };
    tag(QStringLiteral("Game"), QStringLiteral("Nim"));
    // A copy, so that the misère flag kept in Depart can be joined to the variant without touching
    // the notation.
    TRegle regle = notation.Variante;
    regle.Misere = d.Misere;
    tag(QStringLiteral("Rule"), MotsRegle(regle));
    tag(QStringLiteral("Start"), notation.Places.NbLignes > 0
                                     ? TexteDepartPlaces(notation)
                                     : TexteComptes(d.NbLignes, d.Comptes));
    for (int j = 1; j <= 2; ++j)
        tag(QStringLiteral("Player%1").arg(j),
            QString::fromUtf8(GenreJoueur(notation.Joueurs[std::size_t(j)]).Id));
    tag(QStringLiteral("Date"),
        notation.Date.isEmpty() ? QStringLiteral("????.??.??") : notation.Date);
    tag(QStringLiteral("Result"), ResultatNotation(notation));
    // The other tags follow the game's own, in the order they were read.
    for (const auto& [nom, valeur] : notation.AutresTags)
        tag(nom, valeur);
    texte += QLatin1Char('\n');
    // The verdicts are Nim's: a variant's moves are written bare.
    const bool nim = notation.Variante.Famille == TFamille::Nim && notation.Places.NbLignes == 0;
    // LireCoups fills just one of the two move lists, so their texts can go into the same list one
    // after the other.
    QStringList coups;
    for (const TCoupChoisi& c : notation.Coups)
        coups << Coup(c.Ligne, c.Nombre);
    for (const TCoupVariante& c : notation.CoupsVariante)
        coups << TexteCoupVariante(c);
    // An empty review is what makes EcrireCoups leave the verdicts out.
    return (texte + EcrireCoups(notation, coups, nim ? RevoirNotation(notation) : TRevue{}))
        .toUtf8();
}

std::optional<TNotation> LireNotation(const QByteArray& octets, TErreurNotation* erreur) {
    // Faults gather in a local, so the caller's error is written on failure alone.
    TErreurNotation faute;
    TNotation notation;
    std::optional<TLexique> lexique = LireLexique(octets, faute);
    try {
        // Joins the path of the other faults; LireLexique has already filled faute.
        if (!lexique)
            throw Echec{};
        // LireTags must run first: LireCoups starts from the Depart, Places and Variante that it
        // sets.
        LireTags(*lexique, notation, faute);
        LireCoups(*lexique, notation, faute);
    } catch (const Echec&) {
        if (erreur)
            *erreur = faute;
        // What was read before the fault is dropped with the local notation; the caller gets a
        // whole record or none.
        return std::nullopt;
    }
    return notation;
}
