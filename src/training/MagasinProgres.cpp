/*
 * Loads the progress record on first use and writes each change back. Donnees() triggers the load;
 * Noter() takes the folder lock, reads in what the file gained, applies the change, then appends a
 * line or rewrites the file. The counts and values in the Ecrites_ and Ecrite_ fields mark how far
 * the file agrees with memory, and what lies past them is still to be saved. They move forward
 * once the file holds the data, so a failed save leaves its change pending for the next one.
 */
#include "training/MagasinProgres.h"

#include "platform/io/KeepCopy.h"
#include "platform/io/SafeAppend.h"
#include "platform/io/SafeSave.h"
#include "platform/io/ScopedOverride.h"
#include "training/ProgresTexte.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <utility>

namespace {

// One clock for all stores, built on first call, so it does not depend on the order in which
// static objects are initialised.
platform::Seam<MagasinProgres::Horloge>& horloge() {
    static platform::Seam<MagasinProgres::Horloge> seam;
    return seam;
}

} // namespace

// Only the function is kept: chemin_ stays empty until Charger() calls it.
MagasinProgres::MagasinProgres(CheminDonne chemin) : cheminDonne_(std::move(chemin)) {}

MagasinProgres::MagasinProgres(QString chemin) : chemin_(std::move(chemin)) {}

QDateTime MagasinProgres::Maintenant() {
    return horloge() ? horloge()() : QDateTime::currentDateTimeUtc();
}

MagasinProgres::Horloge MagasinProgres::setHorloge(Horloge h) {
    return horloge().replace(std::move(h));
}

void MagasinProgres::ChangerSignaleur(Signaleur signaleur) {
    signaleur_ = std::move(signaleur);
}

// Before the load the function is asked again at each call; Charger() then keeps its answer in
// chemin_. A store with neither path nor function gives an empty string.
QString MagasinProgres::Chemin() const {
    return chemin_.isEmpty() && cheminDonne_ ? cheminDonne_() : chemin_;
}

TProgres& MagasinProgres::Donnees() {
    if (!charge_)
        Charger();
    return donnees_;
}

// A missing file is the normal first start: the record stays empty and nothing is reported.
// Whatever else cannot be read as a record is moved aside.
void MagasinProgres::Charger() {
    // Set before reading, so that a load that fails is not tried again at each Donnees().
    charge_ = true;
    if (chemin_.isEmpty())
        chemin_ = Chemin();
    const platform::FileRead lu = platform::readFile(chemin_, MaxFichierProgres);
    if (lu.status == platform::FileRead::Status::Missing)
        return;
    if (lu.ok()) {
        TLectureProgres lecture = LireProgres(lu.bytes);
        if (lecture.Valide) {
            const int fautive = lecture.LigneFautive;
            Relire(lu, std::move(lecture));
            if (fautive > 0) {
                // Kept as it is before the next save writes it without the damaged line;
                // when no copy can be made, the file itself keeps it and is only added to.
                QString copie = MettreDeCote(true);
                abime_ = !copie.isEmpty();
                if (!abime_)
                    copie = chemin_;
                Signaler(Rapport::Genre::LigneAbimee, copie, fautive);
            }
            return;
        }
    }
    // Once the file is moved, surDisque_ is still false and the next save writes a new one. If it
    // could not be moved, bloque_ makes Noter() and Effacer() leave it alone.
    const QString copie = MettreDeCote(false);
    bloque_ = copie.isEmpty();
    Signaler(bloque_ ? Rapport::Genre::NonMisDeCote : Rapport::Genre::MisDeCote, copie);
}

// Example: 10 games were in the file at the last save, memory holds 12, and the file now has 11.
// The two pending games go after the 11, giving 13, and partiesEcrites_ becomes 11, so that
// Ecrire() adds just those two.
void MagasinProgres::Relire(const platform::FileRead& lu, TLectureProgres&& lecture) {
    // What this copy holds and the file does not yet goes after what the file holds.
    TProgres disque = std::move(lecture.Progres);
    // Taken before the pending entries are added: these must describe the file alone, or the
    // pending entries would pass for saved.
    const std::size_t parties = disque.Parties().size();
    const std::size_t reponses = disque.Reponses().size();
    const std::size_t lecons = disque.Lecons().size();
    const int serie = disque.MeilleureSerie();
    const double force = disque.ForceAdaptatif();
    for (std::size_t i = partiesEcrites_; i < donnees_.Parties().size(); ++i)
        disque.AjouterPartie(donnees_.Parties()[i]);
    for (std::size_t i = reponsesEcrites_; i < donnees_.Reponses().size(); ++i)
        disque.AjouterReponse(donnees_.Reponses()[i]);
    for (std::size_t i = leconsEcrites_; i < donnees_.Lecons().size(); ++i)
        disque.AjouterLecon(donnees_.Lecons()[i]);
    if (donnees_.MeilleureSerie() != serieEcrite_)
        disque.NoterSerie(donnees_.MeilleureSerie());
    if (donnees_.ForceAdaptatif() != forceEcrite_)
        disque.ChangerForceAdaptatif(donnees_.ForceAdaptatif());
    donnees_ = std::move(disque);
    partiesEcrites_ = parties;
    reponsesEcrites_ = reponses;
    leconsEcrites_ = lecons;
    serieEcrite_ = serie;
    forceEcrite_ = force;
    // A file whose first line was cut short is written anew at the next save.
    surDisque_ = lecture.Longueur > 0;
    // Kept for its identity, which Rattraper() compares; the bytes are dropped, as the record is
    // already read.
    fichier_ = lu;
    fichier_.bytes.clear();
    longueur_ = lecture.Longueur;
    lignes_ = lecture.Lignes;
}

// Lists are compared by length alone, which is enough because TProgres only adds to them. An entry
// changed in place would go unseen.
bool MagasinProgres::EnAttente() const {
    return donnees_.Parties().size() != partiesEcrites_ ||
           donnees_.Reponses().size() != reponsesEcrites_ ||
           donnees_.Lecons().size() != leconsEcrites_ ||
           donnees_.MeilleureSerie() != serieEcrite_ || donnees_.ForceAdaptatif() != forceEcrite_;
}

// Must run under the folder's lock and before the change is applied. Three outcomes: nothing new,
// new lines read straight into donnees_, or the whole file read again and merged by Relire().
bool MagasinProgres::Rattraper() {
    using Status = platform::FileRead::Status;
    // Only the lines added since are read, unless the file was replaced, cut, or this copy
    // holds a change the file lacks (which then goes after what the file holds).
    platform::FileRead lu =
        platform::readFileFrom(chemin_, surDisque_ ? longueur_ : 0, MaxFichierProgres);
    if (lu.status == Status::Missing) {
        // Taken away since, or never there: written anew, whole.
        surDisque_ = false;
        return true;
    }
    if (!lu.ok())
        return false;
    // Nobody wrote since: nothing to read.
    if (surDisque_ && lu.sameFile(fichier_) && lu.size == longueur_)
        return true;
    // The short way needs nothing pending: Ecrit() below marks all of donnees_ as held by the
    // file, and a pending change would then never be written.
    if (surDisque_ && lu.sameFile(fichier_) && lu.size >= longueur_ && !EnAttente()) {
        const TSuiteProgres suite = LireSuiteProgres(lu.bytes, lignes_ + 1, donnees_);
        longueur_ += suite.Longueur;
        lignes_ += suite.Lignes;
        Ecrit();
        return true;
    }
    // The first read began at longueur_, so it holds only the tail; a merge needs the file from
    // its start.
    if (surDisque_)
        lu = platform::readFile(chemin_, MaxFichierProgres);
    if (!lu.ok())
        return false;
    TLectureProgres lecture = LireProgres(lu.bytes);
    // Another program's file in its place is not written over.
    if (!lecture.Valide)
        return false;
    Relire(lu, std::move(lecture));
    return true;
}

// The change is applied exactly once on each path, even when the lock or the file fails, so the
// player's game is kept in memory. It must come after Rattraper(), which may replace donnees_.
bool MagasinProgres::Noter(const std::function<void(TProgres&)>& changement) {
    Donnees();
    // Already reported at load: the record lives in memory only, and no further report is made.
    if (bloque_) {
        if (changement)
            changement(donnees_);
        return false;
    }
    const platform::FolderLock verrou(chemin_);
    // Without the lock the file is not even read, since another copy could be writing it.
    const bool rattrape = verrou.acquired() && Rattraper();
    if (changement)
        changement(donnees_);
    if (!rattrape || !Ecrire())
        return Echouer();
    Ecrit();
    return true;
}

// With no change to apply, this still catches up with the file and writes what was altered
// directly through Donnees().
bool MagasinProgres::Enregistrer() {
    return Noter(nullptr);
}

bool MagasinProgres::Ecrire() {
    if (!surDisque_ || abime_) {
        // An empty record with no file needs none.
        if (!surDisque_ && donnees_ == TProgres())
            return true;
        return EcrireTout();
    }
    // One line for the whole save: it is kept whole or not at all.
    QByteArrayList entrees;
    for (std::size_t i = partiesEcrites_; i < donnees_.Parties().size(); ++i)
        entrees += EntreePartie(donnees_.Parties()[i]);
    for (std::size_t i = reponsesEcrites_; i < donnees_.Reponses().size(); ++i)
        entrees += EntreeReponse(donnees_.Reponses()[i]);
    for (std::size_t i = leconsEcrites_; i < donnees_.Lecons().size(); ++i)
        entrees += EntreeLecon(donnees_.Lecons()[i]);
    if (donnees_.MeilleureSerie() != serieEcrite_)
        entrees += EntreeSerie(donnees_.MeilleureSerie());
    if (donnees_.ForceAdaptatif() != forceEcrite_)
        entrees += EntreeForce(donnees_.ForceAdaptatif());
    // Nothing differs from the file, so it is left untouched and the save counts as done.
    if (entrees.isEmpty())
        return true;
    // A finished game and a better series saved together make two entries joined by a semicolon on
    // a single line, hence lignes_ grows by one.
    const QByteArray ligne = entrees.join(';') + '\n';
    if (platform::appendLine(chemin_, ligne, MaxFichierProgres) != platform::AppendResult::Done)
        return false;
    longueur_ += ligne.size();
    ++lignes_;
    return true;
}

bool MagasinProgres::EcrireTout() {
    const QByteArray texte = EcrireProgres(donnees_);
    if (!platform::saveFile(chemin_, texte, platform::NewFile::Private))
        return false;
    // Probed after the save, as the file written may not be the one known before; with the old
    // identity the next Rattraper() would read everything again.
    fichier_ = platform::probeFile(chemin_, MaxFichierProgres);
    surDisque_ = true;
    abime_ = false;
    longueur_ = texte.size();
    lignes_ = int(texte.count('\n'));
    return true;
}

// To be called only when the file holds all of donnees_: whatever is counted here is not written
// again by an append.
void MagasinProgres::Ecrit() {
    partiesEcrites_ = donnees_.Parties().size();
    reponsesEcrites_ = donnees_.Reponses().size();
    leconsEcrites_ = donnees_.Lecons().size();
    serieEcrite_ = donnees_.MeilleureSerie();
    forceEcrite_ = donnees_.ForceAdaptatif();
}

// Does not call Rattraper(): lines added by other copies are to go too, and EcrireTout() replaces
// the whole file.
bool MagasinProgres::Effacer() {
    Donnees();
    if (bloque_)
        return false;
    const platform::FolderLock verrou(chemin_);
    // Cleared in memory only once the file is: a failure changes nothing.
    TProgres garde = std::exchange(donnees_, TProgres());
    if (!verrou.acquired() || !EcrireTout()) {
        donnees_ = std::move(garde);
        return Echouer();
    }
    Ecrit();
    return true;
}

// Returns false so that callers can return it directly. The flag is not reset, so a store reports
// a failed save once, even if later saves succeed in between.
bool MagasinProgres::Echouer() {
    if (!echecSignale_) {
        echecSignale_ = true;
        Signaler(Rapport::Genre::Echec);
    }
    return false;
}

// For p.txt the names tried are p-DATE.txt, then p-DATE-2.txt up to p-DATE-99.txt. Only a taken
// name leads to the next; another failure ends the search with an empty string.
QString MagasinProgres::MettreDeCote(bool copier) {
    const QFileInfo info(chemin_);
    const QString date = Maintenant().toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base =
        info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('-') + date;
    const QString suffixe = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int i = 1; i < 100; ++i) {
        const QString nom =
            base + (i > 1 ? QLatin1Char('-') + QString::number(i) : QString()) + suffixe;
        if (copier) {
            const platform::CopyResult copie = platform::keepCopy(chemin_, nom, MaxFichierProgres);
            if (copie == platform::CopyResult::Taken)
                continue;
            return copie == platform::CopyResult::Done ? nom : QString();
        }
        // A name already taken, even by a link that leads nowhere (which exists() does not
        // see), is never replaced.
        if (QFileInfo::exists(nom) || QFileInfo(nom).isSymLink())
            continue;
        if (std::rename(QFile::encodeName(chemin_).constData(),
                        QFile::encodeName(nom).constData()) == 0)
            return nom;
        return QString();
    }
    return QString();
}

void MagasinProgres::Signaler(Rapport::Genre genre, const QString& copie, int ligne) {
    if (signaleur_)
        signaleur_(Rapport{genre, chemin_, copie, ligne});
}
