// The progress record on disk: read when first asked for; each save adds one line that a
// second copy of the program reads back; a save cut short leaves the former record; a
// damaged or unreadable file is set aside under a dated name and reported once; a folder
// that takes no write, or a full disk, is reported once and the game goes on.
#include "OrdinaryUser.h"
#include "TestSupport.h"
#include "game/ProgresTexte.h"
#include "main/CheminReglages.h"
#include "main/MagasinProgres.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using testing_support::Recorder;

// The bytes of a regular file; none for anything else (a pipe would wait for a writer).
QByteArray Contenu(const QString& chemin) {
    if (!QFileInfo(chemin).isFile())
        return {};
    QFile f(chemin);
    // A file that cannot be opened gives the same empty bytes as an empty one, so two equal empty
    // results do not prove that a file exists.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces whatever the file held. The assertion returns from this helper alone, so the calling
// test still runs on after a failed open; the bytes reach the disk when `f` is destroyed on
// return.
void Ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(octets);
}

// Only the winner and the minute vary, so two calls with the same arguments build equal games,
// which lets tests compare whole records and exact bytes. Rows count from 1: index 0 of the counts
// is filler, and rows 1 to 3 hold 1, 3 and 5 pawns. `minute` must stay within 0 to 59 for the time
// to be valid.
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
    // Hidden and system entries are listed too, so a leftover temporary file, pipe or dangling
    // link would show up in the comparisons.
    QStringList fichiers() const {
        return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir dir_;
    Recorder recorder_;
    // The clock stands still at 03:04:05 on 17 December 2026, which makes the name of a file set
    // aside predictable: progres-20261217-030405.txt.
    platform::ScopedOverride<MagasinProgres::Horloge> horloge_{
        &MagasinProgres::setHorloge,
        [] { return QDateTime(QDate(2026, 12, 17), QTime(3, 4, 5), Qt::UTC); }};
};

TEST_F(ProgressStore, EachSaveAddsALineThatAnotherCopyReadsBack) {
    MagasinProgres magasin(chemin());
    EXPECT_EQ(magasin.Donnees(), TProgres());
    EXPECT_TRUE(magasin.Enregistrer());
    EXPECT_TRUE(fichiers().isEmpty()) << "an empty record needs no file";

    magasin.Donnees().AjouterPartie(Partie(1, 1));
    ASSERT_TRUE(magasin.Enregistrer());
    const QByteArray premier = Contenu(chemin());
    // Two changes of different kinds before one save: the count of line ends below must still grow
    // by one only.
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
    // The store that erased the record goes on in use. A size of 1 on reading back shows that the
    // games saved before the erasure are not written again.
    magasin.Donnees().AjouterPartie(Partie(1, 3));
    ASSERT_TRUE(magasin.Enregistrer());
    EXPECT_EQ(MagasinProgres(chemin()).Donnees().Parties().size(), 1u);
    EXPECT_TRUE(recorder_.messages.empty());
    EXPECT_EQ(fichiers(), QStringList{QStringLiteral("progres.txt")});
}

TEST_F(ProgressStore, ASaveCutShortLeavesTheFormerRecordAndIsTrimmed) {
    TProgres avant;
    avant.AjouterPartie(Partie(1, 1));
    const QByteArray entier = EcrireProgres(avant);
    // The second entry stops after 20 bytes with no line end, as an interrupted write would leave
    // it. `first(20)` needs an entry of at least that length.
    Ecrire(chemin(), entier + EntreePartie(Partie(2, 2)).first(20));

    MagasinProgres magasin(chemin());
    EXPECT_EQ(magasin.Donnees(), avant);
    magasin.Donnees().AjouterPartie(Partie(2, 3));
    ASSERT_TRUE(magasin.Enregistrer());
    // Exact bytes: the 20 stray ones are gone and the new entry follows the whole lines directly,
    // instead of being glued to the fragment.
    EXPECT_EQ(Contenu(chemin()), entier + EntreePartie(Partie(2, 3)) + '\n');
    EXPECT_TRUE(recorder_.messages.empty());
}

TEST_F(ProgressStore, ADamagedOrUnreadableFileIsSetAsideAndReportedOnce) {
    const struct {
        const char* quoi;
        std::function<void(const QString&)> faire;
    } cas[] = {
        {"damaged", [](const QString& c) { Ecrire(c, "pionnade-progres 1\nserie x\n"); }},
        {"another program's", [](const QString& c) { Ecrire(c, "\x89PNG\r\n"); }},
        {"a pipe", [](const QString& c) { ::mkfifo(QFile::encodeName(c).constData(), 0600); }},
        {"a folder", [](const QString& c) { QDir().mkpath(c); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        // A fresh folder for each case keeps the dated name free; with the clock fixed, a shared
        // folder would give the later cases a numbered name.
        QTemporaryDir dossier;
        const QString fichier = dossier.path() + QStringLiteral("/progres.txt");
        c.faire(fichier);
        const QByteArray octets = Contenu(fichier);
        // The recorder belongs to the fixture and outlives each case, so the count of one message
        // has to start from zero.
        recorder_.messages.clear();

        MagasinProgres magasin(fichier);
        EXPECT_EQ(magasin.Donnees(), TProgres());
        const QString cote = dossier.path() + QStringLiteral("/progres-20261217-030405.txt");
        ASSERT_EQ(recorder_.messages.size(), 1u);
        EXPECT_TRUE(recorder_.messages[0].text.contains(cote))
            << recorder_.messages[0].text.toStdString();
        EXPECT_TRUE(QFileInfo(cote).exists() || QFileInfo(cote).isSymLink());
        // For the pipe and the folder both sides are empty, so the existence check above carries
        // those two cases.
        EXPECT_EQ(Contenu(cote), octets) << "nothing is lost";

        magasin.Donnees().AjouterPartie(Partie(1, 1));
        ASSERT_TRUE(magasin.Enregistrer());
        EXPECT_EQ(MagasinProgres(fichier).Donnees(), magasin.Donnees());
        EXPECT_EQ(recorder_.messages.size(), 1u);
    }
}

TEST_F(ProgressStore, ASecondDamagedFileInTheSameSecondGetsANameOfItsOwn) {
    Ecrire(chemin(), "damaged");
    // Asking for the data is what reads the file and sets it aside; the temporary store is gone by
    // the end of the statement, and the next one starts afresh.
    MagasinProgres(chemin()).Donnees();
    Ecrire(chemin(), "damaged again");
    MagasinProgres(chemin()).Donnees();
    // The listing is sorted by name, and '-' comes before '.', so the numbered file is first.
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
        // As root this runs in a forked child, whose recorded messages and failed expectations
        // never reach the parent. It therefore has its own recorder and reports through its exit
        // status: 0 for success, 1 to 4 for the step that failed. The status 100 is taken by
        // asOrdinaryUser.
        const int issue = testing_support::asOrdinaryUser([&] {
            Recorder recorder;
            MagasinProgres magasin(fichier);
            if (magasin.Donnees() != (fichierPresent ? avant : TProgres()))
                return 1;
            magasin.Donnees().AjouterPartie(Partie(2, 2));
            if (magasin.Enregistrer())
                return 2;
            magasin.Donnees().AjouterPartie(Partie(2, 3));
            if (magasin.Enregistrer() || magasin.Effacer())
                return 3;
            if (recorder.messages.size() != 1 || !recorder.messages[0].text.contains(fichier))
                return 4;
            return 0;
        });
        ::chmod(QFile::encodeName(dossier.path()).constData(), 0755);
        // Write permission is back on the folder by now, so that the temporary directory can be
        // removed.
        EXPECT_EQ(issue, 0);
        EXPECT_EQ(Contenu(fichier), octets);
    }
}

TEST_F(ProgressStore, AFullDiskIsReportedOnceAndLeavesTheFormerRecord) {
    MagasinProgres magasin(chemin());
    magasin.Donnees().AjouterPartie(Partie(1, 1));
    ASSERT_TRUE(magasin.Enregistrer());
    const QByteArray avant = Contenu(chemin());
    {
        // Ten bytes of room is less than one entry: with a record of 120 bytes the limit is 130,
        // and a line added at the end stops part-way. The limit binds the whole process, hence the
        // inner block, which lifts it before the checks.
        const testing_support::FileSizeLimit plein(avant.size() + 10);
        magasin.Donnees().AjouterPartie(Partie(2, 2));
        EXPECT_FALSE(magasin.Enregistrer());
        // The unsaved game stays pending, so a repeated save fails again rather than finding
        // nothing to write.
        EXPECT_FALSE(magasin.Enregistrer());
    }
    EXPECT_EQ(Contenu(chemin()), avant);
    EXPECT_EQ(recorder_.messages.size(), 1u);
    ASSERT_TRUE(magasin.Enregistrer()) << "the next save, with room again, writes what was left";
    EXPECT_EQ(MagasinProgres(chemin()).Donnees(), magasin.Donnees());
}

TEST(ProgressPath, BesideTheProgramWhenItsFolderIsWritableElseInTheDataFolder) {
    const QString prog = QStringLiteral("/opt/jeu/pionnade");
    // Writability is an argument, so these paths need not exist. Beside the program, the file name
    // starts with the program's own.
    EXPECT_EQ(reglages::CheminProgres(prog, true, QStringLiteral("/x"), QStringLiteral("/home/u")),
              QStringLiteral("/opt/jeu/pionnade-progres.txt"));
    EXPECT_EQ(
        reglages::CheminProgres(prog, false, QStringLiteral("/x/d"), QStringLiteral("/home/u")),
        QStringLiteral("/x/d/pionnade/progres.txt"));
    // A relative data folder is passed over for the one under the home folder, just as an empty
    // one is below.
    EXPECT_EQ(
        reglages::CheminProgres(prog, false, QStringLiteral("rel"), QStringLiteral("/home/u")),
        QStringLiteral("/home/u/.local/share/pionnade/progres.txt"));
    EXPECT_EQ(reglages::CheminProgres(prog, false, QString(), QStringLiteral("/home/u")),
              QStringLiteral("/home/u/.local/share/pionnade/progres.txt"));
}

} // namespace
