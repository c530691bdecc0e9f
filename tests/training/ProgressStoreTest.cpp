// The progress record on disk: read when first asked for; each save adds one line that a
// second copy of the program reads back; two copies that change it in turn leave the record
// one copy doing everything would; a save cut short leaves the former record; a damaged line
// costs that line only, and the file is kept under a dated name before it is written anew; a
// file that is no record is set aside and reported once; a folder that takes no write, or a
// full disk, is reported once and the game goes on; what the store creates is the user's
// alone.
#include "OrdinaryUser.h"
#include "platform/io/PrivateFolder.h"
#include "platform/io/SafeSave.h"
#include "platform/io/ScopedOverride.h"
#include "training/ForceAdaptatif.h"
#include "training/MagasinProgres.h"
#include "training/NoterEnigme.h"
#include "training/ProgresTexte.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Rapport = MagasinProgres::Rapport;

// The bytes of a regular file; none for anything else (a pipe would wait for a writer).
QByteArray Contenu(const QString& chemin) {
    if (!QFileInfo(chemin).isFile())
        return {};
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(octets);
}

TPartieJouee Partie(int gagnant, int minute) {
    TPartieJouee p;
    p.Date = QDateTime(QDate(2026, 12, 17), QTime(3, minute), Qt::UTC);
    p.Depart.NbLignes = 3;
    p.Depart.Comptes = {0, 1, 3, 5};
    p.Genres = {tjHumain, tjHumain, tjPC};
    p.Gagnant = gagnant;
    p.NbCoups = 5;
    return p;
}

class ProgressStore : public ::testing::Test {
protected:
    QString chemin() const { return dir_.path() + QStringLiteral("/progres.txt"); }
    // A store whose reports are kept in rapports_.
    MagasinProgres magasin(const QString& fichier) {
        MagasinProgres m(fichier);
        m.ChangerSignaleur([this](const Rapport& r) { rapports_.push_back(r); });
        return m;
    }
    QStringList fichiers() const {
        return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir dir_;
    std::vector<Rapport> rapports_;
    platform::ScopedOverride<MagasinProgres::Horloge> horloge_{
        &MagasinProgres::setHorloge,
        [] { return QDateTime(QDate(2026, 12, 17), QTime(3, 4, 5), Qt::UTC); }};
};

TEST_F(ProgressStore, EachSaveAddsALineThatAnotherCopyReadsBack) {
    MagasinProgres magasin = this->magasin(chemin());
    EXPECT_EQ(magasin.Donnees(), TProgres());
    EXPECT_TRUE(magasin.Enregistrer());
    EXPECT_TRUE(fichiers().isEmpty()) << "an empty record needs no file";

    magasin.Donnees().AjouterPartie(Partie(1, 1));
    ASSERT_TRUE(magasin.Enregistrer());
    const QByteArray premier = Contenu(chemin());
    magasin.Donnees().AjouterPartie(Partie(2, 2));
    magasin.Donnees().ChangerForceAdaptatif(0.4);
    ASSERT_TRUE(magasin.Enregistrer());
    const QByteArray second = Contenu(chemin());
    EXPECT_TRUE(second.startsWith(premier)) << "the former lines stay as they were";
    EXPECT_EQ(second.count('\n'), premier.count('\n') + 1) << "one save, one line";
    EXPECT_TRUE(magasin.Enregistrer());
    EXPECT_EQ(Contenu(chemin()), second) << "nothing new, nothing written";

    MagasinProgres autre(chemin());
    EXPECT_EQ(autre.Donnees(), magasin.Donnees());

    ASSERT_TRUE(magasin.Effacer());
    EXPECT_EQ(MagasinProgres(chemin()).Donnees(), TProgres());
    magasin.Donnees().AjouterPartie(Partie(1, 3));
    ASSERT_TRUE(magasin.Enregistrer());
    EXPECT_EQ(MagasinProgres(chemin()).Donnees().Parties().size(), 1u);
    EXPECT_TRUE(rapports_.empty());
    EXPECT_EQ(fichiers(), QStringList{QStringLiteral("progres.txt")});
}

TEST_F(ProgressStore, ASaveCutShortLeavesTheFormerRecordAndIsTrimmed) {
    TProgres avant;
    avant.AjouterPartie(Partie(1, 1));
    const QByteArray entier = EcrireProgres(avant);
    Ecrire(chemin(), entier + EntreePartie(Partie(2, 2)).first(20));

    MagasinProgres magasin = this->magasin(chemin());
    EXPECT_EQ(magasin.Donnees(), avant);
    magasin.Donnees().AjouterPartie(Partie(2, 3));
    ASSERT_TRUE(magasin.Enregistrer());
    EXPECT_EQ(Contenu(chemin()), entier + EntreePartie(Partie(2, 3)) + '\n');
    EXPECT_TRUE(rapports_.empty());
}

TEST_F(ProgressStore, AFileThatIsNoRecordIsSetAsideAndReportedOnce) {
    const struct {
        const char* quoi;
        std::function<void(const QString&)> faire;
    } cas[] = {
        {"another program's", [](const QString& c) { Ecrire(c, "\x89PNG\r\n"); }},
        {"a pipe", [](const QString& c) { ::mkfifo(QFile::encodeName(c).constData(), 0600); }},
        {"a folder", [](const QString& c) { QDir().mkpath(c); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        QTemporaryDir dossier;
        const QString fichier = dossier.path() + QStringLiteral("/progres.txt");
        c.faire(fichier);
        const QByteArray octets = Contenu(fichier);
        rapports_.clear();

        MagasinProgres magasin = this->magasin(fichier);
        EXPECT_EQ(magasin.Donnees(), TProgres());
        const QString cote = dossier.path() + QStringLiteral("/progres-20261217-030405.txt");
        ASSERT_EQ(rapports_.size(), 1u);
        EXPECT_EQ(rapports_[0].genre, Rapport::Genre::MisDeCote);
        EXPECT_EQ(rapports_[0].chemin, fichier);
        EXPECT_EQ(rapports_[0].copie, cote);
        EXPECT_TRUE(QFileInfo(cote).exists() || QFileInfo(cote).isSymLink());
        EXPECT_EQ(Contenu(cote), octets) << "nothing is lost";

        magasin.Donnees().AjouterPartie(Partie(1, 1));
        ASSERT_TRUE(magasin.Enregistrer());
        EXPECT_EQ(MagasinProgres(fichier).Donnees(), magasin.Donnees());
        EXPECT_EQ(rapports_.size(), 1u);
    }
}

// A damaged line, between good ones, costs that line only: it is named once, the file is
// kept as it was under a dated name, and the next save writes the record anew without it.
TEST_F(ProgressStore, ADamagedLineCostsThatLineOnly) {
    TProgres bon;
    bon.AjouterPartie(Partie(1, 1));
    bon.AjouterPartie(Partie(2, 2));
    const QByteArray octets = QByteArray(EnteteProgres) + '\n' + EntreePartie(Partie(1, 1)) +
                              "\n\nserie x\n" + EntreePartie(Partie(2, 2)) + '\n';
    Ecrire(chemin(), octets);

    MagasinProgres magasin = this->magasin(chemin());
    EXPECT_EQ(magasin.Donnees(), bon);
    const QString cote = dir_.path() + QStringLiteral("/progres-20261217-030405.txt");
    ASSERT_EQ(rapports_.size(), 1u);
    EXPECT_EQ(rapports_[0].genre, Rapport::Genre::LigneAbimee);
    EXPECT_EQ(rapports_[0].ligne, 3);
    EXPECT_EQ(rapports_[0].copie, cote);
    EXPECT_EQ(Contenu(cote), octets);

    magasin.Donnees().AjouterPartie(Partie(1, 3));
    ASSERT_TRUE(magasin.Enregistrer());
    bon.AjouterPartie(Partie(1, 3));
    EXPECT_EQ(Contenu(chemin()), EcrireProgres(bon)) << "written anew, whole";
    EXPECT_EQ(Contenu(cote), octets) << "the copy stays as it was";
    MagasinProgres relu = this->magasin(chemin());
    EXPECT_EQ(relu.Donnees(), bon);
    EXPECT_EQ(rapports_.size(), 1u) << "said once";
}

TEST_F(ProgressStore, ASecondDamagedFileInTheSameSecondGetsANameOfItsOwn) {
    Ecrire(chemin(), "damaged");
    magasin(chemin()).Donnees();
    Ecrire(chemin(), "damaged again");
    magasin(chemin()).Donnees();
    EXPECT_EQ(fichiers(), (QStringList{QStringLiteral("progres-20261217-030405-2.txt"),
                                       QStringLiteral("progres-20261217-030405.txt")}));
    EXPECT_EQ(Contenu(dir_.path() + QStringLiteral("/progres-20261217-030405-2.txt")),
              "damaged again");
}

// As an ordinary user (nobody, when the tests run as root): a folder and a file that user
// may not write. The record is read; each save fails, and says so once.
TEST_F(ProgressStore, AReadOnlyFolderIsReportedOnceAndTheGameGoesOn) {
    TProgres avant;
    avant.AjouterPartie(Partie(1, 1));
    for (const bool fichierPresent : {true, false}) {
        SCOPED_TRACE(fichierPresent ? "the file is there" : "no file yet");
        QTemporaryDir dossier;
        const QString fichier = dossier.path() + QStringLiteral("/progres.txt");
        if (fichierPresent) {
            Ecrire(fichier, EcrireProgres(avant));
            ::chmod(QFile::encodeName(fichier).constData(), 0444);
        }
        ::chmod(QFile::encodeName(dossier.path()).constData(), 0555);
        const QByteArray octets = Contenu(fichier);
        const int issue = testing_support::asOrdinaryUser([&] {
            std::vector<Rapport> rapports;
            MagasinProgres magasin(fichier);
            magasin.ChangerSignaleur([&rapports](const Rapport& r) { rapports.push_back(r); });
            if (magasin.Donnees() != (fichierPresent ? avant : TProgres()))
                return 1;
            magasin.Donnees().AjouterPartie(Partie(2, 2));
            if (magasin.Enregistrer())
                return 2;
            magasin.Donnees().AjouterPartie(Partie(2, 3));
            if (magasin.Enregistrer() || magasin.Effacer())
                return 3;
            if (rapports.size() != 1 || rapports[0].genre != Rapport::Genre::Echec ||
                rapports[0].chemin != fichier)
                return 4;
            return 0;
        });
        ::chmod(QFile::encodeName(dossier.path()).constData(), 0755);
        EXPECT_EQ(issue, 0);
        EXPECT_EQ(Contenu(fichier), octets);
    }
}

TEST_F(ProgressStore, AFullDiskIsReportedOnceAndLeavesTheFormerRecord) {
    MagasinProgres magasin = this->magasin(chemin());
    magasin.Donnees().AjouterPartie(Partie(1, 1));
    ASSERT_TRUE(magasin.Enregistrer());
    const QByteArray avant = Contenu(chemin());
    {
        const testing_support::FileSizeLimit plein(avant.size() + 10);
        magasin.Donnees().AjouterPartie(Partie(2, 2));
        EXPECT_FALSE(magasin.Enregistrer());
        EXPECT_FALSE(magasin.Enregistrer());
    }
    EXPECT_EQ(Contenu(chemin()), avant);
    EXPECT_EQ(rapports_.size(), 1u);
    ASSERT_TRUE(magasin.Enregistrer()) << "the next save, with room again, writes what was left";
    EXPECT_EQ(MagasinProgres(chemin()).Donnees(), magasin.Donnees());
}

// Two copies of the program on one file, each with its own memory, each reading the record
// before the other writes: in every order of their changes, the file ends as the record of
// one copy that made every change in that order. The changes are those of the windows: a
// puzzle answered (the rating moves from the record's), a game against the adaptive player
// (its strength moves from the record's) and a best series.
TEST_F(ProgressStore, TwoCopiesThatChangeItInTurnLeaveTheRecordOfOne) {
    const std::function<void(TProgres&, int)> changements[] = {
        [](TProgres& p, int i) {
            TReponseEnigme r;
            r.Date = QDateTime(QDate(2026, 11, 1 + 3 * i), QTime(3, 0), Qt::UTC);
            r.Position = TPosition{3, {0, 1, 2, 3}, false};
            r.CoteEnigme = 1400 + 50 * i;
            r.Reussie = i % 3 != 1;
            r.Classee = true;
            NoterEnigme(p, r);
        },
        [](TProgres& p, int i) {
            TPartieJouee partie = Partie(1 + i % 2, i);
            partie.Genres = {tjHumain, tjHumain, tjPCAdaptatif};
            NoterPartie(p, partie);
        },
        [](TProgres& p, int i) { p.NoterSerie(i); },
    };
    // Who makes each change, in turn; a file there from the start or not.
    const char* const ordres[] = {"AAAABBBB", "ABABABAB", "BAABBAAB", "ABBBBBBA", "BBBBAAAA"};
    for (const bool fichierPresent : {false, true}) {
        for (const char* ordre : ordres) {
            SCOPED_TRACE(std::string(ordre) + (fichierPresent ? ", a file" : ", no file"));
            QTemporaryDir dossier;
            const QString fichier = dossier.path() + QStringLiteral("/progres.txt");
            TProgres depart;
            if (fichierPresent) {
                depart.AjouterPartie(Partie(1, 0));
                Ecrire(fichier, EcrireProgres(depart));
            }
            MagasinProgres a = magasin(fichier);
            MagasinProgres b = magasin(fichier);
            a.Donnees();
            b.Donnees();
            TProgres un = depart;
            for (int i = 0; ordre[i]; ++i) {
                const auto& changer = changements[i % 3];
                ASSERT_TRUE((ordre[i] == 'A' ? a : b).Noter([&](TProgres& p) { changer(p, i); }));
                changer(un, i);
            }
            const TProgres relu = MagasinProgres(fichier).Donnees();
            EXPECT_EQ(relu, un);
            EXPECT_EQ(relu.Classement(), un.Classement());
            EXPECT_EQ(ForcePour(relu, 3, false), ForcePour(un, 3, false));
            EXPECT_EQ(relu.MeilleureSerie(), un.MeilleureSerie());
            // The copy that wrote last holds it all as well.
            EXPECT_EQ((ordre[std::strlen(ordre) - 1] == 'A' ? a : b).Donnees(), un);
        }
    }
    EXPECT_TRUE(rapports_.empty());
}

// The folder's lock held by another copy for the whole wait: the save and the clearing fail
// and say so once, nothing is written, and the change is saved by the next save.
TEST_F(ProgressStore, ASaveWithoutTheLockFailsAndWritesNothing) {
    MagasinProgres m = magasin(chemin());
    m.Donnees().AjouterPartie(Partie(1, 1));
    ASSERT_TRUE(m.Enregistrer());
    const QByteArray avant = Contenu(chemin());
    {
        const int autre = ::open(QFile::encodeName(dir_.path()).constData(), O_RDONLY);
        ASSERT_GE(autre, 0);
        ASSERT_EQ(::flock(autre, LOCK_EX), 0);
        const platform::ScopedOverride<platform::LockBusyHook> patience{&platform::setLockBusyHook,
                                                                        [] { return false; }};
        EXPECT_FALSE(m.Noter([](TProgres& p) { p.AjouterPartie(Partie(2, 2)); }));
        EXPECT_FALSE(m.Effacer());
        ::close(autre);
    }
    EXPECT_EQ(Contenu(chemin()), avant);
    ASSERT_EQ(rapports_.size(), 1u);
    EXPECT_EQ(rapports_[0].genre, Rapport::Genre::Echec);
    ASSERT_EQ(m.Donnees().Parties().size(), 2u) << "not cleared, the change kept";
    ASSERT_TRUE(m.Enregistrer());
    EXPECT_EQ(MagasinProgres(chemin()).Donnees(), m.Donnees());
}

// Another copy cleared the record (a new file in its place): this copy reads it anew.
TEST_F(ProgressStore, AFileReplacedByAnotherCopyIsReadAnew) {
    MagasinProgres a = magasin(chemin());
    MagasinProgres b = magasin(chemin());
    a.Donnees().AjouterPartie(Partie(1, 1));
    ASSERT_TRUE(a.Enregistrer());
    b.Donnees();
    ASSERT_TRUE(a.Effacer());
    ASSERT_TRUE(b.Noter([](TProgres& p) { p.AjouterPartie(Partie(2, 2)); }));
    TProgres attendu;
    attendu.AjouterPartie(Partie(2, 2));
    EXPECT_EQ(MagasinProgres(chemin()).Donnees(), attendu);
}

// What the program creates for its user is for that user alone, from its creation: the
// data folders (and those above them it makes) 0700, the record 0600; a folder already there
// keeps its mode.
TEST_F(ProgressStore, WhatTheProgramCreatesIsTheUsersAlone) {
    const auto mode = [](const QString& chemin) {
        struct stat info {};
        return ::stat(QFile::encodeName(chemin).constData(), &info) == 0 ? info.st_mode & 07777
                                                                         : 0u;
    };
    ::chmod(QFile::encodeName(dir_.path()).constData(), 0755);
    const QString donnees = dir_.path() + QStringLiteral("/share/pionnade");
    // A umask that lets everyone read, as many desktops set it.
    const mode_t masque = ::umask(022);
    const bool cree = platform::makePrivateFolder(donnees);
    const QString fichier = donnees + QStringLiteral("/progres.txt");
    MagasinProgres m = magasin(fichier);
    m.Donnees().AjouterPartie(Partie(1, 1));
    const bool ecrit = m.Enregistrer();
    ::umask(masque);
    ASSERT_TRUE(cree);
    ASSERT_TRUE(ecrit);
    EXPECT_EQ(mode(dir_.path() + QStringLiteral("/share")), 0700u);
    EXPECT_EQ(mode(donnees), 0700u);
    EXPECT_EQ(mode(fichier), 0600u);
    EXPECT_EQ(mode(dir_.path()), 0755u) << "a folder already there keeps its mode";
    EXPECT_TRUE(platform::makePrivateFolder(donnees)) << "there already";
}

} // namespace
