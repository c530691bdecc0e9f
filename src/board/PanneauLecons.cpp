/*
 * Builds the lessons' window and turns what the learner does into signals, without judging an
 * answer. The list, the answer field and the button emit LeconChoisie, ValeurDonnee and
 * Recommencer, and Escape emits Retour. In the other direction Montrer sets out a lesson and
 * clears the previous answer and verdict, then Dire gives the verdict on what was answered.
 */
#include "board/PanneauLecons.h"

#include "board/TableMex.h"
#include "platform/app/Application.h"

#include <QAccessible>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* Etiquette(QWidget* parent, const char* nom) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(nom));
    // Plain text, so that a sentence holding < or & is shown as written and not read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// A label read by assistive technology as it changes: its name is its text.
void Changer(QLabel* label, const QString& texte) {
    label->setText(texte);
    label->setAccessibleName(texte);
    // Sent after the new name is in place, since a reader may ask for it at once.
    QAccessibleEvent evenement(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&evenement);
}

} // namespace

TPanneauLecons::TPanneauLecons(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("PanneauLecons"));
    auto* colonne = new QVBoxLayout(this);
    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("ListeLecons"));
    colonne->addWidget(liste_);
    texte_ = Etiquette(this, "TexteLecon");
    colonne->addWidget(texte_);
    reponse_ = new QLineEdit(this);
    reponse_->setObjectName(QStringLiteral("ReponseLecon"));
    // With a validator, Enter is reported just for acceptable input, so toInt below gets a whole
    // number from 0 to 999.
    reponse_->setValidator(new QIntValidator(0, 999, reponse_));
    colonne->addWidget(reponse_);
    table_ = new TTableMex(this);
    colonne->addWidget(table_);
    verdict_ = Etiquette(this, "VerdictLecon");
    colonne->addWidget(verdict_);
    recommencer_ = new QPushButton(this);
    recommencer_->setObjectName(QStringLiteral("B_Recommencer"));
    colonne->addWidget(recommencer_);
    // Enter on a lesson, or a click, sets it out.
    connect(liste_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        platform::guard([&] { emit LeconChoisie(liste_->row(item)); });
    });
    connect(reponse_, &QLineEdit::returnPressed, this, [this] {
        platform::guard([this] {
            if (!reponse_->text().isEmpty())
                emit ValeurDonnee(reponse_->text().toInt());
        });
    });
    connect(recommencer_, &QPushButton::clicked, this,
            [this] { platform::guard([this] { emit Recommencer(); }); });
    // Starts with no text and with the field and the table hidden.
    Montrer(QString(), Saisie::Aucune, QString());
}

void TPanneauLecons::Lister(const QStringList& noms, int choisie) {
    // Refilling changes the current row: the list's signals are held until the end, so this does
    // not pass for the learner's choice.
    const QSignalBlocker bloque(liste_);
    liste_->clear();
    liste_->addItems(noms);
    liste_->setCurrentRow(choisie);
}

void TPanneauLecons::Montrer(const QString& texte, Saisie saisie, const QString& nomReponse) {
    Changer(texte_, texte);
    Changer(verdict_, QString());
    reponse_->clear();
    reponse_->setAccessibleName(nomReponse);
    reponse_->setVisible(saisie == Saisie::Valeur);
    table_->setVisible(saisie == Saisie::Table);
    // After the visibility changes, so that the window takes the size of what is now shown.
    adjustSize();
}

void TPanneauLecons::Dire(const QString& verdict) {
    Changer(verdict_, verdict);
    // The answer is selected, so the next one typed replaces it.
    if (reponse_->isVisible())
        reponse_->selectAll();
}

void TPanneauLecons::NommerRecommencer(const QString& texte) {
    recommencer_->setText(texte);
}

void TPanneauLecons::keyPressEvent(QKeyEvent* event) {
    platform::guard([&] {
        if (event->key() == Qt::Key_Escape)
            emit Retour();
        else
            QWidget::keyPressEvent(event);
    });
}

QString TPanneauLecons::Texte() const {
    return texte_->text();
}

QString TPanneauLecons::Verdict() const {
    return verdict_->text();
}
