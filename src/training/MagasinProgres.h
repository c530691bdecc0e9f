// The player's progress record on disk: read the first time it is asked for, never at
// start-up; each change is saved as one line added at the end of the file, so that a save
// killed at any point leaves the former record or the new one. Several copies of the program
// may share the file: a change is computed and saved under the folder's lock, after the
// lines the others added since were read (see docs/statistiques.md). A damaged line is
// skipped and the file kept under a dated name before the next save writes it anew; a file
// that is no record is set aside under a dated name and a new record begins; a save that
// fails is reported once, and the game goes on. The store reports; the window says it.
#pragma once

#include "platform/io/FileReader.h"
#include "training/Progres.h"
#include "training/ProgresTexte.h"

#include <QDateTime>
#include <QString>
#include <functional>

class MagasinProgres {
public:
    // The record in the file that `chemin` names when the record is first needed (finding
    // it may create its folder, which a start that never needs it should not do).
    using CheminDonne = std::function<QString()>;
    explicit MagasinProgres(CheminDonne chemin);
    // The record in that file.
    explicit MagasinProgres(QString chemin);

    // The record, read from the file the first time.
    TProgres& Donnees();
    // Changes the record and saves the change: under the folder's lock, the lines other
    // copies of the program added are read first, so that `changement` sees the whole record
    // as one program that did everything would. False when the save failed (reported the
    // first time; the change stays in memory and the next save tries again).
    bool Noter(const std::function<void(TProgres&)>& changement);
    // Saves what changed in the record since it was read or last saved.
    bool Enregistrer();
    // Clears the record and writes it so; on failure the record stays as it was.
    bool Effacer();

    QString Chemin() const;

    // What the store has to tell the player.
    struct Rapport {
        enum class Genre {
            MisDeCote,    // the file was no record: set aside as Copie, a new record begins
            NonMisDeCote, // the file was no record and could not be set aside: no save
            LigneAbimee,  // Ligne was damaged and skipped; the file is kept as Copie
            Echec,        // a save failed
        };
        Genre genre;
        QString chemin;
        QString copie;
        int ligne = 0;
    };
    using Signaleur = std::function<void(const Rapport&)>;
    void ChangerSignaleur(Signaleur signaleur);

    // The time of the events the record dates (UTC). Tests replace the clock.
    static QDateTime Maintenant();
    using Horloge = std::function<QDateTime()>;
    static Horloge setHorloge(Horloge horloge);

private:
    void Charger();
    // Reads what other copies of the program wrote since: false when the file cannot be read.
    bool Rattraper();
    // Takes the record the file holds, with what this copy has not yet written after it.
    void Relire(const platform::FileRead& lu, TLectureProgres&& lecture);
    // This copy holds a change the file lacks.
    bool EnAttente() const;
    // Adds what changed as one line, or writes the whole record when the file must be.
    bool Ecrire();
    bool EcrireTout();
    void Ecrit();
    // The file's copy beside it under a dated name; empty when none could be made. A
    // record is copied, anything else moved away.
    QString MettreDeCote(bool copier);
    void Signaler(Rapport::Genre genre, const QString& copie = QString(), int ligne = 0);
    bool Echouer();

    QString chemin_;
    CheminDonne cheminDonne_;
    Signaleur signaleur_;
    TProgres donnees_;
    bool charge_ = false;
    // The file holds a record that lines can be added to: its identity, and the length of
    // its whole lines that were read or written.
    bool surDisque_ = false;
    platform::FileRead fichier_;
    qint64 longueur_ = 0;
    int lignes_ = 0;
    // The file holds a damaged line: it is written anew at the next save.
    bool abime_ = false;
    // A file that is no record and stayed where it was: never written over.
    bool bloque_ = false;
    bool echecSignale_ = false;
    // What the file holds of the record.
    std::size_t partiesEcrites_ = 0;
    std::size_t reponsesEcrites_ = 0;
    std::size_t leconsEcrites_ = 0;
    int serieEcrite_ = 0;
    double forceEcrite_ = ForceAdaptatifDepart;
};
