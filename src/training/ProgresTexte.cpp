#include "training/ProgresTexte.h"

#include "game/CodeVariante.h"
#include "game/GenresJoueurs.h"
#include "game/Position.h"

#include <QByteArrayView>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

const char* const EnteteProgres = "pionnade-progres 1";

namespace {

// The date, always 24 characters: 2026-12-17T02:30:00.000Z. An invalid one is the epoch.
void AjouterDate(QByteArray& texte, const QDateTime& date) {
    const QDateTime utc =
        date.isValid() ? date.toUTC() : QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    const QDate jour = utc.date();
    const QTime heure = utc.time();
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", jour.year(),
                  jour.month(), jour.day(), heure.hour(), heure.minute(), heure.second(),
                  heure.msec());
    texte += tampon;
}

void AjouterNombre(QByteArray& texte, double x) {
    // 17 digits read back as the same double.
    texte += QByteArray::number(x, 'g', 17);
}

void AjouterPosition(QByteArray& texte, const TPosition& position) {
    texte += position.Misere ? " M " : " N ";
    texte += QByteArray::number(position.NbLignes);
    texte += ' ';
    for (int i = 1; i <= position.NbLignes; ++i) {
        if (i > 1)
            texte += '.';
        texte += QByteArray::number(position.Comptes[i]);
    }
}

// Reads the fields of a line in one pass, where they lie: single blanks separate the fields of
// an entry, ';' the entries. Each reading finds the field's end itself (a number stops at its
// first byte that is no digit, a date is 24 bytes), so that each byte is looked at once, and a
// field must then end there.
class Champs {
public:
    explicit Champs(QByteArrayView ligne) : p_(ligne.data()), fin_(p_ + ligne.size()) {}

    // The next field as bytes; none past the entry's end.
    QByteArrayView Suivant() {
        if (fini_)
            return {};
        // A local pointer: a char read through the member could alias it, which forces a
        // load and a store of it for each byte.
        const char* const debut = p_;
        const char* p = debut;
        while (p != fin_ && *p != ' ' && *p != ';')
            ++p;
        Fermer(p);
        return QByteArrayView(debut, p - debut);
    }
    // A decimal number of at most 9 digits, no sign, that ends with its field.
    bool Entier(int& valeur) {
        const char* p = p_;
        if (fini_ || !Chiffres(p, valeur))
            return false;
        return Fermer(p);
    }
    bool Booleen(bool& valeur) {
        if (fini_ || p_ == fin_ || (*p_ != '0' && *p_ != '1'))
            return false;
        valeur = *p_ == '1';
        return Fermer(p_ + 1);
    }
    // Two numbers "a/b".
    bool Fraction(int& a, int& b) {
        const char* p = p_;
        if (fini_ || !Chiffres(p, a) || p == fin_ || *p != '/' || !Chiffres(++p, b))
            return false;
        return Fermer(p);
    }
    // The counts of n rows, separated by '.'.
    bool Comptes(int n, TComptes& comptes) {
        const char* p = p_;
        if (fini_)
            return false;
        for (int i = 1; i <= n; ++i)
            if ((i > 1 && (p == fin_ || *p++ != '.')) || !Chiffres(p, comptes[i]))
                return false;
        return Fermer(p);
    }
    // A field of `n` bytes, that the caller reads from the pointer returned; null when the
    // field is not that long.
    const char* Fixe(qsizetype n) {
        const char* const debut = p_;
        if (fini_ || fin_ - debut < n || !Fermer(debut + n))
            return nullptr;
        return debut;
    }
    // A finite number: what the program writes reads at once; anything else Qt's own reading
    // decides, so that what is read does not depend on which way it went.
    bool Reel(double& valeur) {
        if (fini_)
            return false;
        const std::from_chars_result lu = std::from_chars(p_, fin_, valeur);
        if (lu.ec == std::errc() && lu.ptr - p_ <= MaxReel && Fermer(lu.ptr))
            return std::isfinite(valeur);
        const QByteArrayView champ = Suivant();
        if (champ.isEmpty() || champ.size() > MaxReel)
            return false;
        bool ok = false;
        valeur = champ.toDouble(&ok);
        return ok && std::isfinite(valeur);
    }

    // Every field of the entry read.
    bool Fini() const { return fini_; }
    // Past the entry's fields not read; false when the line holds no other entry.
    bool EntreeSuivante() {
        while (!fini_)
            Suivant();
        if (p_ == fin_)
            return false;
        ++p_;
        fini_ = false;
        return true;
    }

private:
    static constexpr qsizetype MaxReel = 32;

    // Up to 9 digits from p, at least one; p ends past them.
    bool Chiffres(const char*& p, int& valeur) const {
        const char* const debut = p;
        const char* const borne = fin_ - debut > 9 ? debut + 9 : fin_;
        int x = 0;
        while (p != borne && unsigned(*p - '0') <= 9)
            x = x * 10 + (*p++ - '0');
        valeur = x;
        return p != debut;
    }
    // The field ends at p: at a separator or at the line's end.
    bool Fermer(const char* p) {
        if (p != fin_ && *p != ' ' && *p != ';')
            return false;
        fini_ = p == fin_ || *p == ';';
        p_ = fini_ ? p : p + 1;
        return true;
    }

    const char* p_;
    const char* fin_;
    bool fini_ = false;
};

// A field equal to a word, without a call per comparison.
bool Egal(QByteArrayView champ, const char* mot, qsizetype n) {
    return champ.size() == n && std::memcmp(champ.data(), mot, std::size_t(n)) == 0;
}

bool LireChiffres(const char* p, int n, int& valeur) {
    int x = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return false;
        x = x * 10 + (p[i] - '0');
    }
    valeur = x;
    return true;
}

int JoursDuMois(int annee, int mois) {
    static constexpr int Jours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bissextile = (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
    return mois == 2 && bissextile ? 29 : Jours[mois - 1];
}

// The days from 1970-01-01 to a date of the proleptic Gregorian calendar (years from 1), as
// QDate counts them, without building a QDate: the civil-from-days reckoning over eras of
// 400 years that start on the 1st of March.
qint64 JoursDepuisEpoque(int annee, int mois, int jour) {
    const int a = mois <= 2 ? annee - 1 : annee;
    const int ere = a / 400; // years from 1: never negative here
    const int anneeEre = a - ere * 400;
    const int jourAnnee = (153 * (mois + (mois > 2 ? -3 : 9)) + 2) / 5 + jour - 1;
    const int jourEre = anneeEre * 365 + anneeEre / 4 - anneeEre / 100 + jourAnnee;
    return qint64(ere) * 146097 + jourEre - 719468;
}

// The date, 2026-12-17T02:30:00.000Z.
bool LireDate(Champs& champs, QDateTime& date) {
    const char* const p = champs.Fixe(24);
    if (!p)
        return false;
    if (p[4] != '-' || p[7] != '-' || p[10] != 'T' || p[13] != ':' || p[16] != ':' ||
        p[19] != '.' || p[23] != 'Z')
        return false;
    int a, mo, j, h, mi, s, ms;
    if (!LireChiffres(p, 4, a) || !LireChiffres(p + 5, 2, mo) || !LireChiffres(p + 8, 2, j) ||
        !LireChiffres(p + 11, 2, h) || !LireChiffres(p + 14, 2, mi) ||
        !LireChiffres(p + 17, 2, s) || !LireChiffres(p + 20, 3, ms))
        return false;
    if (a < 1 || mo < 1 || mo > 12 || j < 1 || j > JoursDuMois(a, mo) || h > 23 || mi > 59 ||
        s > 59)
        return false;
    date = QDateTime::fromMSecsSinceEpoch(
        ((JoursDepuisEpoque(a, mo, j) * 24 + h) * 60 + mi) * 60000 + qint64(s) * 1000 + ms,
        Qt::UTC);
    return true;
}

// The rule, the rows and the counts: a position of the pyramid (what PositionValide accepts,
// checked as the counts are read).
bool LirePosition(Champs& champs, TPosition& position) {
    const char* const regle = champs.Fixe(1);
    if (!regle || (*regle != 'N' && *regle != 'M'))
        return false;
    position.Misere = *regle == 'M';
    if (!champs.Entier(position.NbLignes) || position.NbLignes < NbLignesMin ||
        position.NbLignes > NbLignesJeu)
        return false;
    position.Comptes = {};
    if (!champs.Comptes(position.NbLignes, position.Comptes))
        return false;
    int total = 0;
    for (int i = 1; i <= position.NbLignes; ++i) {
        if (position.Comptes[i] > 2 * i - 1)
            return false;
        total += position.Comptes[i];
    }
    return total > 0;
}

bool LireGenre(Champs& champs, TTypeJoueur& genre) {
    int x = 0;
    if (!champs.Entier(x) || x >= int(GenresJoueurs.size()))
        return false;
    genre = TTypeJoueur(x);
    return true;
}

// The entries of one line, kept until the whole line has been read: a line is one save, read
// whole or skipped whole. Read in place and moved into the record; the vectors keep their
// room from one line to the next.
struct TLigne {
    std::vector<TPartieJouee> Parties;
    std::vector<TReponseEnigme> Reponses;
    std::vector<TLeconReussie> Lecons;
    int Serie = 0;
    double Force = -1; // none

    void Vider() {
        Parties.clear();
        Reponses.clear();
        Lecons.clear();
        Serie = 0;
        Force = -1;
    }
    void Appliquer(TProgres& progres) {
        for (TPartieJouee& partie : Parties)
            progres.AjouterPartie(std::move(partie));
        for (TReponseEnigme& reponse : Reponses)
            progres.AjouterReponse(std::move(reponse));
        for (TLeconReussie& lecon : Lecons)
            progres.AjouterLecon(std::move(lecon));
        progres.NoterSerie(Serie);
        if (Force >= 0)
            progres.ChangerForceAdaptatif(Force);
    }
};

bool LirePartie(Champs& champs, TLigne& ligne) {
    TPartieJouee& partie = ligne.Parties.emplace_back();
    if (!LireDate(champs, partie.Date) || !LirePosition(champs, partie.Depart) ||
        !LireGenre(champs, partie.Genres[1]) || !LireGenre(champs, partie.Genres[2]) ||
        !champs.Entier(partie.Gagnant) || partie.Gagnant > 2 || !champs.Entier(partie.NbCoups) ||
        !champs.Booleen(partie.Assistee))
        return false;
    for (int j = 1; j <= 2; ++j)
        if (!champs.Fraction(partie.Justes[j], partie.Occasions[j]) ||
            partie.Justes[j] > partie.Occasions[j] || partie.Occasions[j] > partie.NbCoups)
            return false;
    return true;
}

bool LireClassement(Champs& champs, TClassement& classement) {
    return champs.Reel(classement.Cote) && champs.Reel(classement.Ecart) && classement.Ecart > 0 &&
           champs.Reel(classement.Volatilite) && classement.Volatilite > 0;
}

bool LireReponse(Champs& champs, TLigne& ligne) {
    TReponseEnigme& reponse = ligne.Reponses.emplace_back();
    return LireDate(champs, reponse.Date) && LirePosition(champs, reponse.Position) &&
           champs.Reel(reponse.CoteEnigme) && champs.Booleen(reponse.Reussie) &&
           champs.Booleen(reponse.Classee) && LireClassement(champs, reponse.Apres);
}

bool LireSerie(Champs& champs, TLigne& ligne) {
    int longueur = 0;
    if (!champs.Entier(longueur))
        return false;
    ligne.Serie = std::max(ligne.Serie, longueur);
    return true;
}

// A puzzle under another rule: its code, spaces written '/', read as the game reads codes.
bool LireReponseVariante(Champs& champs, TLigne& ligne) {
    TReponseEnigme& reponse = ligne.Reponses.emplace_back();
    if (!LireDate(champs, reponse.Date))
        return false;
    const QByteArrayView code = champs.Suivant();
    if (code.isEmpty() || code.size() > CodeVarianteMax)
        return false;
    const std::optional<TPositionRegle> p =
        LireCodeVariante(QString::fromLatin1(code.toByteArray().replace('/', ' ')));
    if (!p)
        return false;
    reponse.Variante = CodeVariante(*p);
    reponse.Position =
        TPosition{p->Position.NbLignes, ComptesVariante(p->Position), p->Regle.Misere};
    return champs.Reel(reponse.CoteEnigme) && champs.Booleen(reponse.Reussie) &&
           champs.Booleen(reponse.Classee) && LireClassement(champs, reponse.Apres);
}

// A lesson's id: small letters and '-', as Lecons() writes them; a later version's lesson
// reads as well.
bool LireLecon(Champs& champs, TLigne& ligne) {
    TLeconReussie& lecon = ligne.Lecons.emplace_back();
    if (!LireDate(champs, lecon.Date))
        return false;
    const QByteArrayView id = champs.Suivant();
    if (id.isEmpty() || id.size() > 40)
        return false;
    for (char c : id)
        if ((c < 'a' || c > 'z') && c != '-')
            return false;
    lecon.Id = id.toByteArray();
    return true;
}

bool LireForce(Champs& champs, TLigne& ligne) {
    double force = 0;
    if (!champs.Reel(force) || force < 0 || force > 1)
        return false;
    ligne.Force = force;
    return true;
}

// Each kind of entry: its name, and how its fields after the name read into the line.
struct TGenreEntree {
    const char* Nom;
    qsizetype Longueur;
    bool (*Lire)(Champs&, TLigne&);
};
constexpr TGenreEntree GenresEntrees[] = {
    {"partie", 6, LirePartie}, {"enigme", 6, LireReponse},          {"serie", 5, LireSerie},
    {"force", 5, LireForce},   {"enigmev", 7, LireReponseVariante}, {"lecon", 5, LireLecon},
};

bool LireEntree(Champs& champs, TLigne& ligne) {
    const QByteArrayView nom = champs.Suivant();
    for (const TGenreEntree& genre : GenresEntrees)
        if (Egal(nom, genre.Nom, genre.Longueur))
            return genre.Lire(champs, ligne) && champs.Fini();
    // A later version's entry: its name is a word of small letters.
    if (nom.isEmpty())
        return false;
    for (char c : nom)
        if (c < 'a' || c > 'z')
            return false;
    return true;
}

bool LireLigne(QByteArrayView texte, TLigne& ligne) {
    ligne.Vider();
    Champs champs(texte);
    do {
        if (!LireEntree(champs, ligne))
            return false;
    } while (champs.EntreeSuivante());
    return true;
}

// The games and the answers a text holds, told by the first byte of its lines (a line of
// several entries counts once): the room to keep for them before reading.
std::pair<std::size_t, std::size_t> Estimer(QByteArrayView texte) {
    std::size_t parties = 0, reponses = 0;
    const char* p = texte.data();
    const char* const fin = p + texte.size();
    while (p != fin) {
        parties += *p == 'p';
        reponses += *p == 'e';
        p = static_cast<const char*>(std::memchr(p, '\n', std::size_t(fin - p)));
        if (!p)
            break;
        ++p;
    }
    return {parties, reponses};
}

} // namespace

QByteArray EntreePartie(const TPartieJouee& partie) {
    QByteArray texte = "partie ";
    AjouterDate(texte, partie.Date);
    AjouterPosition(texte, partie.Depart);
    for (int j = 1; j <= 2; ++j)
        texte += ' ' + QByteArray::number(int(partie.Genres[j]));
    texte += ' ' + QByteArray::number(partie.Gagnant) + ' ' + QByteArray::number(partie.NbCoups);
    texte += partie.Assistee ? " 1" : " 0";
    for (int j = 1; j <= 2; ++j)
        texte += ' ' + QByteArray::number(partie.Justes[j]) + '/' +
                 QByteArray::number(partie.Occasions[j]);
    return texte;
}

QByteArray EntreeReponse(const TReponseEnigme& reponse) {
    QByteArray texte = reponse.Variante.isEmpty() ? "enigme " : "enigmev ";
    AjouterDate(texte, reponse.Date);
    if (reponse.Variante.isEmpty())
        AjouterPosition(texte, reponse.Position);
    else
        texte += ' ' + reponse.Variante.toLatin1().replace(' ', '/');
    texte += ' ';
    AjouterNombre(texte, reponse.CoteEnigme);
    texte += reponse.Reussie ? " 1" : " 0";
    texte += reponse.Classee ? " 1 " : " 0 ";
    AjouterNombre(texte, reponse.Apres.Cote);
    texte += ' ';
    AjouterNombre(texte, reponse.Apres.Ecart);
    texte += ' ';
    AjouterNombre(texte, reponse.Apres.Volatilite);
    return texte;
}

QByteArray EntreeSerie(int longueur) {
    return "serie " + QByteArray::number(longueur);
}

QByteArray EntreeForce(double force) {
    QByteArray texte = "force ";
    AjouterNombre(texte, force);
    return texte;
}

QByteArray EntreeLecon(const TLeconReussie& lecon) {
    QByteArray texte = "lecon ";
    AjouterDate(texte, lecon.Date);
    return texte + ' ' + lecon.Id;
}

namespace {

void AjouterForce(QByteArray& texte, const TProgres& progres) {
    if (progres.PartiesForce() > 0 || progres.ForceAdaptatif() != ForceAdaptatifDepart)
        texte += EntreeForce(progres.ForceAdaptatif()) + '\n';
}

} // namespace

QByteArray EcrireProgres(const TProgres& progres) {
    QByteArray texte = EnteteProgres;
    texte += '\n';
    // The one strength an older record kept stays after the games it is that of.
    const auto& parties = progres.Parties();
    const std::size_t avantForce = std::min(progres.PartiesForce(), parties.size());
    for (std::size_t i = 0; i < parties.size(); ++i) {
        if (i == avantForce)
            AjouterForce(texte, progres);
        texte += EntreePartie(parties[i]) + '\n';
    }
    if (avantForce == parties.size())
        AjouterForce(texte, progres);
    for (const TReponseEnigme& reponse : progres.Reponses())
        texte += EntreeReponse(reponse) + '\n';
    for (const TLeconReussie& lecon : progres.Lecons())
        texte += EntreeLecon(lecon) + '\n';
    if (progres.MeilleureSerie() > 0)
        texte += EntreeSerie(progres.MeilleureSerie()) + '\n';
    return texte;
}

TSuiteProgres LireSuiteProgres(QByteArrayView texte, int premiereLigne, TProgres& progres) {
    TSuiteProgres suite;
    const qsizetype fin = texte.lastIndexOf('\n') + 1;
    TLigne ligne;
    qsizetype debut = 0;
    while (debut < fin) {
        const qsizetype finLigne = texte.indexOf('\n', debut);
        QByteArrayView lue = texte.sliced(debut, finLigne - debut);
        // A record that passed through an editor of another system: its CR is no field.
        if (lue.endsWith('\r'))
            lue.chop(1);
        if (LireLigne(lue, ligne))
            ligne.Appliquer(progres);
        else if (suite.LigneFautive == 0)
            suite.LigneFautive = premiereLigne + suite.Lignes;
        ++suite.Lignes;
        debut = finLigne + 1;
    }
    suite.Longueur = fin;
    return suite;
}

TLectureProgres LireProgres(const QByteArray& texte) {
    TLectureProgres lecture;
    const qsizetype finEntete = texte.indexOf('\n');
    if (finEntete < 0) {
        // Nothing, or a first save cut short: a new record.
        lecture.Valide = QByteArrayView(EnteteProgres).startsWith(QByteArrayView(texte));
        lecture.LigneFautive = lecture.Valide ? 0 : 1;
        return lecture;
    }
    QByteArrayView entete = QByteArrayView(texte).first(finEntete);
    if (entete.endsWith('\r'))
        entete.chop(1);
    if (entete != EnteteProgres) {
        lecture.LigneFautive = 1;
        return lecture;
    }
    const QByteArrayView lignes = QByteArrayView(texte).sliced(finEntete + 1);
    const auto [parties, reponses] = Estimer(lignes);
    lecture.Progres.Reserver(parties, reponses);
    const TSuiteProgres suite = LireSuiteProgres(lignes, 2, lecture.Progres);
    lecture.Valide = true;
    lecture.LigneFautive = suite.LigneFautive;
    lecture.Lignes = 1 + suite.Lignes;
    lecture.Longueur = finEntete + 1 + suite.Longueur;
    return lecture;
}
