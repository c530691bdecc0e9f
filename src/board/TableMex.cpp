/*
 * Builds a row of numbered cells and leads the learner through them from left to right. Preparer
 * replaces the cells and opens the first; Enter then runs Valider, which asks the verifier, shows
 * its verdict and opens the next cell only if the value is right. ouverte_ is the shared state: it
 * indexes the one cell open for typing, and -1 stands both for a table not yet prepared and for a
 * finished one.
 */
#include "board/TableMex.h"

#include "platform/app/Application.h"

#include <QAccessible>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// A value is a mex of few options: two digits are plenty.
constexpr int ValeurMax = 99;
} // namespace

TTableMex::TTableMex(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TableMex"));
    auto* colonne = new QVBoxLayout(this);
    auto* grille = new QGridLayout;
    grille->setObjectName(QStringLiteral("GrilleMex"));
    colonne->addLayout(grille);
    ligne_ = new QLabel(this);
    ligne_->setObjectName(QStringLiteral("VerdictMex"));
    ligne_->setWordWrap(true);
    ligne_->setTextFormat(Qt::PlainText);
    colonne->addWidget(ligne_);
}

// The bounds check is relied on: Ouvrir and Valider pass ouverte_ as it is, and -1 must give null.
QLineEdit* TTableMex::Case(int tas) const {
    return tas >= 0 && tas < int(cases_.size()) ? cases_[std::size_t(tas)] : nullptr;
}

QString TTableMex::Texte() const {
    return ligne_->text();
}

void TTableMex::Preparer(int jusqua, Verificateur verifier, const QString& nomCase,
                         const QString& consigne) {
    auto* grille = findChild<QGridLayout*>(QStringLiteral("GrilleMex"));
    for (QLineEdit* c : cases_)
        delete c;
    for (QLabel* e : entetes_)
        delete e;
    cases_.clear();
    entetes_.clear();
    verifier_ = std::move(verifier);
    for (int tas = 0; tas <= jusqua; ++tas) {
        auto* entete = new QLabel(QString::number(tas), this);
        entete->setAlignment(Qt::AlignCenter);
        auto* c = new QLineEdit(this);
        c->setObjectName(QStringLiteral("CaseMex%1").arg(tas));
        // The validator belongs to its cell and is deleted with it. Qt emits returnPressed only
        // for text it accepts, so the verifier gets 0 to ValeurMax.
        c->setValidator(new QIntValidator(0, ValeurMax, c));
        c->setMaxLength(2);
        c->setFixedWidth(c->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 8);
        c->setAlignment(Qt::AlignCenter);
        c->setAccessibleName(nomCase.arg(tas));
        entete->setBuddy(c);
        connect(c, &QLineEdit::returnPressed, this,
                [this] { platform::guard([this] { Valider(); }); });
        grille->addWidget(entete, 0, tas);
        grille->addWidget(c, 1, tas);
        entetes_.push_back(entete);
        cases_.push_back(c);
    }
    Dire(consigne);
    Ouvrir(0);
}

void TTableMex::Ouvrir(int tas) {
    // Going past the last cell gives -1, which leaves all cells enabled but read-only. With cell 2
    // of 0 to 4 open, 0 and 1 can be read, 2 typed in, 3 and 4 are disabled.
    ouverte_ = tas < int(cases_.size()) ? tas : -1;
    for (int i = 0; i < int(cases_.size()); ++i) {
        QLineEdit* c = cases_[std::size_t(i)];
        c->setReadOnly(i != ouverte_);
        c->setEnabled(i <= ouverte_ || ouverte_ < 0);
    }
    if (QLineEdit* c = Case(ouverte_))
        c->setFocus();
}

void TTableMex::Valider() {
    QLineEdit* c = Case(ouverte_);
    if (!c || c->text().isEmpty())
        return;
    // Without a verifier the default verdict applies: not right, with no text.
    const Verdict verdict = verifier_ ? verifier_(ouverte_, c->text().toInt()) : Verdict{};
    c->setAccessibleDescription(verdict.Texte);
    Dire(verdict.Texte);
    if (!verdict.Juste) {
        c->selectAll();
        return;
    }
    // The table is closed before the signal, so a slot already sees CaseOuverte() at -1.
    Ouvrir(ouverte_ + 1);
    if (ouverte_ < 0)
        emit Remplie();
}

void TTableMex::Dire(const QString& texte) {
    ligne_->setText(texte);
    ligne_->setAccessibleName(texte);
    // Sent by hand because the focus is in a cell, not on this line; it goes out even when the
    // same verdict comes twice.
    QAccessibleEvent evenement(ligne_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&evenement);
}
