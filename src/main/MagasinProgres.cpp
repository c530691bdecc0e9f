/*
 * Keeps the progress record in memory and writes back only what changed. The first call of Donnees
 * loads the file, and Charger then notes how much of the record the file holds. Enregistrer
 * compares the record with those notes and adds one line, or rewrites the whole file when adding
 * cannot express the change. Effacer goes through the full rewrite as well. A damaged file that
 * could not be moved sets bloque_, after which neither of them writes.
 */
#include "main/MagasinProgres.h"

#include "game/ProgresTexte.h"
#include "main/CheminReglages.h"
#include "platform/app/Application.h"
#include "platform/app/Dialogs.h"
#include "platform/io/FileReader.h"
#include "platform/io/SafeAppend.h"
#include "platform/io/SafeSave.h"
#include "platform/io/ScopedOverride.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <utility>

namespace {

// The seam is a local static, built on first use, so setHorloge can be called at any time without
// depending on the order in which globals are constructed.
platform::Seam<MagasinProgres::Horloge>& horloge() {
    static platform::Seam<MagasinProgres::Horloge> seam;
    return seam;
}

} // namespace

MagasinProgres::MagasinProgres() : MagasinProgres(QString()) {}

MagasinProgres::MagasinProgres(QString chemin)
    : chemin_(std::move(chemin)),
      textes_{QStringLiteral("Avertissement"),
              QStringLiteral("Le fichier de progression %1 était illisible. Il est gardé sous le "
                             "nom %2, et une nouvelle progression commence."),
              QStringLiteral("Le fichier de progression %1 est illisible et n'a pas pu être mis "
                             "de côté : la progression de cette partie du jeu ne sera pas "
                             "enregistrée."),
              QStringLiteral("La progression n'a pas pu être enregistrée dans %1. Le jeu "
                             "continue.")} {}

QDateTime MagasinProgres::Maintenant() {
    return horloge() ? horloge()() : QDateTime::currentDateTimeUtc();
}

MagasinProgres::Horloge MagasinProgres::setHorloge(Horloge h) {
    return horloge().replace(std::move(h));
}

void MagasinProgres::ChangerTextes(const Textes& textes) {
    textes_ = textes;
}

// Gives the path even before the file is read: an empty chemin_ stands for the user's default,
// which Charger later stores for good.
QString MagasinProgres::Chemin() const {
    return chemin_.isEmpty() ? reglages::CheminProgres(platform::Application::exeName()) : chemin_;
}

TProgres& MagasinProgres::Donnees() {
    if (!charge_)
        Charger();
    return donnees_;
}

// charge_ is set before the read, so the file is read once whatever the outcome. A missing file is
// the normal first run: the record stays empty, surDisque_ stays false and nothing is reported.
void MagasinProgres::Charger() {
    charge_ = true;
    if (chemin_.isEmpty())
        chemin_ = Chemin();
    const platform::FileRead lu = platform::readFile(chemin_, MaxFichierProgres);
    if (lu.status == platform::FileRead::Status::Missing)
        return;
    if (lu.ok()) {
        TLectureProgres lecture = LireProgres(lu.bytes);
        if (lecture.Valide) {
            donnees_ = std::move(lecture.Progres);
            // A file whose first line was cut short is written anew at the next save.
            surDisque_ = lecture.Longueur > 0;
            // The baseline for the next save. With 12 games read and 13 in the record later,
            // Enregistrer writes the one at index 12 alone.
            partiesEcrites_ = donnees_.Parties().size();
            reponsesEcrites_ = donnees_.Reponses().size();
            serieEcrite_ = donnees_.MeilleureSerie();
            forceEcrite_ = donnees_.ForceAdaptatif();
            return;
        }
    }
    // Reached both when the file could not be read and when its content is not valid. If it cannot
    // be moved, bloque_ protects it: the record then lives in memory only.
    const QString nouveau = MettreDeCote();
    if (nouveau.isEmpty()) {
        bloque_ = true;
        Signaler(textes_.NonMisDeCote.arg(QDir::toNativeSeparators(chemin_)));
    } else {
        Signaler(textes_.MisDeCote.arg(QDir::toNativeSeparators(chemin_),
                                       QDir::toNativeSeparators(nouveau)));
    }
}

QString MagasinProgres::MettreDeCote() {
    const QFileInfo info(chemin_);
    const QString date = Maintenant().toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // completeBaseName stops at the last dot, so a.b.dat becomes a.b-DATE.dat, then a.b-DATE-2.dat
    // if that name is taken. The extension is kept.
    const QString base =
        info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('-') + date;
    const QString suffixe = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int i = 1; i < 100; ++i) {
        // exists() follows links and is false for a dangling one, hence the separate isSymLink
        // test. The tests matter because rename may silently replace an existing target.
        const QString nom =
            base + (i > 1 ? QLatin1Char('-') + QString::number(i) : QString()) + suffixe;
        // lstat-free: a name that exists in any form is never replaced.
        if (QFileInfo::exists(nom) || QFileInfo(nom).isSymLink())
            continue;
        if (std::rename(QFile::encodeName(chemin_).constData(),
                        QFile::encodeName(nom).constData()) == 0)
            return nom;
        // A rename that fails ends the search at once; only a name already taken moves on to the
        // next number.
        return QString();
    }
    return QString();
}

bool MagasinProgres::EcrireTout() {
    return platform::saveFile(chemin_, EcrireProgres(donnees_));
}

bool MagasinProgres::Enregistrer() {
    Donnees();
    if (bloque_)
        return false;
    bool ok = false;
    {
        // The lock covers the append, the probe and any rewrite as one operation. The inner block
        // releases it before a failure is reported below.
        const platform::FolderLock verrou(chemin_);
        // Lines can only add: a list now shorter than what was written calls for a full rewrite,
        // as does a file that does not yet hold a usable record.
        const bool ajout = surDisque_ && donnees_.Parties().size() >= partiesEcrites_ &&
                           donnees_.Reponses().size() >= reponsesEcrites_;
        if (!ajout) {
            // An empty record with no file needs none.
            if (!surDisque_ && donnees_ == TProgres())
                return true;
            ok = EcrireTout();
        } else {
            // One line for the whole save: it is kept whole or not at all.
            QByteArrayList entrees;
            for (std::size_t i = partiesEcrites_; i < donnees_.Parties().size(); ++i)
                entrees += EntreePartie(donnees_.Parties()[i]);
            for (std::size_t i = reponsesEcrites_; i < donnees_.Reponses().size(); ++i)
                entrees += EntreeReponse(donnees_.Reponses()[i]);
            if (donnees_.MeilleureSerie() != serieEcrite_)
                entrees += EntreeSerie(donnees_.MeilleureSerie());
            if (donnees_.ForceAdaptatif() != forceEcrite_)
                entrees += EntreeForce(donnees_.ForceAdaptatif());
            if (entrees.isEmpty())
                return true;
            const platform::AppendResult r =
                platform::appendLine(chemin_, entrees.join(';') + '\n', MaxFichierProgres);
            ok = r == platform::AppendResult::Done;
            // A file taken away since it was read is written anew.
            if (r == platform::AppendResult::Refused &&
                platform::probeFile(chemin_, MaxFichierProgres).status ==
                    platform::FileRead::Status::Missing)
                ok = EcrireTout();
        }
    }
    if (!ok) {
        // The flag is shared with Effacer and is not reset by a later success, so a store shows
        // this report once.
        if (!echecSignale_) {
            echecSignale_ = true;
            Signaler(textes_.Echec.arg(QDir::toNativeSeparators(chemin_)));
        }
        return false;
    }
    surDisque_ = true;
    // The baseline moves only after a successful write; entries of a failed save are therefore
    // still counted as new next time.
    partiesEcrites_ = donnees_.Parties().size();
    reponsesEcrites_ = donnees_.Reponses().size();
    serieEcrite_ = donnees_.MeilleureSerie();
    forceEcrite_ = donnees_.ForceAdaptatif();
    return true;
}

bool MagasinProgres::Effacer() {
    Donnees().Effacer();
    if (bloque_)
        return false;
    const platform::FolderLock verrou(chemin_);
    if (!EcrireTout()) {
        if (!echecSignale_) {
            echecSignale_ = true;
            Signaler(textes_.Echec.arg(QDir::toNativeSeparators(chemin_)));
        }
        return false;
    }
    surDisque_ = true;
    // The file now holds an empty record, so the baseline goes back to its starting values, the
    // same ones the fields have before any read.
    partiesEcrites_ = reponsesEcrites_ = 0;
    serieEcrite_ = 0;
    forceEcrite_ = ForceAdaptatifDepart;
    return true;
}

void MagasinProgres::Signaler(const QString& texte) {
    platform::showMessage(platform::MessageKind::Warning, textes_.Titre, texte);
}
