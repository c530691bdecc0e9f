/*
 * Builds the rule dialog and keeps what it shows in step with its fields. The fields hold the
 * choice: Choix() reads them and RegleDuChoix turns them into a rule, or names a fault, each time
 * one is needed. Actualiser() redraws everything from that reading and only looks misère up among
 * the known answers. VerifierMisere() runs the search for a rule not yet in that map, then calls
 * Actualiser(). Signals lead to these two, and done() makes a last check before accepting. The
 * constructor needs its order: widgets, texts, list items, first values, and only then the
 * connections.
 */
#include "dialogs/DialogueRegle.h"

#include "game/JeuParfait.h"
#include "game/MotsRegle.h"
#include "platform/app/Application.h"
#include "platform/io/FormText.h"
#include "platform/io/IniFile.h"
#include "platform/widgets/Controls.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace {
const QString Section = QStringLiteral("Regle");

// The label's text as a name: without its accelerator and its colon.
QString NomAccessible(QString texte) {
    // "&Famille :" loses its mark, then its colon, and the trim takes the blank left: "Famille". A
    // colon followed by a blank would stay, since only the last character is tested.
    texte.remove(QLatin1Char('&'));
    if (texte.endsWith(QLatin1Char(':')))
        texte.chop(1);
    return texte.trimmed();
}

void Etiqueter(QLabel* etiquette, const QString& texte) {
    // The accessible name goes to the field, found through the label's buddy, so buddies must be
    // set before the texts are applied.
    etiquette->setText(texte);
    if (etiquette->buddy())
        etiquette->buddy()->setAccessibleName(NomAccessible(texte));
}

// The texts of the dialog's controls.
const platform::TextRow<TRegleWindow> TextesFenetre[] = {
    {{"Caption", "Règle du jeu"},
     nullptr,
     [](TRegleWindow& w, const QString& t) { w.setWindowTitle(t); }},
    {{"Famille", "&Famille :"},
     nullptr,
     [](TRegleWindow& w, const QString& t) { Etiqueter(w.L_Famille, t); }},
    {{"Ensemble", "Nombres &permis :"},
     nullptr,
     [](TRegleWindow& w, const QString& t) { Etiqueter(w.L_Ensemble, t); }},
    {{"Jeu", "&Jeu :"}, nullptr, [](TRegleWindow& w, const QString& t) { Etiqueter(w.L_Jeu, t); }},
    {{"Code", "&Code octal :"},
     nullptr,
     [](TRegleWindow& w, const QString& t) { Etiqueter(w.L_Code, t); }},
    {{"K", "&Lignes par coup, k :"},
     nullptr,
     [](TRegleWindow& w, const QString& t) { Etiqueter(w.L_K, t); }},
    {{"Fin", "Fin de la partie"},
     nullptr,
     [](TRegleWindow& w, const QString& t) { w.G_Fin->setTitle(t); }},
    {{"Normale", "&Normale : qui ne peut plus jouer perd"},
     nullptr,
     [](TRegleWindow& w, const QString& t) { w.R_Normale->setText(t); }},
    {{"Misere", "&Misère : qui ne peut plus jouer gagne"},
     nullptr,
     [](TRegleWindow& w, const QString& t) { w.R_Misere->setText(t); }},
};

// The families in the order of the list, and the named octal games in theirs.
constexpr std::array<TFamille, 4> Familles = {TFamille::Nim, TFamille::Soustraction,
                                              TFamille::Octal, TFamille::Moore};
// A game's position here is its index in BoxJeu, and the index just after the last, 3, is the
// "other code" item. The names listed in the constructor must keep this order.
const std::array<TRegle (*)(), 3> Jeux = {Kayles, DawsonKayles, DawsonEchecs};

QLabel* Etiquette(QWidget* parent, const char* nom) {
    auto* etiquette = platform::createLabel<QLabel>(parent, nom, QString());
    etiquette->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return etiquette;
}

QLabel* Phrase(QWidget* parent, const char* nom) {
    auto* phrase = platform::createLabel<QLabel>(parent, nom, QString());
    phrase->setWordWrap(true);
    phrase->setMinimumWidth(380);
    return phrase;
}

} // namespace

// Both endings of a rule share one key: the answer is about its misère form, whichever ending is
// checked when it is looked up.
QString CleMisere(const TRegle& regle, int n) {
    TRegle normale = regle;
    normale.Misere = false;
    return MotsRegle(normale) + QLatin1Char('@') + QString::number(n);
}

TRegleWindow::TRegleWindow(QWidget* parent, const platform::IniFile* langue,
                           const TContexteRegle& contexte, TMisereJouable jouable)
    : QDialog(parent), contexte_(contexte), jouable_(std::move(jouable)) {
    setObjectName(QStringLiteral("RegleWindow"));
    // The caller's map is used in place, not copied: it must outlive the dialog, and the answers
    // found here stay in it afterwards.
    if (contexte_.MisereConnue)
        connues_ = contexte_.MisereConnue;
    // An empty std::function would throw when VerifierMisere calls it.
    if (!jouable_)
        jouable_ = [](const TRegle& regle, int n) { return MisereJouable(regle, n); };
    if (langue)
        textes_.Lire(*langue);
    auto* colonne = new QVBoxLayout(this);
    // The dialog keeps to its size hint, so it grows and shrinks as Actualiser shows and hides
    // fields.
    colonne->setSizeConstraint(QLayout::SetFixedSize);
    auto* grille = new QGridLayout;
    colonne->addLayout(grille);
    CreerParametres(grille);
    CreerFin(grille);
    L_Phrase = Phrase(this, "L_Phrase");
    L_Application = Phrase(this, "L_Application");
    colonne->addWidget(L_Phrase);
    colonne->addWidget(L_Application);
    Boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Boutons->setObjectName(QStringLiteral("Boutons"));
    colonne->addWidget(Boutons);
    if (langue)
        platform::readTexts(*this, TextesFenetre, *langue, Section);
    else
        platform::showDesignTexts(*this, TextesFenetre);
    // Items follow the order of Familles, because Choix() and Montrer() use the list's index as a
    // position in that array.
    for (TFamille f : Familles)
        BoxFamille->addItem(f == TFamille::Nim            ? textes_.FamilleNim
                            : f == TFamille::Soustraction ? textes_.FamilleSoustraction
                            : f == TFamille::Octal        ? textes_.FamilleOctal
                                                          : textes_.FamilleMoore);
    const QString noms[] = {textes_.Kayles, textes_.Dawson, textes_.DawsonEchecs};
    for (std::size_t i = 0; i < Jeux.size(); ++i)
        BoxJeu->addItem(QStringLiteral("%1 (%2)").arg(noms[i], TexteCode(Jeux[i]().Chiffres)));
    BoxJeu->addItem(textes_.Autre);
    // The lists must be filled by now, as an index cannot be selected in an empty one. Nothing is
    // connected yet, so setting the fields starts no check of its own.
    Montrer(ChoixDeRegle(contexte_.Regle));
    Relier();
    VerifierMisere();
    Actualiser();
    BoxFamille->setFocus(Qt::OtherFocusReason);
}

// Gives back two widgets: the field as the result, and its label through the reference, which sets
// the caller's member.
QLineEdit* TRegleWindow::CreerChamp(QGridLayout* grille, int ligne, QLabel*& etiquette,
                                    const char* nom, const char* nomEtiquette) {
    etiquette = Etiquette(this, nomEtiquette);
    auto* champ = new QLineEdit(this);
    champ->setObjectName(QLatin1String(nom));
    etiquette->setBuddy(champ);
    grille->addWidget(etiquette, ligne, 0);
    grille->addWidget(champ, ligne, 1);
    return champ;
}

// The parameters of all the families are created, each in its own row; Actualiser then leaves
// visible only those of the family chosen.
void TRegleWindow::CreerParametres(QGridLayout* grille) {
    L_Famille = Etiquette(this, "L_Famille");
    BoxFamille = new QComboBox(this);
    BoxFamille->setObjectName(QStringLiteral("BoxFamille"));
    L_Famille->setBuddy(BoxFamille);
    grille->addWidget(L_Famille, 0, 0);
    grille->addWidget(BoxFamille, 0, 1);
    E_Ensemble = CreerChamp(grille, 1, L_Ensemble, "E_Ensemble", "L_Ensemble");
    L_Jeu = Etiquette(this, "L_Jeu");
    BoxJeu = new QComboBox(this);
    BoxJeu->setObjectName(QStringLiteral("BoxJeu"));
    L_Jeu->setBuddy(BoxJeu);
    grille->addWidget(L_Jeu, 2, 0);
    grille->addWidget(BoxJeu, 2, 1);
    E_Code = CreerChamp(grille, 3, L_Code, "E_Code", "L_Code");
    E_K = CreerChamp(grille, 4, L_K, "E_K", "L_K");
    // Beside the fields, under the one at fault.
    L_Faute = Phrase(this, "L_Faute");
    // Undoes the width Phrase() asks for, so that the message wraps in the fields' column instead
    // of widening it.
    L_Faute->setMinimumWidth(0);
    QPalette rouge = L_Faute->palette();
    rouge.setColor(QPalette::WindowText, Qt::darkRed);
    L_Faute->setPalette(rouge);
    grille->addWidget(L_Faute, 5, 1);
}

// The two buttons share G_Fin as parent, which makes them exclusive: checking one unchecks the
// other.
void TRegleWindow::CreerFin(QGridLayout* grille) {
    G_Fin = new QGroupBox(this);
    G_Fin->setObjectName(QStringLiteral("G_Fin"));
    auto* fin = new QVBoxLayout(G_Fin);
    R_Normale = new QRadioButton(G_Fin);
    R_Normale->setObjectName(QStringLiteral("R_Normale"));
    R_Misere = new QRadioButton(G_Fin);
    R_Misere->setObjectName(QStringLiteral("R_Misere"));
    L_Misere = Phrase(G_Fin, "L_Misere");
    fin->addWidget(R_Normale);
    fin->addWidget(R_Misere);
    fin->addWidget(L_Misere);
    grille->addWidget(G_Fin, 6, 0, 1, 2);
}

void TRegleWindow::Relier() {
    // Makes a slot from a method. The pointer is captured by value because the slot runs long
    // after this lambda's argument is gone; the guard is there because an exception must not
    // travel through Qt's event loop.
    const auto garde = [this](void (TRegleWindow::*action)()) {
        return [this, action] { platform::guard([&] { (this->*action)(); }); };
    };
    connect(BoxFamille, &QComboBox::activated, this, [this] {
        platform::guard([this] {
            Actualiser();
            VerifierMisere();
        });
    });
    // activated comes from the user's choice only, not from setCurrentIndex. So when SuivreCode
    // moves this list during typing, ChoisirJeu is not called and does not rewrite the code being
    // typed.
    connect(BoxJeu, &QComboBox::activated, this,
            [this](int index) { platform::guard([&] { ChoisirJeu(index); }); });
    connect(E_Code, &QLineEdit::textEdited, this, garde(&TRegleWindow::SuivreCode));
    for (QLineEdit* champ : {E_Ensemble, E_Code, E_K}) {
        connect(champ, &QLineEdit::textEdited, this, garde(&TRegleWindow::Actualiser));
        connect(champ, &QLineEdit::editingFinished, this, garde(&TRegleWindow::VerifierMisere));
    }
    // Choosing misère asks whether it is offered, when that is not known yet.
    connect(R_Misere, &QRadioButton::toggled, this, [this](bool coche) {
        platform::guard([&] {
            if (coche)
                VerifierMisere();
            Actualiser();
        });
    });
    // QDialog's accept() and reject() end in the virtual done(), where the last check of misère is
    // made.
    connect(Boutons, &QDialogButtonBox::accepted, this, garde(&TRegleWindow::accept));
    connect(Boutons, &QDialogButtonBox::rejected, this, garde(&TRegleWindow::reject));
    // One chain serves every family, since Tab skips the hidden fields.
    setTabOrder(BoxFamille, E_Ensemble);
    setTabOrder(E_Ensemble, BoxJeu);
    setTabOrder(BoxJeu, E_Code);
    setTabOrder(E_Code, E_K);
    setTabOrder(E_K, R_Normale);
    setTabOrder(R_Normale, R_Misere);
}

void TRegleWindow::Montrer(const TChoixRegle& choix) {
    BoxFamille->setCurrentIndex(
        int(std::find(Familles.begin(), Familles.end(), choix.Famille) - Familles.begin()));
    E_Ensemble->setText(choix.Ensemble);
    E_Code->setText(choix.Code);
    E_K->setText(choix.K);
    // setText does not emit textEdited, so the game's list has to be matched to the code by hand.
    SuivreCode();
    (choix.Misere ? R_Misere : R_Normale)->setChecked(true);
}

TChoixRegle TRegleWindow::Choix() const {
    TChoixRegle choix;
    // An empty selection has index -1, which the clamp turns into the first family.
    choix.Famille = Familles[std::size_t(std::clamp(BoxFamille->currentIndex(), 0, 3))];
    choix.Ensemble = E_Ensemble->text();
    choix.Code = E_Code->text();
    choix.K = E_K->text();
    choix.Misere = R_Misere->isChecked();
    return choix;
}

std::optional<TRegle> TRegleWindow::Regle() const {
    return RegleDuChoix(Choix());
}

// Starts from "other code" and moves to a named game only if the text reads as a rule with the
// same digits: "0.77" is read as "octal:0.77" and selects Kayles. The digits read are compared,
// not the text, and a code that cannot be read stays "other". At most 40 characters are passed on.
void TRegleWindow::SuivreCode() {
    int index = int(Jeux.size());
    if (const std::optional<TRegle> regle =
            LireVariante(QStringLiteral("octal:") + E_Code->text().trimmed().left(40)))
        for (std::size_t i = 0; i < Jeux.size(); ++i)
            if (Jeux[i]().Chiffres == regle->Chiffres)
                index = int(i);
    BoxJeu->setCurrentIndex(index);
}

void TRegleWindow::ChoisirJeu(int index) {
    // "Other code" has no code of its own, so the field keeps its text. setText emits no
    // textEdited, hence the explicit calls below.
    if (index >= 0 && index < int(Jeux.size()))
        E_Code->setText(TexteCode(Jeux[std::size_t(index)]().Chiffres));
    Actualiser();
    VerifierMisere();
}

// Never starts the search, so it can run at each keystroke. It sets each state afresh, including
// clearing the message of a fault since mended.
void TRegleWindow::Actualiser() {
    const TFamille famille = Choix().Famille;
    for (QWidget* w : {static_cast<QWidget*>(L_Ensemble), static_cast<QWidget*>(E_Ensemble)})
        w->setVisible(famille == TFamille::Soustraction);
    for (QWidget* w : {static_cast<QWidget*>(L_Jeu), static_cast<QWidget*>(BoxJeu),
                       static_cast<QWidget*>(L_Code), static_cast<QWidget*>(E_Code)})
        w->setVisible(famille == TFamille::Octal);
    for (QWidget* w : {static_cast<QWidget*>(L_K), static_cast<QWidget*>(E_K)})
        w->setVisible(famille == TFamille::Moore);

    TFauteChoix faute = TFauteChoix::Aucune;
    std::optional<TRegle> regle = RegleDuChoix(Choix(), &faute);
    const QString texteFaute =
        faute == TFauteChoix::Ensemble
            ? textes_.FauteEnsemble.arg(SoustractionMaxNombres).arg(SoustractionMaxValeur)
        : faute == TFauteChoix::Code ? textes_.FauteCode.arg(OctalMaxChiffres)
        : faute == TFauteChoix::K    ? textes_.FauteK.arg(MooreKMin).arg(MooreKMax)
                                     : QString();
    L_Faute->setText(texteFaute);
    L_Faute->setVisible(!texteFaute.isEmpty());
    E_Ensemble->setAccessibleDescription(faute == TFauteChoix::Ensemble ? texteFaute : QString());
    E_Code->setAccessibleDescription(faute == TFauteChoix::Code ? texteFaute : QString());
    E_K->setAccessibleDescription(faute == TFauteChoix::K ? texteFaute : QString());
    Boutons->button(QDialogButtonBox::Ok)->setEnabled(regle.has_value());

    // While a parameter is refused there is no key to look up, and the misère button stays as it
    // was.
    if (regle) {
        // Misère stays offered until the search says otherwise.
        const auto connue = connues_->find(CleMisere(*regle, contexte_.NbLignes));
        MontrerMisere(connue == connues_->end() || connue->second);
        // Read again because MontrerMisere may just have moved the choice to normal; the sentence
        // below would otherwise still describe misère.
        regle->Misere = R_Misere->isChecked();
    }
    L_Phrase->setText(regle ? PhraseRegle(*regle, textes_) : QString());
    // The ending is copied from the running game, so only the family and its parameter are
    // compared: changing just normal to misère still gives the "same game" sentence. Puzzles come
    // before this comparison.
    TRegle variante = regle.value_or(TRegle{});
    variante.Misere = contexte_.EnCours.Misere;
    L_Application->setText(contexte_.Enigmes               ? textes_.Enigmes
                           : variante == contexte_.EnCours ? textes_.MemePartie
                                                           : textes_.NouvellePartie);
    setAccessibleDescription(L_Phrase->text() + QLatin1Char(' ') + L_Application->text());
}

void TRegleWindow::MontrerMisere(bool offerte) {
    if (!offerte && R_Misere->isChecked()) {
        // Checking normal unchecks misère, whose toggled signal would call Actualiser again from
        // inside Actualiser.
        const QSignalBlocker normale(R_Normale);
        const QSignalBlocker misere(R_Misere);
        R_Normale->setChecked(true);
    }
    R_Misere->setEnabled(offerte);
    const QString pourquoi = offerte ? QString() : textes_.MisereNonOfferte.arg(contexte_.NbLignes);
    L_Misere->setText(pourquoi);
    L_Misere->setVisible(!offerte);
    R_Misere->setAccessibleDescription(pourquoi);
}

// Searches at most once per key; a refused parameter or a known answer goes straight to the
// refresh.
void TRegleWindow::VerifierMisere() {
    const std::optional<TRegle> regle = Regle();
    if (regle) {
        const QString cle = CleMisere(*regle, contexte_.NbLignes);
        // find and not operator[], which would insert false and make an unsearched rule look
        // refused.
        if (connues_->find(cle) == connues_->end()) {
            // The search may take a few tenths of a second.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            // Restores the cursor even if the search throws; in that case no answer is stored, and
            // the next check asks again.
            const auto retour = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
            // The misère form is searched even when normal is checked, so the button can be
            // disabled before anyone chooses it.
            TRegle misere = *regle;
            misere.Misere = true;
            (*connues_)[cle] = jouable_(misere, contexte_.NbLignes);
        }
    }
    Actualiser();
}

void TRegleWindow::done(int resultat) {
    if (resultat == QDialog::Accepted) {
        // Misère chosen while its search was not asked yet: asked now, and the dialog stays
        // open with the reason when it is not offered.
        const bool misere = R_Misere->isChecked();
        VerifierMisere();
        // VerifierMisere unchecks misère when the answer is no, so a change from the value read
        // before means a refusal. Cancelling skips all of this.
        if (!Regle() || misere != R_Misere->isChecked())
            return;
    }
    QDialog::done(resultat);
}
