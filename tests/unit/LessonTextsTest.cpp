// The lessons' texts in the four shipped languages: every lesson has its title, sentences
// and question, the verdicts keep their placeholders, the French file holds exactly the
// built-in texts, and no other language uses French punctuation.
#include "main/TextesLecons.h"
#include "platform/io/IniFile.h"
#include "training/Lecons.h"

#include <gtest/gtest.h>

namespace {

std::vector<QString> Tous(const TTextesLecons& t) {
    std::vector<QString> textes = {
        t.Menu,    t.Titre, t.Liste,     t.Reussie,    t.Bravo,        t.CoupFaux,   t.ValeurFausse,
        t.Reponse, t.Case,  t.CaseJuste, t.CaseFausse, t.PartiePerdue, t.Recommencer};
    for (const TTexteLecon& l : t.Lecons)
        textes.insert(textes.end(), {l.Titre, l.Texte, l.Question});
    return textes;
}

TEST(LessonTexts, EveryLanguageGivesEveryLesson) {
    const TTextesLecons defauts;
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        TTextesLecons t;
        t.Lire(platform::IniFile(QStringLiteral(PIONNADE_SOURCE_LANG "/%1.nlg").arg(n)));
        ASSERT_EQ(t.Lecons.size(), Lecons().size());
        const std::vector<QString> textes = Tous(t);
        for (const QString& texte : textes)
            EXPECT_FALSE(texte.trimmed().isEmpty());
        if (n == 0)
            EXPECT_EQ(textes, Tous(defauts));
        else
            for (const QString& texte : textes)
                EXPECT_FALSE(texte.contains(QStringLiteral(" :")) || texte.contains(QChar(0xAB)) ||
                             texte.contains(QChar(0xBB)))
                    << texte.toStdString();
        EXPECT_TRUE(t.Titre.contains(QStringLiteral("%1")) &&
                    t.Titre.contains(QStringLiteral("%3")));
        for (const QString& deux : {t.CaseJuste, t.CaseFausse})
            EXPECT_TRUE(deux.contains(QStringLiteral("%1")) && deux.contains(QStringLiteral("%2")))
                << deux.toStdString();
        EXPECT_TRUE(t.ValeurFausse.contains(QStringLiteral("%1")));
    }
}

} // namespace
