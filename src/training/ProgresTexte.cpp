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

// Walks the fields of a line in one pass: single blanks separate the fields of an entry, ';'
// the entries. A loop of its own rather than indexOf(): the fields are a few bytes long, and a
// call per field cost more than the reading.
class Champs {
public:
    explicit Champs(QByteArrayView ligne) : p_(ligne.data()), fin_(p_ + ligne.size()) {}

    // The next field of the entry; none past its end.
    QByteArrayView Suivant() {
        if (fini_)
            return {};
        // A local pointer: a char read through the member could alias it, which forces a
        // load and a store of it for each byte.
        const char* const debut = p_;
        const char* p = debut;
        while (p != fin_ && *p != ' ' && *p != ';')
            ++p;
        const QByteArrayView champ(debut, p - debut);
        if (p == fin_ || *p == ';')
            fini_ = true;
        else
            ++p;
        p_ = p;
        return champ;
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
    const char* p_;
    const char* fin_;
    bool fini_ = false;
};

// A field equal to a word, without a call per comparison.
template <std::size_t N> bool Egal(QByteArrayView champ, const char (&mot)[N]) {
    return champ.size() == qsizetype(N - 1) && std::memcmp(champ.data(), mot, N - 1) == 0;
}

// A decimal number of at most 9 digits, no sign.
bool LireEntier(QByteArrayView champ, int& valeur) {
    if (champ.isEmpty() || champ.size() > 9)
        return false;
    int x = 0;
    for (char c : champ) {
        if (c < '0' || c > '9')
            return false;
        x = x * 10 + (c - '0');
    }
    valeur = x;
    return true;
}

bool LireBooleen(QByteArrayView champ, bool& valeur) {
    if (champ.size() != 1 || (champ[0] != '0' && champ[0] != '1'))
        return false;
    valeur = champ[0] == '1';
    return true;
}

bool LireReel(QByteArrayView champ, double& valeur) {
    if (champ.isEmpty() || champ.size() > 32)
        return false;
    // What the program writes reads at once; anything else Qt's own reading decides, so that
    // what is read does not depend on which way it went.
    const char* fin = champ.data() + champ.size();
    const std::from_chars_result lu = std::from_chars(champ.data(), fin, valeur);
    if (lu.ec == std::errc() && lu.ptr == fin)
        return std::isfinite(valeur);
    bool ok = false;
    valeur = champ.toDouble(&ok);
    return ok && std::isfinite(valeur);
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

bool LireDate(QByteArrayView champ, QDateTime& date) {
    if (champ.size() != 24)
        return false;
    const char* p = champ.data();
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

// The rule, the rows and the counts: a position of the pyramid.
bool LirePosition(Champs& champs, TPosition& position) {
    const QByteArrayView regle = champs.Suivant();
    if (!Egal(regle, "N") && !Egal(regle, "M"))
        return false;
    position.Misere = Egal(regle, "M");
    if (!LireEntier(champs.Suivant(), position.NbLignes) || position.NbLignes < NbLignesMin ||
        position.NbLignes > NbLignesJeu)
        return false;
    const QByteArrayView comptes = champs.Suivant();
    position.Comptes = {};
    // The counts, separated by '.', one per row.
    const char* p = comptes.data();
    const char* const fin = p + comptes.size();
    for (int i = 1; i <= position.NbLignes; ++i) {
        const char* debut = p;
        while (p != fin && *p != '.')
            ++p;
        if ((p == fin) != (i == position.NbLignes) ||
            !LireEntier(QByteArrayView(debut, p - debut), position.Comptes[i]))
            return false;
        if (p != fin)
            ++p;
    }
    return PositionValide(position.NbLignes, position.Comptes);
}

bool LireGenre(QByteArrayView champ, TTypeJoueur& genre) {
    int x = 0;
    if (!LireEntier(champ, x) || x >= int(GenresJoueurs.size()))
        return false;
    genre = TTypeJoueur(x);
    return true;
}

bool LireJustes(QByteArrayView champ, int& justes, int& occasions, int nbCoups) {
    const qsizetype barre = champ.indexOf('/');
    return barre > 0 && LireEntier(champ.first(barre), justes) &&
           LireEntier(champ.sliced(barre + 1), occasions) && justes <= occasions &&
           occasions <= nbCoups;
}

// The entries of one line, kept until the whole line has been read: a line is one save, read
// whole or skipped whole.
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
    TPartieJouee partie;
    if (!LireDate(champs.Suivant(), partie.Date) || !LirePosition(champs, partie.Depart) ||
        !LireGenre(champs.Suivant(), partie.Genres[1]) ||
        !LireGenre(champs.Suivant(), partie.Genres[2]) ||
        !LireEntier(champs.Suivant(), partie.Gagnant) || partie.Gagnant > 2 ||
        !LireEntier(champs.Suivant(), partie.NbCoups) ||
        !LireBooleen(champs.Suivant(), partie.Assistee))
        return false;
    for (int j = 1; j <= 2; ++j)
        if (!LireJustes(champs.Suivant(), partie.Justes[j], partie.Occasions[j], partie.NbCoups))
            return false;
    ligne.Parties.push_back(partie);
    return true;
}

bool LireClassement(Champs& champs, TClassement& classement) {
    return LireReel(champs.Suivant(), classement.Cote) &&
           LireReel(champs.Suivant(), classement.Ecart) && classement.Ecart > 0 &&
           LireReel(champs.Suivant(), classement.Volatilite) && classement.Volatilite > 0;
}

bool LireReponse(Champs& champs, TLigne& ligne) {
    TReponseEnigme reponse;
    if (!LireDate(champs.Suivant(), reponse.Date) || !LirePosition(champs, reponse.Position) ||
        !LireReel(champs.Suivant(), reponse.CoteEnigme) ||
        !LireBooleen(champs.Suivant(), reponse.Reussie) ||
        !LireBooleen(champs.Suivant(), reponse.Classee) || !LireClassement(champs, reponse.Apres))
        return false;
    ligne.Reponses.push_back(reponse);
    return true;
}

// A puzzle under another rule: its code, spaces written '/', read as the game reads codes.
bool LireReponseVariante(Champs& champs, TLigne& ligne) {
    TReponseEnigme reponse;
    if (!LireDate(champs.Suivant(), reponse.Date))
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
    if (!LireReel(champs.Suivant(), reponse.CoteEnigme) ||
        !LireBooleen(champs.Suivant(), reponse.Reussie) ||
        !LireBooleen(champs.Suivant(), reponse.Classee) || !LireClassement(champs, reponse.Apres))
        return false;
    ligne.Reponses.push_back(reponse);
    return true;
}

// A lesson's id: small letters and '-', as Lecons() writes them; a later version's lesson
// reads as well.
bool LireLecon(Champs& champs, TLigne& ligne) {
    TLeconReussie lecon;
    if (!LireDate(champs.Suivant(), lecon.Date))
        return false;
    const QByteArrayView id = champs.Suivant();
    if (id.isEmpty() || id.size() > 40)
        return false;
    for (char c : id)
        if ((c < 'a' || c > 'z') && c != '-')
            return false;
    lecon.Id = id.toByteArray();
    ligne.Lecons.push_back(std::move(lecon));
    return true;
}

bool LireEntree(Champs& champs, TLigne& ligne) {
    const QByteArrayView nom = champs.Suivant();
    bool lu = true;
    if (Egal(nom, "partie")) {
        lu = LirePartie(champs, ligne);
    } else if (Egal(nom, "enigme")) {
        lu = LireReponse(champs, ligne);
    } else if (Egal(nom, "enigmev")) {
        lu = LireReponseVariante(champs, ligne);
    } else if (Egal(nom, "lecon")) {
        lu = LireLecon(champs, ligne);
    } else if (Egal(nom, "serie")) {
        int longueur = 0;
        lu = LireEntier(champs.Suivant(), longueur);
        ligne.Serie = std::max(ligne.Serie, longueur);
    } else if (Egal(nom, "force")) {
        double force = 0;
        lu = LireReel(champs.Suivant(), force) && force >= 0 && force <= 1;
        if (lu)
            ligne.Force = force;
    } else {
        // A later version's entry: its name is a word of small letters.
        if (nom.isEmpty())
            return false;
        for (char c : nom)
            if (c < 'a' || c > 'z')
                return false;
        return true;
    }
    return lu && champs.Fini();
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

QByteArray EcrireProgres(const TProgres& progres) {
    QByteArray texte = EnteteProgres;
    texte += '\n';
    for (const TPartieJouee& partie : progres.Parties())
        texte += EntreePartie(partie) + '\n';
    for (const TReponseEnigme& reponse : progres.Reponses())
        texte += EntreeReponse(reponse) + '\n';
    for (const TLeconReussie& lecon : progres.Lecons())
        texte += EntreeLecon(lecon) + '\n';
    if (progres.MeilleureSerie() > 0)
        texte += EntreeSerie(progres.MeilleureSerie()) + '\n';
    if (progres.ForceAdaptatif() != ForceAdaptatifDepart)
        texte += EntreeForce(progres.ForceAdaptatif()) + '\n';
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
    const TSuiteProgres suite =
        LireSuiteProgres(QByteArrayView(texte).sliced(finEntete + 1), 2, lecture.Progres);
    lecture.Valide = true;
    lecture.LigneFautive = suite.LigneFautive;
    lecture.Lignes = 1 + suite.Lignes;
    lecture.Longueur = finEntete + 1 + suite.Longueur;
    return lecture;
}
