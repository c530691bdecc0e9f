// The computer players and the hint on real boards: the strategy read from the rows, the
// pawns selected, the random draws and the pauses.
#include "TestSupport.h"
#include "board/ObjNim.h"
#include "platform/app/Random.h"
#include "platform/io/Exceptions.h"
#include "platform/io/ScopedOverride.h"

#include <QAccessible>
#include <QApplication>
#include <algorithm>
#include <cstdint>
#include <memory>

using testing_support::ProgramDir;

namespace {

class Computer : public ::testing::Test {
protected:
    // The tests set the random generator's clock; the real one is back after each.
    platform::ScopedOverride<platform::Random::Clock> horloge_{&platform::Random::setClock, {}};
    // A board of counts.size() rows whose row i keeps counts[i-1] pawns from the left.
    std::unique_ptr<Tplateau1> position(const std::vector<int>& counts) {
        auto p = std::make_unique<Tplateau1>(&parent, int(counts.size()), 2);
        for (int l = 1; l <= p->NbLignes; ++l)
            for (int i = counts[l - 1] + 1; i <= p->Lignes[l]->NbAllum; ++i) {
                p->Lignes[l]->Allums[i]->Etat = eaRetire;
                p->Lignes[l]->Allums[i]->Afficher();
            }
        return p;
    }
    static std::vector<int> counts(const TPlateau& p) {
        std::vector<int> out;
        for (int l = 1; l <= p.NbLignes; ++l)
            out.push_back(p.Lignes[l]->NbRestants());
        return out;
    }
    static std::vector<int> selected(const TLigne& l) {
        std::vector<int> out;
        for (int i = 1; i <= l.NbAllum; ++i)
            if (l.Allums[i]->Etat == eaSelectionne)
                out.push_back(i);
        return out;
    }
    static int nimSum(const std::vector<int>& c) {
        int s = 0;
        for (int x : c)
            s ^= x;
        return s;
    }

    ProgramDir dir;
    QWidget parent;
    std::int64_t horloge = 1'000'000; // microseconds
    int pauses = 0;
    bool cursorHidden = false;
    // The clock stands still unless a test moves it.
    platform::ScopedOverride<platform::Application::ClockHook> horlogeFigee_{
        &platform::Application::setClockHook, [this] { return horloge; }};
    platform::ScopedOverride<platform::Application::WaitHook> sommeil_{
        &platform::Application::setWaitHook, [this](int ms, const std::function<void()>&) {
            EXPECT_EQ(ms, 500);
            ++pauses;
            cursorHidden = QApplication::overrideCursor() &&
                           QApplication::overrideCursor()->shape() == Qt::BlankCursor;
        }};
};

TEST_F(Computer, MisereBoardPlaysAndHintsTheMisereMove) {
    auto p = position({1, 1, 5});
    p->Jeu().ChangerRegle(true);
    QString texte;
    p->Conseil(texte);
    EXPECT_EQ(texte, QStringLiteral("Sélectionnez 4 pions sur la ligne numéro 3"));
    ASSERT_TRUE(p->JouerOrdinateur(tjPC));
    ASSERT_TRUE(p->ValiderSelection(2));
    EXPECT_EQ(counts(*p), (std::vector<int>{1, 1, 1}));
}

TEST_F(Computer, FirstMoveOnFullBoards) {
    // Rows, nim-sum after the move (-1: random count, any non-zero nim-sum after).
    const int attendu[][2] = {{3, 1}, {4, -1}, {5, 0}, {6, 0}, {7, 9}, {8, -1}, {9, 0}};
    for (const auto& a : attendu) {
        std::vector<int> full;
        for (int i = 1; i <= a[0]; ++i)
            full.push_back(2 * i - 1);
        auto p = position(full);
        pauses = 0;
        ASSERT_TRUE(p->JouerOrdinateur(tjPC));
        EXPECT_EQ(pauses, 2);
        EXPECT_EQ(p->LigneSel, p->Lignes[a[0]]);
        const auto pris = selected(*p->Lignes[a[0]]);
        ASSERT_FALSE(pris.empty());
        EXPECT_EQ(pris.front(), 1);
        EXPECT_EQ(pris.back(), int(pris.size())); // the first pawns from the left
        ASSERT_TRUE(p->ValiderSelection(2));
        if (a[1] >= 0)
            EXPECT_EQ(nimSum(counts(*p)), a[1]) << a[0];
        else
            EXPECT_NE(nimSum(counts(*p)), 0) << a[0];
    }
}

TEST_F(Computer, PrendreSkipsTakenPawnsAndCountsSelectedOnes) {
    // One board at a time: the boards share their pictures.
    {
        auto p = position({1, 3, 5, 7});
        TLigne& l = *p->Lignes[4];
        l.Allums[1]->Etat = eaRetire;
        l.Allums[3]->Etat = eaRetire;
        l.Prendre(3);
        EXPECT_EQ(selected(l), (std::vector<int>{2, 4, 5}));
    }
    {
        // A pending selection in the chosen row: it counts among the first pawns.
        auto q = position({1, 3, 5});
        q->Lignes[3]->Allums[4]->Selectionner();
        q->Lignes[3]->Allums[5]->Selectionner();
        ASSERT_TRUE(q->JouerOrdinateur(tjPC));
        EXPECT_EQ(selected(*q->Lignes[3]), (std::vector<int>{1, 2, 4, 5}));
        q->ValiderSelection(2);
        EXPECT_EQ(counts(*q), (std::vector<int>{1, 3, 1}));
    }
    {
        // A pending selection in another row is cleared by the computer's first pawn.
        auto r = position({1, 3, 5});
        r->Lignes[2]->Allums[1]->Selectionner();
        ASSERT_TRUE(r->JouerOrdinateur(tjPC));
        EXPECT_TRUE(selected(*r->Lignes[2]).empty());
        EXPECT_EQ(selected(*r->Lignes[3]), (std::vector<int>{1, 2}));
    }
}

TEST_F(Computer, PendingSelectionOfTheFirstPawnsIsTheWholeMove) {
    auto p = position({1, 3, 5});
    p->Lignes[3]->Allums[1]->Selectionner();
    p->Lignes[3]->Allums[2]->Selectionner();
    ASSERT_TRUE(p->JouerOrdinateur(tjPC));
    EXPECT_EQ(selected(*p->Lignes[3]), (std::vector<int>{1, 2}));
}

TEST_F(Computer, RandomCountsStayWithinTheRow) {
    for (std::uint32_t clock = 0; clock < 200; clock += 7) {
        platform::Random::setClock([clock] { return clock; });
        auto p = position({0, 5 - int(clock % 3), 0});
        p->Lignes[2]->Allums[1]->Etat = eaRetire;
        p->Lignes[2]->Prendre(0);
        const auto pris = selected(*p->Lignes[2]);
        ASSERT_FALSE(pris.empty());
        EXPECT_LE(int(pris.size()), p->Lignes[2]->NbRestants());
        EXPECT_EQ(pris.front(), 2);
    }
}

TEST_F(Computer, ReseedingFromTheSameClockRestartsTheSameDraws) {
    platform::Random::setClock([] { return 43210u; });
    platform::Random::randomize();
    const int a = platform::Random::draw(1000), b = platform::Random::draw(1000);
    platform::Random::randomize();
    EXPECT_EQ(platform::Random::draw(1000), a);
    EXPECT_EQ(platform::Random::draw(1000), b);
    // Each row equally likely over many seeds.
    int hits[5] = {};
    for (std::uint32_t s = 0; s < 5000; ++s) {
        platform::Random::setSeed(s * 7919u);
        ++hits[platform::Random::draw(5)];
    }
    for (int h : hits)
        EXPECT_NEAR(h, 1000, 150);
}

TEST_F(Computer, RandomPlayerFindsTheOnlyRowLeft) {
    for (std::uint32_t clock : {1u, 999u, 86399999u}) {
        platform::Random::setClock([clock] { return clock; });
        auto p = position({0, 0, 0, 4, 0, 0});
        ASSERT_TRUE(p->JouerOrdinateur(tjPCBete));
        const auto pris = selected(*p->Lignes[4]);
        ASSERT_FALSE(pris.empty());
        EXPECT_LE(pris.size(), 4u);
        EXPECT_EQ(p->LigneSel, p->Lignes[4]);
    }
}

TEST_F(Computer, HumanPlaysNothingAndWaitsForNothing) {
    auto p = position({1, 3, 5});
    EXPECT_FALSE(p->JouerOrdinateur(tjHumain));
    EXPECT_EQ(pauses, 0);
    EXPECT_EQ(p->NbClics, 0);
}

TEST_F(Computer, PauseHidesTheCursorWhileItWaits) {
    Pause();
    EXPECT_EQ(pauses, 1);
    EXPECT_TRUE(cursorHidden);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A screen reader's press during the first wait of "PC" acts as a click made then: in the
// second pause, after the computer's selection, which a pawn of another row replaces.
TEST_F(Computer, ActionDuringTheFirstWaitActsInTheSecondPause) {
    auto p = position({1, 3, 5});
    TAllum& autre = *p->Lignes[1]->Allums[1];
    int attentes = 0;
    const platform::ScopedOverride attente(
        &platform::Application::setWaitHook,
        platform::Application::WaitHook([&](int, const std::function<void()>& serve) {
            if (++attentes == 1)
                QMetaObject::invokeMethod(
                    qApp,
                    [&autre] {
                        QAccessible::queryAccessibleInterface(&autre)->actionInterface()->doAction(
                            QAccessibleActionInterface::toggleAction());
                    },
                    Qt::QueuedConnection);
            serve();
        }));
    ASSERT_TRUE(p->JouerOrdinateur(tjPC));
    EXPECT_EQ(attentes, 2);
    EXPECT_EQ(p->LigneSel, p->Lignes[1]);
    EXPECT_EQ(selected(*p->Lignes[1]), (std::vector<int>{1}));
    EXPECT_TRUE(selected(*p->Lignes[3]).empty());
}

// The pause ends half a second after its start: the events it handles take from its wait.
TEST_F(Computer, PauseWaitsOnlyWhatRemainsOfItsHalfSecond) {
    struct Cas {
        std::int64_t traitement; // microseconds spent on the waiting events
        std::vector<int> attentes;
    };
    const Cas cas[] = {
        {0, {500}},     {120'000, {380}}, {120'400, {380}}, {120'600, {379}},
        {499'499, {1}}, {499'501, {}},    {500'000, {}},    {700'000, {}},
    };
    for (const Cas& c : cas) {
        std::vector<int> attentes;
        const platform::ScopedOverride attente(
            &platform::Application::setWaitHook,
            platform::Application::WaitHook(
                [&](int ms, const std::function<void()>&) { attentes.push_back(ms); }));
        QMetaObject::invokeMethod(
            qApp, [this, &c] { horloge += c.traitement; }, Qt::QueuedConnection);
        Pause();
        EXPECT_EQ(attentes, c.attentes) << c.traitement;
    }
}

TEST_F(Computer, HintTexts) {
    struct Cas {
        std::vector<int> counts;
        const char* texte;
    };
    const Cas cas[] = {
        {{1, 3, 5}, "Sélectionnez 2 pions sur la ligne numéro 3"},
        {{0, 0, 4}, "Sélectionnez 4 pions sur la ligne numéro 3"},
        {{1, 2, 0}, "Sélectionnez 1 pions sur la ligne numéro 2"},
        {{0, 1, 1}, "Vous pouvez jouer ce que vous voulez ..."},
        {{0, 0, 0}, "Vous pouvez jouer ce que vous voulez ..."},
    };
    for (const Cas& c : cas) {
        auto p = position(c.counts);
        QString texte;
        p->Conseil(texte);
        EXPECT_EQ(texte, QString::fromUtf8(c.texte));
    }
    // The language's texts, through the safe formatter.
    {
        auto p = position({1, 3, 5});
        p->Textes.Conseil = QStringLiteral("Row %1:d, %0:d pawns");
        QString texte;
        p->Conseil(texte);
        EXPECT_EQ(texte, QStringLiteral("Row 3, 2 pawns"));
        p->Textes.Conseil = QStringLiteral("%s");
        EXPECT_THROW(p->Conseil(texte), platform::EConvertError);
    }
    // Selected pawns count as in play.
    auto p = position({1, 3, 5});
    p->Lignes[3]->Allums[5]->Selectionner();
    QString texte;
    p->Conseil(texte);
    EXPECT_EQ(texte, QStringLiteral("Sélectionnez 2 pions sur la ligne numéro 3"));
}

} // namespace
