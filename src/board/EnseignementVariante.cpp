// The teaching view under another rule than Nim's: its lesson, the grid's lines (a heap's or
// a row's), Moore's remainders, the reason of the heap explained, and the heap pointed at.
#include "board/Enseignement.h"
#include "board/EnseignementDisposition.h"
#include "platform/app/Application.h"
#include "platform/io/Format.h"

#include <QEvent>
#include <QFont>
#include <QMouseEvent>
#include <QPainter>

// Nim is handed to the other overload; any other rule is stored here before Rafraichir recomputes
// the lesson.
void TEnseignement::Afficher(const TRegle& regle, const TPositionVariante& position,
                             const std::optional<TCoupVariante>& selection) {
    // A selection spread over several rows goes to the Nim view as no selection, since that view
    // knows only one row and one count.
    if (regle.Famille == TFamille::Nim) {
        const bool une = selection && selection->Prises.size() == 1;
        Afficher(ComptesVariante(position), position.NbLignes,
                 une ? selection->Prises.front().Ligne : 0,
                 une ? selection->Prises.front().Nombre : 0, regle.Misere);
        return;
    }
    // Variante() still tests the rule shown before this call, so coming from Nim always goes on to
    // the update.
    if (Variante() && regle == regle_ && position == position_ && selection == selection_)
        return;
    // Tested before Joueur, which would replace the player and make the two rules equal. A place
    // pointed at under one rule is not carried over to another.
    if (!jeu_ || jeu_->Regle() != regle)
        pointe_ = {};
    // Called for its effect alone: CalculerVariante dereferences jeu_ without checking it.
    Joueur(regle);
    regle_ = regle;
    position_ = position;
    selection_ = selection;
    Rafraichir();
}

// The perfect player keeps its Grundy table and its search for the moves that follow.
TJeuParfait& TEnseignement::Joueur(const TRegle& regle) {
    // A change of rule destroys the player held and builds another in its place, so its table and
    // search start again from nothing. Under the same rule the same object is returned, which lets
    // the view and the review share it.
    if (!jeu_ || jeu_->Regle() != regle)
        jeu_.emplace(regle);
    return *jeu_;
}

void TEnseignement::Pointer(TPointLecon pointe) {
    // Mouse moves along one line give the same place again and again; stopping here spares a new
    // lesson for each of them.
    if (pointe.Ligne == pointe_.Ligne && pointe.Place == pointe_.Place)
        return;
    pointe_ = pointe;
    if (Variante())
        Rafraichir();
}

// Needs jeu_, position_, selection_ and pointe_ to be up to date. The lesson is computed first
// because all the texts below are drawn from variante_. lecon_ is blanked except for its number of
// rows, so that no figures of an earlier Nim position remain in it.
void TEnseignement::CalculerVariante() {
    variante_ = CalculerLeconVariante(*jeu_, position_, selection_, pointe_);
    lecon_ = TLecon{};
    lecon_.NbLignes = variante_.NbLignes;
    const TTextesLeconVariante& t = textes_.Variante;
    phrase_ = PhraseVariante(t, variante_, TexteFin(), textes_.AucunCoupGagnant);
    phraseMisere_ = PhraseMisereVariante(t, variante_, textes_.DernierPion);
    but_ = TexteBut(t, variante_);
    titreRaison_ = TitreRaison(t, variante_);
    raison_ = TexteRaison(t, variante_);
}

// In heap games line i stands for Tas[i - 1], and its number need not be that of a row: the row is
// the heap's own Ligne.
int TEnseignement::NbLignesGrille() const {
    if (!Variante())
        return lecon_.NbLignes;
    return AvecValeurs() ? int(variante_.Tas.size()) : variante_.NbLignes;
}

int TEnseignement::UnsColonne(int b) const {
    return Variante() ? variante_.UnsDansColonne(b) : lecon_.UnsDansColonne(b);
}

// The columns the winner must change: odd ones, or under Moore's rule those whose 1s are no
// multiple of k + 1.
bool TEnseignement::ColonneMarquee(int b) const {
    // With k = 2, a column holding three 1s leaves 0 and is not marked, while one holding four
    // leaves 1 and is. Elsewhere the nim-sum's bits decide: a nim-sum of 5, 101 in binary, marks
    // columns 0 and 2.
    if (variante_.Genre == TGenreLecon::Moore)
        return variante_.Reste(b) != 0;
    return BitLecon(SommeGrille(), b);
}

QString TEnseignement::NomLigne(int i) const {
    if (!AvecValeurs())
        return platform::formatOrAsWritten(textes_.Ligne, {i});
    const TTasLecon& tas = variante_.Tas[std::size_t(i - 1)];
    return NomTas(textes_.Variante, platform::formatOrAsWritten(textes_.Ligne, {tas.Ligne}),
                  variante_.Tas, std::size_t(i - 1));
}

// These names are fixed and do not come from textes_, so they stay the same in every language.
QString TEnseignement::NomObjetLigne(int i, bool somme) const {
    if (somme)
        return variante_.Genre == TGenreLecon::Moore ? QStringLiteral("Reste")
                                                     : QStringLiteral("SommeNim");
    return AvecValeurs() ? QStringLiteral("Tas%1").arg(i) : QStringLiteral("Ligne%1").arg(i);
}

QString TEnseignement::TexteLigneVariante(int ligne) const {
    const int colonnes = variante_.NbColonnes;
    // Lines count from 1. Comptes is indexed by that number directly, Tas by one less. A number
    // outside the grid falls through to the last line's text, the remainders or the nim-sum.
    if (ligne >= 1 && ligne <= NbLignesGrille()) {
        if (AvecValeurs())
            return TexteTas(textes_.Variante, variante_.Tas[std::size_t(ligne - 1)], colonnes);
        const int compte = variante_.Comptes[std::size_t(ligne)];
        return platform::formatOrAsWritten(compte == 1 ? textes_.AccLigneUnPion : textes_.AccLigne,
                                           {ligne, compte}) +
               QLatin1Char(' ') + BinaireLecon(compte, colonnes);
    }
    if (variante_.Genre == TGenreLecon::Moore)
        return TexteReste(textes_.Variante, variante_);
    return platform::formatOrAsWritten(textes_.AccSommeNim, {variante_.SommeNim}) +
           QLatin1Char(' ') + BinaireLecon(variante_.SommeNim, colonnes);
}

// A line of the grid whose row the selection takes from.
bool TEnseignement::LigneSelectionnee(int i) const {
    if (!selection_)
        return false;
    // Heaps are matched by their row, so every heap of a row the selection takes from counts as
    // selected. A move may hold several takings, hence the loop.
    const int ligne = AvecValeurs() ? variante_.Tas[std::size_t(i - 1)].Ligne : i;
    for (const TPrise& p : selection_->Prises)
        if (p.Ligne == ligne)
            return true;
    return false;
}

// Under a heap game, one invisible child over the reason, named with its text and taking
// the focus, so that the list of values reads as text.
void TEnseignement::DisposerRaisonAccessible(const Disposition& d) {
    // Without a title there is no reason to read out. The pointer is cleared with the child, so
    // that a later heap game builds a new one.
    if (titreRaison_.isEmpty()) {
        delete raisonAccessible_;
        raisonAccessible_ = nullptr;
        return;
    }
    if (!raisonAccessible_) {
        raisonAccessible_ = new QWidget(this);
        raisonAccessible_->setObjectName(QStringLiteral("Raison"));
        // The child lies over the view; without this it would catch the mouse there instead of the
        // view.
        raisonAccessible_->setAttribute(Qt::WA_TransparentForMouseEvents);
        raisonAccessible_->setFocusPolicy(Qt::StrongFocus);
        // A child added to a window already visible stays hidden until shown.
        raisonAccessible_->show();
    }
    raisonAccessible_->setGeometry(d.titreRaison.united(d.raison));
    raisonAccessible_->setAccessibleName(titreRaison_);
    raisonAccessible_->setAccessibleDescription(raison_);
}

// In heap games the decimal column gives the heap's size but the cells give its Grundy value in
// binary: a heap of 5 pawns worth 1 shows 5, then 1, then the single bit of 1.
void TEnseignement::DessinerLignesVariante(QPainter& p, const Disposition& d) const {
    const QPalette& pal = palette();
    if (AvecValeurs()) {
        p.setPen(pal.color(QPalette::WindowText));
        p.drawText(d.compte(d.yEntete), Qt::AlignRight | Qt::AlignVCenter, textes_.Variante.Pions);
        p.drawText(d.valeur(d.yEntete), Qt::AlignRight | Qt::AlignVCenter, textes_.Variante.Valeur);
    }
    for (int i = 1; i <= NbLignesGrille(); ++i) {
        const int y = d.yLigne(i);
        if (!AvecValeurs()) {
            DessinerNom(p, d, y, NomLigne(i), QString::number(variante_.Comptes[std::size_t(i)]));
            DessinerCellules(p, d, y, variante_.Comptes[std::size_t(i)]);
            continue;
        }
        const TTasLecon& tas = variante_.Tas[std::size_t(i - 1)];
        DessinerNom(p, d, y, NomLigne(i), QString::number(tas.Taille));
        p.drawText(d.valeur(y), Qt::AlignRight | Qt::AlignVCenter, QString::number(tas.Valeur));
        DessinerCellules(p, d, y, tas.Valeur);
        // The heap explained, when it is on the board as shown.
        if (!selection_ && variante_.Explique && *variante_.Explique == tas) {
            p.setPen(pal.color(QPalette::Highlight));
            // The outline drawn by drawRect reaches one pixel past the rectangle's width and
            // height; taking one off each keeps it inside the line.
            p.drawRect(d.ligne(y).adjusted(0, 0, -1, -1));
        }
    }
}

// Moore: under the counts of 1s, each one modulo k + 1, those that are not 0 marked.
void TEnseignement::DessinerReste(QPainter& p, const Disposition& d) const {
    const QPalette& pal = palette();
    DessinerNom(p, d, d.ySomme,
                platform::formatOrAsWritten(textes_.Variante.Modulo, {regle_.K + 1}), QString());
    for (int b = 0; b < ColonnesGrille(); ++b) {
        // With k = 2 a column of five 1s shows 2, since 5 modulo 3 is 2.
        const QRect c = d.bit(d.ySomme, b).adjusted(3, 3, -3, -3);
        const bool reste = variante_.Reste(b) != 0;
        if (reste) {
            p.fillRect(c, pal.color(QPalette::Highlight));
        } else {
            // The second fill, one pixel smaller on each side, leaves the first visible as a thin
            // border.
            p.fillRect(c, pal.color(QPalette::Mid));
            p.fillRect(c.adjusted(1, 1, -1, -1), pal.color(QPalette::Base));
        }
        p.setPen(pal.color(reste ? QPalette::HighlightedText : QPalette::WindowText));
        p.drawText(c, Qt::AlignCenter, QString::number(variante_.Reste(b)));
    }
}

// The heap under the pointer is explained.
void TEnseignement::mouseMoveEvent(QMouseEvent* event) {
    platform::guard([this, event] {
        if (!AvecValeurs())
            return;
        const Disposition d = Disposer();
        const int y = int(event->position().y());
        // The line's own left edge is passed as x, so only the pointer's height counts. An empty
        // heap is not explained and leaves the previous explanation in place.
        for (int i = 1; i <= NbLignesGrille(); ++i)
            if (d.ligne(d.yLigne(i)).contains(d.ligne(d.yLigne(i)).left(), y)) {
                const TTasLecon& tas = variante_.Tas[std::size_t(i - 1)];
                if (tas.Taille > 0)
                    Pointer({tas.Ligne, tas.Debut});
                // Nothing may read tas after Pointer, since a new lesson replaces the list it
                // refers to.
                return;
            }
    });
}

// A heap's line given the focus, from the keyboard or assistive technology, is explained.
bool TEnseignement::eventFilter(QObject* objet, QEvent* event) {
    if (event->type() == QEvent::FocusIn && AvecValeurs())
        platform::guard([this, objet] {
            // The children include one for the nim-sum, which has no heap, so both sizes bound the
            // loop.
            for (std::size_t i = 0; i < lignesAccessibles_.size() && i < variante_.Tas.size(); ++i)
                if (lignesAccessibles_[i] == objet && variante_.Tas[i].Taille > 0)
                    Pointer({variante_.Tas[i].Ligne, variante_.Tas[i].Debut});
        });
    // The event is passed on, not consumed, so the line still takes the focus.
    return QWidget::eventFilter(objet, event);
}
