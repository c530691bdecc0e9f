// The progress record as values and as text: the missed puzzles and the rating follow the
// answers; the text reads back as the record it was written from; a save cut at any byte
// reads as the record before it; a damaged line makes the whole text unreadable, with its
// line named.
#include "training/ProgresTexte.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Checks the progress record at two levels: the values it derives as answers, series and strengths
// are added, and the text form that EcrireProgres and the Entree functions write and LireProgres
// reads. Small builders make positions, dates, answers and games with fixed fields, so a test
// states just what matters to it. The text tests write or assemble lines, read them back and
// compare whole records with ==, along with the validity, the length read and the line named as
// damaged. Comptes is filled from index 1, so the first value given here is row 1.
TPosition Pos(int n, std::vector<int> lignes, bool misere = false) {
    TPosition p;
    p.NbLignes = n;
    for (std::size_t i = 0; i < lignes.size(); ++i)
        p.Comptes[i + 1] = lignes[i];
    p.Misere = misere;
    return p;
}

// The day, the hour and UTC are fixed, so two results differ just by minute and millisecond and no
// local time zone enters the comparisons.
QDateTime Date(int minute, int ms = 0) {
    return QDateTime(QDate(2026, 12, 17), QTime(2, minute, 0, ms), Qt::UTC);
}

// The rating after the answer is given, not computed: cote goes straight into Apres, so a test can
// tell from Classement() which answer was followed.
TReponseEnigme Reponse(const TPosition& p, bool reussie, bool classee, double cote = 1500) {
    TReponseEnigme r;
    r.Date = Date(1);
    r.Position = p;
    r.CoteEnigme = 1600;
    r.Reussie = reussie;
    r.Classee = classee;
    r.Apres = {cote, 200, 0.06};
    return r;
}

// The fields agree with each other as the reader demands: kept wins do not exceed chances (2 of 3,
// 4 of 4), nor chances the 9 moves. A change that breaks this makes the line written from the game
// a damaged one.
TPartieJouee Partie(int gagnant, int minute = 5) {
    TPartieJouee p;
    // The 123 ms make a text that drops milliseconds fail the comparison after reading.
    p.Date = Date(minute, 123);
    p.Depart = Pos(4, {1, 3, 5, 7});
    p.Genres = {tjHumain, tjHumain, tjPCExpert};
    p.Gagnant = gagnant;
    p.NbCoups = 9;
    // Tied to the winner so that games won by 1 and by 2 put both values of the flag through the
    // text.
    p.Assistee = gagnant == 2;
    p.Justes = {0, 2, 4};
    p.Occasions = {0, 3, 4};
    return p;
}

TEST(Progress, MissedPuzzlesAndRatingFollowTheAnswers) {
    const TPosition a = Pos(3, {1, 2, 3}), b = Pos(3, {1, 0, 4}), c = Pos(4, {1, 3, 5, 6}, true);
    TProgres progres;
    EXPECT_EQ(progres.Classement().Cote, 1500);
    EXPECT_EQ(progres.Classement().Ecart, 350);
    EXPECT_EQ(progres.Classement().Volatilite, 0.06);
    EXPECT_EQ(progres.ForceAdaptatif(), ForceAdaptatifDepart);

    progres.AjouterReponse(Reponse(a, false, true, 1400));  // missed, rated: kept
    // 9999 is a rating no other answer here uses: if an unrated answer moved the rating, the check
    // on Cote would show it.
    progres.AjouterReponse(Reponse(b, false, false, 9999)); // missed, unrated: neither
    progres.AjouterReponse(Reponse(c, false, true, 1350));
    progres.AjouterReponse(Reponse(a, false, true, 1300)); // missed again: once in the list
    // Position a was missed twice, first and last, and keeps its first place: a, then c. Position
    // b is absent because its answer was unrated.
    EXPECT_EQ(progres.Ratees(), (std::vector<TPosition>{a, c}));
    EXPECT_EQ(progres.Classement().Cote, 1300);

    progres.AjouterReponse(Reponse(a, true, false, 9999)); // solved on review: out, unrated
    // An unrated answer still takes a solved puzzle off the list, though it could not have put a
    // missed one on it.
    EXPECT_EQ(progres.Ratees(), std::vector<TPosition>{c});
    EXPECT_EQ(progres.Classement().Cote, 1300);
    // The last two answers are both about a, and both come back: unlike the missed list, this one
    // keeps repeats.
    EXPECT_EQ(progres.DernieresVues(2), (std::vector<TPosition>{a, a}));
    // Asking for more than there are gives what there is: five answers were added, b's unrated one
    // included.
    EXPECT_EQ(progres.DernieresVues(100).size(), 5u);
    EXPECT_TRUE(progres.DernieresVues(0).empty());

    progres.NoterSerie(4);
    // A shorter series after a longer one must not lower the best: 4 then 2 leaves 4.
    progres.NoterSerie(2);
    EXPECT_EQ(progres.MeilleureSerie(), 4);
    // Values outside 0 to 1 are brought to the nearest end, -0.2 to 0 and 1.5 to 1, while the ends
    // themselves pass unchanged.
    for (const auto& [donnee, gardee] :
         std::vector<std::pair<double, double>>{{0.7, 0.7}, {-0.2, 0}, {1.5, 1}, {0, 0}, {1, 1}}) {
        progres.ChangerForceAdaptatif(donnee);
        EXPECT_EQ(progres.ForceAdaptatif(), gardee) << donnee;
    }
    progres.Effacer();
    EXPECT_EQ(progres, TProgres());
}

// A record with something of each kind: games won by either player and one without a winner, a
// missed and a solved answer, a series and a strength. The text tests compare it whole, so a field
// added to the record needs a value here other than its default to be covered.
TProgres Exemple() {
    TProgres progres;
    progres.AjouterPartie(Partie(1, 5));
    progres.AjouterPartie(Partie(2, 6));
    TPartieJouee abandon = Partie(0, 7);
    // Nine rows, one of them empty, under the misère rule: a long list of counts with a zero
    // inside it.
    abandon.Depart = Pos(9, {1, 0, 5, 7, 9, 11, 13, 15, 17}, true);
    abandon.Genres = {tjHumain, tjPCBete, tjHumain};
    progres.AjouterPartie(abandon);
    TReponseEnigme reponse = Reponse(Pos(5, {0, 3, 1, 7, 2}, true), false, true);
    reponse.CoteEnigme = 1733.3333333333333;
    // Numbers with many digits, like the 1.0 / 3 below, come back equal under == just if the text
    // keeps enough digits of a double.
    reponse.Apres = {1456.123456789, 321.0987654321, 0.0599999123};
    progres.AjouterReponse(reponse);
    progres.AjouterReponse(Reponse(Pos(3, {1, 2, 3}), true, true, 1700));
    progres.NoterSerie(7);
    progres.ChangerForceAdaptatif(1.0 / 3);
    return progres;
}

TEST(Progress, TextReadsBackAsTheRecordItWasWrittenFrom) {
    // The empty record comes first: with no entries at all, its text must still be valid and read
    // back as a new record.
    for (const TProgres& progres : {TProgres(), Exemple()}) {
        const QByteArray texte = EcrireProgres(progres);
        EXPECT_TRUE(texte.startsWith(QByteArray(EnteteProgres) + '\n'));
        const TLectureProgres lecture = LireProgres(texte);
        ASSERT_TRUE(lecture.Valide) << lecture.LigneFautive;
        EXPECT_EQ(lecture.Progres, progres);
        // All the lines are ended, so the length read reaches the last byte.
        EXPECT_EQ(lecture.Longueur, texte.size());
    }
}

// As the program saves: the first line, then one line per save, a save of several entries
// joined by ';'. Cut at any byte, the text reads as the saves whose line end it holds.
TEST(Progress, ASaveCutAtAnyByteReadsAsTheRecordBeforeIt) {
    const TProgres exemple = Exemple();
    std::vector<QByteArray> sauvegardes = {
        EntreePartie(exemple.Parties()[0]),
        EntreePartie(exemple.Parties()[1]) + ';' + EntreeForce(0.25),
        EntreeReponse(exemple.Reponses()[0]) + ';' + EntreeReponse(exemple.Reponses()[1]) + ';' +
            EntreeSerie(3),
    };
    QByteArray texte = QByteArray(EnteteProgres) + '\n';
    // fins[i] is the length of the text once i saves are in it; fins[0] is the first line alone,
    // its line end included.
    std::vector<qsizetype> fins = {texte.size()};
    for (const QByteArray& ligne : sauvegardes) {
        texte += ligne + '\n';
        fins.push_back(texte.size());
    }
    // Parallel to fins: attendus[i] is the record after i saves, each built on a copy of the one
    // before. A save added above needs its entry here too.
    std::vector<TProgres> attendus(fins.size());
    attendus[1].AjouterPartie(exemple.Parties()[0]);
    attendus[2] = attendus[1];
    attendus[2].AjouterPartie(exemple.Parties()[1]);
    attendus[2].ChangerForceAdaptatif(0.25);
    attendus[3] = attendus[2];
    attendus[3].AjouterReponse(exemple.Reponses()[0]);
    attendus[3].AjouterReponse(exemple.Reponses()[1]);
    attendus[3].NoterSerie(3);

    // Both ends count: 0 is an empty text, texte.size() the whole one. A cut after the ';' of the
    // second save still expects attendus[1], since the game before the ';' must not be kept
    // without the strength after it.
    for (qsizetype coupe = 0; coupe <= texte.size(); ++coupe) {
        const TLectureProgres lecture = LireProgres(texte.first(coupe));
        ASSERT_TRUE(lecture.Valide) << "cut at " << coupe;
        std::size_t gardees = 0;
        // Counts the saves whose line end lies before the cut. With coupe at fins[1] - 1 the first
        // save lacks just its '\n' and gardees stays 0; at fins[1] it becomes 1.
        while (gardees + 1 < fins.size() && fins[gardees + 1] <= coupe)
            ++gardees;
        // A cut inside the first line leaves nothing complete, so the length is 0; otherwise it is
        // the end of the last complete line, not the cut itself.
        const qsizetype longueur = coupe < fins[0] ? 0 : fins[gardees];
        EXPECT_EQ(lecture.Longueur, longueur) << "cut at " << coupe;
        EXPECT_EQ(lecture.Progres, coupe < fins[0] ? TProgres() : attendus[gardees])
            << "cut at " << coupe;
    }
}

// A first line of another file makes the whole text no record; any other damaged line costs
// that line only: the lines around it are kept, and the first one skipped is named.
TEST(Progress, ADamagedLineIsSkippedAndNamedAndTheOthersKept) {
    const QByteArray bonne = EntreePartie(Partie(1));
    const QByteArray apres = EntreePartie(Partie(2));
    const struct {
        const char* quoi;
        QByteArray texte;
        // 1 marks a text handed to the reader as it is; 2 marks a damaged line, with its own '\n',
        // that the loop sets among good ones. The number picks the branch; the line expected there
        // is 3.
        int ligne;
    } cas[] = {
        {"another format", "pionnade-progres 2\n", 1},
        {"no first line", "partie\n", 1},
        {"a cut first line of another file", "[Section]", 1},
        {"a field too many", bonne + " 1\n", 2},
        {"a field too few", bonne.first(bonne.lastIndexOf(' ')) + '\n', 2},
        {"a blank line", "\n", 2},
        {"an empty entry", bonne + ";\n", 2},
        {"a double blank", QByteArray(bonne).replace(" 0 ", "  0 ") + '\n', 2},
        {"a row too many for the pyramid",
         "partie 2026-12-17T02:05:00.000Z N 3 1.3.6 0 0 1 3 0 0/0 0/0\n", 2},
        {"counts of another size", "partie 2026-12-17T02:05:00.000Z N 4 1.3.5 0 0 1 3 0 0/0 0/0\n",
         2},
        {"no pawn", "partie 2026-12-17T02:05:00.000Z N 3 0.0.0 0 0 1 3 0 0/0 0/0\n", 2},
        {"ten rows", "partie 2026-12-17T02:05:00.000Z N 10 1.1.1.1.1.1.1.1.1.1 0 0 1 3 0 0/0 0/0\n",
         2},
        {"an unknown rule", "partie 2026-12-17T02:05:00.000Z X 3 1.3.5 0 0 1 3 0 0/0 0/0\n", 2},
        {"an unknown kind", "partie 2026-12-17T02:05:00.000Z N 3 1.3.5 0 99 1 3 0 0/0 0/0\n", 2},
        {"a third player", "partie 2026-12-17T02:05:00.000Z N 3 1.3.5 0 0 3 3 0 0/0 0/0\n", 2},
        {"more kept wins than chances",
         "partie 2026-12-17T02:05:00.000Z N 3 1.3.5 0 0 1 3 0 2/1 0/0\n", 2},
        {"more chances than moves", "partie 2026-12-17T02:05:00.000Z N 3 1.3.5 0 0 1 3 0 4/4 0/0\n",
         2},
        {"a negative count", "partie 2026-12-17T02:05:00.000Z N 3 1.-3.5 0 0 1 3 0 0/0 0/0\n", 2},
        {"a date that is none", "partie 2026-02-30T02:05:00.000Z N 3 1.3.5 0 0 1 3 0 0/0 0/0\n", 2},
        {"a 29th of February in a century not a leap year",
         "partie 2100-02-29T02:05:00.000Z N 3 1.3.5 0 0 1 3 0 0/0 0/0\n", 2},
        {"the year 0", "partie 0000-01-01T02:05:00.000Z N 3 1.3.5 0 0 1 3 0 0/0 0/0\n", 2},
        {"a month 13", "partie 2026-13-01T02:05:00.000Z N 3 1.3.5 0 0 1 3 0 0/0 0/0\n", 2},
        {"the hour 24", "partie 2026-12-17T24:00:00.000Z N 3 1.3.5 0 0 1 3 0 0/0 0/0\n", 2},
        {"a second 60", "partie 2026-12-17T02:05:60.000Z N 3 1.3.5 0 0 1 3 0 0/0 0/0\n", 2},
        {"a rating that is no number",
         "enigme 2026-12-17T02:05:00.000Z N 3 1.3.5 nan 1 1 1500 350 0.06\n", 2},
        {"a deviation of zero", "enigme 2026-12-17T02:05:00.000Z N 3 1.3.5 1500 1 1 1500 0 0.06\n",
         2},
        {"a strength past 1", "force 1.5\n", 2},
        {"a series below 0", "serie -1\n", 2},
        {"a name in capitals", "PARTIE 1\n", 2},
        // Each field ends where its reading stops: what follows must be a separator.
        {"a count of ten digits",
         "partie 2026-12-17T02:05:00.000Z N 3 1.3.0000000005 0 0 1 3 0 0/0 0/0\n", 2},
        {"a count followed by a letter",
         "partie 2026-12-17T02:05:00.000Z N 3 1.3.5x 0 0 1 3 0 0/0 0/0\n", 2},
        {"a rule of two letters", "partie 2026-12-17T02:05:00.000Z NM 3 1.3.5 0 0 1 3 0 0/0 0/0\n",
         2},
        {"a date one byte longer", "partie 2026-12-17T02:05:00.000ZZ N 3 1.3.5 0 0 1 3 0 0/0 0/0\n",
         2},
        {"a flag of two digits", "partie 2026-12-17T02:05:00.000Z N 3 1.3.5 0 0 1 3 10 0/0 0/0\n",
         2},
        {"a fraction without its second number",
         "partie 2026-12-17T02:05:00.000Z N 3 1.3.5 0 0 1 3 0 0/ 0/0\n", 2},
        {"a fraction of three numbers",
         "partie 2026-12-17T02:05:00.000Z N 3 1.3.5 0 0 1 3 0 0/0/0 0/0\n", 2},
        {"a number followed by a letter",
         "enigme 2026-12-17T02:05:00.000Z N 3 1.3.5 1500x 1 1 1500 350 0.06\n", 2},
        {"a number longer than 32 bytes",
         "enigme 2026-12-17T02:05:00.000Z N 3 1.3.5 1500.0000000000000000000000000001 1 1 1500 "
         "350 0.06\n",
         2},
        {"an entry ended by ';' before its last field",
         "partie 2026-12-17T02:05:00.000Z N 3 1.3.5 0 0 1 3 0 0/0;0/0\n", 2},
    };
    // What must survive around a damaged line: the game before it and the one after it, in that
    // order.
    TProgres entourage;
    entourage.AjouterPartie(Partie(1));
    entourage.AjouterPartie(Partie(2));
    for (const auto& c : cas) {
        // "[Section]" has no line end, yet is refused: a text without a complete first line passes
        // as a cut record just when it could be the start of the right one.
        if (c.ligne == 1) {
            const TLectureProgres lecture = LireProgres(c.texte);
            EXPECT_FALSE(lecture.Valide) << c.quoi;
            EXPECT_EQ(lecture.LigneFautive, 1) << c.quoi;
            EXPECT_EQ(lecture.Progres, TProgres()) << c.quoi;
            continue;
        }
        // The damaged line between two good ones, twice: the first one is named.
        const QByteArray texte =
            QByteArray(EnteteProgres) + '\n' + bonne + '\n' + c.texte + c.texte + apres + '\n';
        const TLectureProgres lecture = LireProgres(texte);
        EXPECT_TRUE(lecture.Valide) << c.quoi;
        // The first line is 1, the good game 2, the damaged copies 3 and 4, the last game 5.
        // Naming 4 would mean that the later damage replaced the earlier.
        EXPECT_EQ(lecture.LigneFautive, 3) << c.quoi;
        EXPECT_EQ(lecture.Progres, entourage) << c.quoi;
        // Skipped lines count in the length, because they are complete; just an unfinished end
        // shortens it.
        EXPECT_EQ(lecture.Longueur, texte.size()) << c.quoi;
    }
}

// The dates are counted from the epoch without a QDate: across leap days, centuries and
// the ends of the years written, each reads back as the instant Qt gives.
TEST(Progress, DatesReadAsTheInstantsQtGives) {
    // The last instant of 1969 is -1 ms from the epoch, so a negative count must split into day
    // and time correctly. 1900 and 2100 are not leap years, while 2000 is.
    const QDateTime dates[] = {
        QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC),
        QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 999), Qt::UTC),
        QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC),
        QDateTime(QDate(1900, 2, 28), QTime(12, 0), Qt::UTC),
        QDateTime(QDate(2000, 2, 29), QTime(12, 30, 1, 7), Qt::UTC),
        QDateTime(QDate(2100, 3, 1), QTime(0, 0), Qt::UTC),
        QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC),
    };
    for (const QDateTime& date : dates) {
        TProgres progres;
        TPartieJouee partie = Partie(1);
        partie.Date = date;
        progres.AjouterPartie(partie);
        const TLectureProgres lecture = LireProgres(EcrireProgres(progres));
        // A date the reader refuses would cost its line and leave no game, so the size is asserted
        // before [0] is used.
        ASSERT_EQ(lecture.Progres.Parties().size(), 1u)
            << date.toString(Qt::ISODateWithMs).toStdString();
        EXPECT_EQ(lecture.Progres.Parties()[0].Date, date)
            << date.toString(Qt::ISODateWithMs).toStdString();
    }
}

// A number the program does not write but Qt reads (a sign, an exponent) still reads.
TEST(Progress, NumbersWrittenByHandRead) {
    const QByteArray texte = QByteArray(EnteteProgres) + "\nforce +0.25\nforce 5E-1\n";
    const TLectureProgres lecture = LireProgres(texte);
    ASSERT_TRUE(lecture.Valide);
    // 0 means that no line was skipped. It is what shows that "+0.25" was read, since the second
    // strength replaces the first.
    EXPECT_EQ(lecture.LigneFautive, 0);
    EXPECT_EQ(lecture.Progres.ForceAdaptatif(), 0.5);
}

TEST(Progress, ARecordWithTheLineEndsOfAnotherSystemReads) {
    const QByteArray texte = QByteArray(EnteteProgres) + "\r\n" + EntreeSerie(4) + "\r\n";
    const TLectureProgres lecture = LireProgres(texte);
    ASSERT_TRUE(lecture.Valide);
    // The '\r' must be dropped on the first line as well as on the entry: left there, it would
    // make the first line another format or the series a damaged field.
    EXPECT_EQ(lecture.LigneFautive, 0);
    EXPECT_EQ(lecture.Progres.MeilleureSerie(), 4);
}

TEST(Progress, EntriesOfALaterVersionAreSkipped) {
    // The unknown entry shares its line with a known one, so skipping must stop at the ';' and not
    // take the series with it. The last line tries a name without fields.
    const QByteArray texte =
        QByteArray(EnteteProgres) + "\nmedaille or 3;" + EntreeSerie(5) + "\nsucces\n";
    const TLectureProgres lecture = LireProgres(texte);
    ASSERT_TRUE(lecture.Valide);
    EXPECT_EQ(lecture.Progres.MeilleureSerie(), 5);
}

} // namespace
