// The player's progress record on disk: read the first time it is asked for, never at
// start-up; each save adds what changed as one line at the end of the file, so that a save
// killed at any point leaves the former record or the new one. A damaged or unreadable file
// is set aside under a dated name and reported once, and a new record begins; a save that
// fails is reported once, and the game goes on.
#pragma once

#include "game/Progres.h"

#include <QDateTime>
#include <QString>
#include <functional>

class MagasinProgres {
public:
    // The record of this program's user, where reglages::CheminProgres puts it.
    MagasinProgres();
    // The record in that file.
    explicit MagasinProgres(QString chemin);

    // The record, read from the file the first time.
    TProgres& Donnees();
    // Writes what changed in the record since it was read or last written: whole or not at
    // all. False on failure, which is reported the first time; the next save tries again.
    bool Enregistrer();
    // Clears the record and writes it so.
    bool Effacer();

    QString Chemin() const;

    // The texts of the reports, as the language gives them: the box's title, the file set
    // aside (%1 the file, %2 its new name), the file that could not be set aside (%1), and
    // the save that failed (%1).
    struct Textes {
        QString Titre;
        QString MisDeCote;
        QString NonMisDeCote;
        QString Echec;
    };
    void ChangerTextes(const Textes& textes);

    // The time of the events the record dates (UTC). Tests replace the clock.
    static QDateTime Maintenant();
    using Horloge = std::function<QDateTime()>;
    static Horloge setHorloge(Horloge horloge);

private:
    void Charger();
    // The damaged file's new name beside it, with the date; empty when it could not move.
    QString MettreDeCote();
    bool EcrireTout();
    void Signaler(const QString& texte);

    QString chemin_;
    Textes textes_;
    TProgres donnees_;
    bool charge_ = false;
    // The file holds a record that lines can be added to.
    bool surDisque_ = false;
    // A damaged file that stayed where it was: never written over.
    bool bloque_ = false;
    bool echecSignale_ = false;
    // What the file holds of the record.
    std::size_t partiesEcrites_ = 0;
    std::size_t reponsesEcrites_ = 0;
    int serieEcrite_ = 0;
    double forceEcrite_ = ForceAdaptatifDepart;
};
