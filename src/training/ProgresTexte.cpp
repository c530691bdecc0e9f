#include "training/ProgresTexte.h"

#include "game/GenresJoueurs.h"
#include "game/Position.h"

#include <QByteArrayView>
#include <algorithm>
#include <cmath>
#include <cstdio>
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

// Walks the fields of one entry, separated by single blanks.
class Champs {
public:
    explicit Champs(QByteArrayView entree) : reste_(entree) {}

    QByteArrayView Suivant() {
        if (fini_)
            return {};
        const qsizetype blanc = reste_.indexOf(' ');
        QByteArrayView champ = blanc < 0 ? reste_ : reste_.first(blanc);
        if (blanc < 0)
            fini_ = true;
        else
            reste_ = reste_.sliced(blanc + 1);
        return champ;
    }
    bool Fini() const { return fini_; }

private:
    QByteArrayView reste_;
    bool fini_ = false;
};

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
    if (champ != "0" && champ != "1")
        return false;
    valeur = champ == "1";
    return true;
}

bool LireReel(QByteArrayView champ, double& valeur) {
    if (champ.isEmpty() || champ.size() > 32)
        return false;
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
    if (!QDate::isValid(a, mo, j) || !QTime::isValid(h, mi, s, ms))
        return false;
    // From the milliseconds since the epoch: far cheaper than a date and a time joined in UTC.
    constexpr qint64 JourEpoque = 2440588; // the Julian day of 1970-01-01
    const qint64 jours = QDate(a, mo, j).toJulianDay() - JourEpoque;
    date = QDateTime::fromMSecsSinceEpoch(
        ((jours * 24 + h) * 60 + mi) * 60000 + qint64(s) * 1000 + ms, Qt::UTC);
    return true;
}

// The rule, the rows and the counts: a position of the pyramid.
bool LirePosition(Champs& champs, TPosition& position) {
    const QByteArrayView regle = champs.Suivant();
    if (regle != "N" && regle != "M")
        return false;
    position.Misere = regle == "M";
    if (!LireEntier(champs.Suivant(), position.NbLignes) || position.NbLignes < NbLignesMin ||
        position.NbLignes > NbLignesJeu)
        return false;
    QByteArrayView comptes = champs.Suivant();
    position.Comptes = {};
    for (int i = 1; i <= position.NbLignes; ++i) {
        const qsizetype point = comptes.indexOf('.');
        if ((point < 0) != (i == position.NbLignes))
            return false;
        if (!LireEntier(point < 0 ? comptes : comptes.first(point), position.Comptes[i]))
            return false;
        if (point >= 0)
            comptes = comptes.sliced(point + 1);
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
    int Serie = 0;
    double Force = -1; // none

    void Vider() {
        Parties.clear();
        Reponses.clear();
        Serie = 0;
        Force = -1;
    }
    void Appliquer(TProgres& progres) {
        for (TPartieJouee& partie : Parties)
            progres.AjouterPartie(std::move(partie));
        for (TReponseEnigme& reponse : Reponses)
            progres.AjouterReponse(std::move(reponse));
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

bool LireEntree(QByteArrayView entree, TLigne& ligne) {
    Champs champs(entree);
    const QByteArrayView nom = champs.Suivant();
    bool lu = true;
    if (nom == "partie") {
        lu = LirePartie(champs, ligne);
    } else if (nom == "enigme") {
        lu = LireReponse(champs, ligne);
    } else if (nom == "serie") {
        int longueur = 0;
        lu = LireEntier(champs.Suivant(), longueur);
        ligne.Serie = std::max(ligne.Serie, longueur);
    } else if (nom == "force") {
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
    for (;;) {
        const qsizetype point = texte.indexOf(';');
        if (!LireEntree(point < 0 ? texte : texte.first(point), ligne))
            return false;
        if (point < 0)
            return true;
        texte = texte.sliced(point + 1);
    }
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
    QByteArray texte = "enigme ";
    AjouterDate(texte, reponse.Date);
    AjouterPosition(texte, reponse.Position);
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

QByteArray EcrireProgres(const TProgres& progres) {
    QByteArray texte = EnteteProgres;
    texte += '\n';
    for (const TPartieJouee& partie : progres.Parties())
        texte += EntreePartie(partie) + '\n';
    for (const TReponseEnigme& reponse : progres.Reponses())
        texte += EntreeReponse(reponse) + '\n';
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
