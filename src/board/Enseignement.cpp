/*
 * Draws the window that teaches how to win: row counts in binary, the ones in each column, the
 * nim-sum, sentences on the position and the list of moves. Afficher, ChargerTextes and
 * AfficherRevue store what they receive and call Rafraichir, which works out the lesson and its
 * texts, fills the list, lays everything out and fixes the window's size. Painting only reads
 * these results and computes the same layout again, so a change of position, text or font has to
 * pass through Rafraichir. Lessons on variants branch off at the same steps.
 */
#include "board/Enseignement.h"

#include "board/EnseignementDisposition.h"
#include "board/ListeCoups.h"
#include "platform/app/Application.h"
#include "platform/io/FormText.h"
#include "platform/io/Format.h"
#include "platform/io/IniFile.h"
#include "platform/widgets/KeyPreview.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <iterator>
#include <utility>

namespace {
// The bits of a count, highest first, one digit per column.
QString Binaire(int compte, int colonnes) {
    // Zeros on the left are kept, so that rows of different counts line up: 5 in four columns
    // gives 0101.
    QString bits;
    for (int b = colonnes - 1; b >= 0; --b)
        bits += BitLecon(compte, b) ? QLatin1Char('1') : QLatin1Char('0');
    return bits;
}

constexpr int Marge = MargeEnseignement;
// Narrow enough that the view fits beside the main window on a screen 1024 pixels wide.
constexpr int LargeurPhraseMin = 230;
// The variants' reasons are longer: a little wider.
constexpr int LargeurVarianteMin = 300;
// The list of moves scrolls past this height, or past the screen's.
constexpr int HauteurListeMax = 300;
} // namespace

namespace {
// Each key names the field it sets; the view's caption names its item in the main window.
constexpr const char* Titre = "Apprendre à gagner";
// Ties a key of the language file and its default to the field that receives the text; a new text
// needs a row here as well as its field. The order of the %d matters, since the callers pass the
// row first and then the number of pawns.
const platform::TextRow<TTextesEnseignement> Textes[] = {
    {{"Caption", Titre}, &TTextesEnseignement::Caption},
    {{"Menu", Titre}, &TTextesEnseignement::Menu},
    {{"Ligne", "Ligne %d"}, &TTextesEnseignement::Ligne},
    {{"Parite", "Nombre de 1"}, &TTextesEnseignement::Parite},
    {{"SommeNim", "Somme de Nim"}, &TTextesEnseignement::SommeNim},
    {{"FinPartie", "La partie est terminée."}, &TTextesEnseignement::FinPartie},
    {{"CoupGagnant", "Coup gagnant : sur la ligne %d, prendre %d."},
     &TTextesEnseignement::CoupGagnant},
    {{"AucunCoupGagnant", "Aucun coup gagnant : contre un joueur parfait, tout coup perd."},
     &TTextesEnseignement::AucunCoupGagnant},
    {{"SelectionGagnante",
      "Ligne %d, prendre %d : coup gagnant, l'adversaire reste sans coup gagnant."},
     &TTextesEnseignement::SelectionGagnante},
    {{"SelectionPerdante",
      "Ligne %d, prendre %d : ce n'est pas un coup gagnant, l'adversaire pourra gagner."},
     &TTextesEnseignement::SelectionPerdante},
    {{"ExceptionMisere", "Qui prend le dernier pion perd : ce coup ne laisse que des lignes "
                         "d'un pion au plus, il faut donc en laisser un nombre impair."},
     &TTextesEnseignement::ExceptionMisere},
    {{"DernierPion", "Qui prend le dernier pion perd : il n'en reste qu'un, le joueur doit le "
                     "prendre."},
     &TTextesEnseignement::DernierPion},
    {{"UnsImpairs", "Qui prend le dernier pion perd : il ne reste que des lignes d'un pion, en "
                    "nombre impair ; chaque coup en laisse un nombre pair à l'adversaire, et le "
                    "dernier pion revient au joueur."},
     &TTextesEnseignement::UnsImpairs},
    {{"But", "Le gagnant laisse à l'adversaire un nombre pair de 1 dans chaque colonne (les "
             "nombres impairs sont surlignés), c'est-à-dire une somme de Nim de 0."},
     &TTextesEnseignement::But},
    {{"AccLigne", "Ligne %d, %d pions, en binaire :"}, &TTextesEnseignement::AccLigne},
    {{"AccSommeNim", "Somme de Nim %d, en binaire :"}, &TTextesEnseignement::AccSommeNim},
};
// Optional: its default is the French singular, or the plural of a language that gives one.
const platform::FormText UnPion = {"AccLigneUnPion", "Ligne %d, %d pion, en binaire :"};
} // namespace

// Every text starts with its default, so the view has words to show before a language is loaded.
TTextesEnseignement::TTextesEnseignement() {
    platform::showDesignTexts(*this, Textes);
    AccLigneUnPion = UnPion.designText();
}

TTextesEnseignement LireTextesEnseignement(const platform::IniFile& langue) {
    TTextesEnseignement t;
    const QString section = QStringLiteral("Enseignement");
    // Kept from before the file is read, to tell below whether the file replaced the plural
    // sentence.
    const QString ligne = t.AccLigne;
    platform::readTexts(t, Textes, langue, section);
    // The file's own singular comes first. Without one, the default depends on the plural: if it
    // is still the French text, the French singular is used; if the file gave another, that plural
    // serves for one pawn too, so that a translated view does not fall back into French.
    t.AccLigneUnPion = langue.readString(section, QLatin1String(UnPion.key),
                                         t.AccLigne == ligne ? UnPion.designText() : t.AccLigne);
    t.Revue = LireTextesRevue(langue);
    t.Variante = LireTextesLeconVariante(langue);
    return t;
}

// Reads this one text without loading all the others. The row is found by the field it sets, and
// the table does hold one for Menu, so the result needs no test against the end.
QString LireMenuEnseignement(const platform::IniFile& langue) {
    const auto menu = std::find_if(std::begin(Textes), std::end(Textes), [](const auto& ligne) {
        return ligne.field == &TTextesEnseignement::Menu;
    });
    return menu->text.read(langue, QStringLiteral("Enseignement"));
}

TEnseignement::TEnseignement(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Enseignement"));
    // With CustomizeWindowHint the window gets only the decorations listed: a title, a system menu
    // and a close button. No maximise button is asked for, in keeping with the fixed size set by
    // Rafraichir.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The heap under the pointer is explained.
    setMouseTracking(true);
    // Lays out the initial position, so that the size, title and accessible names exist before the
    // first call from outside.
    Rafraichir();
}

// The early return is barred while a variant is on view: the stored position may equal the new
// one, yet the window shows another lesson and has to be composed again.
void TEnseignement::Afficher(const TComptes& comptes, int n, int ligneSel, int nombreSel,
                             bool misere) {
    // The game tells of every change, a selection's and a rule's as well: the same position
    // is not laid out again.
    if (!Variante() && comptes == comptes_ && n == n_ && ligneSel == ligneSel_ &&
        nombreSel == nombreSel_ && misere == misere_)
        return;
    // Clears what a variant's lesson left behind. The painting code looks at variante_.Genre
    // without asking Variante(), so an old value there would change the last line of an ordinary
    // grid.
    regle_ = TRegle{};
    regle_.Misere = misere;
    variante_ = TLeconVariante{};
    comptes_ = comptes;
    n_ = n;
    ligneSel_ = ligneSel;
    nombreSel_ = nombreSel;
    misere_ = misere;
    Rafraichir();
}

void TEnseignement::ChargerTextes(const TTextesEnseignement& textes) {
    textes_ = textes;
    Rafraichir();
}

// joues is the number of moves played: from that index on, the moves of the review are marked as
// still to come.
void TEnseignement::AfficherRevue(const TRevue& revue, int joues) {
    if (revue == revue_ && joues == joues_)
        return;
    revue_ = revue;
    joues_ = joues;
    Rafraichir();
}

QString TEnseignement::TexteLigne(int ligne) const {
    if (Variante())
        return TexteLigneVariante(ligne);
    // Any number outside the rows gives the nim-sum's text; DisposerLignesAccessibles relies on
    // this when it passes the number after the last row. Row 2 with 5 pawns in three columns reads
    // "Ligne 2, 5 pions, en binaire : 101".
    if (ligne >= 1 && ligne <= lecon_.NbLignes)
        return platform::formatOrAsWritten(lecon_.Comptes[ligne] == 1 ? textes_.AccLigneUnPion
                                                                      : textes_.AccLigne,
                                           {ligne, lecon_.Comptes[ligne]}) +
               QLatin1Char(' ') + Binaire(lecon_.Comptes[ligne], lecon_.NbColonnes);
    return platform::formatOrAsWritten(textes_.AccSommeNim, {lecon_.SommeNim}) + QLatin1Char(' ') +
           Binaire(lecon_.SommeNim, lecon_.NbColonnes);
}

// Computes all the places from top to bottom, each block starting from the one above. It changes
// nothing, and both Rafraichir and paintEvent call it, so what is drawn matches the window's size
// and the children's places. The sentences and the list's lines must be up to date, as their
// heights are measured here.
TEnseignement::Disposition TEnseignement::Disposer() const {
    const QFontMetrics fm(font());
    Disposition d;
    // At least one column, so that a position with no bits to show still has a grid with a width.
    d.colonnes = std::max(ColonnesGrille(), 1);
    d.cellule = std::max(22, fm.height() + 8);
    // The column of names is as wide as its widest entry, the rows' names and the two fixed labels
    // included, in whatever language is loaded.
    int nom =
        std::max(fm.horizontalAdvance(textes_.Parite), fm.horizontalAdvance(textes_.SommeNim));
    for (int i = 1; i <= NbLignesGrille(); ++i)
        nom = std::max(nom, fm.horizontalAdvance(NomLigne(i)));
    d.largeurNom = nom + 12;
    d.largeurCompte = fm.horizontalAdvance(QStringLiteral("00")) + 16;
    if (AvecValeurs()) {
        d.largeurCompte =
            std::max(d.largeurCompte, fm.horizontalAdvance(textes_.Variante.Pions) + 16);
        d.largeurValeur = std::max(fm.horizontalAdvance(QStringLiteral("00")),
                                   fm.horizontalAdvance(textes_.Variante.Valeur)) +
                          16;
    }
    d.yLignes = d.yEntete + d.cellule;
    d.yParite = d.yLignes + NbLignesGrille() * d.cellule + 6;
    d.ySomme = d.yParite + d.cellule;
    // The sentences are wrapped to this width, so a grid wider than the minimum gives them longer
    // lines.
    const int largeur =
        std::max(d.largeurGrille(), Variante() ? LargeurVarianteMin : LargeurPhraseMin);
    // The height that a text takes once wrapped to the width; the rectangle is made very tall so
    // that it never limits the result. An empty text takes no height.
    const auto hauteur = [&](const QString& texte) {
        return texte.isEmpty()
                   ? 0
                   : fm.boundingRect(QRect(0, 0, largeur, 100000), Qt::TextWordWrap, texte)
                         .height();
    };
    // QRect::bottom() is the last pixel row inside the rectangle, hence the + 1 before each gap: a
    // block at 100 with a height of 40 has its bottom at 139, and with a gap of 8 the next starts
    // at 148.
    d.but = QRect(Marge, d.ySomme + d.cellule + 12, largeur, hauteur(but_));
    d.phrase = QRect(Marge, d.but.bottom() + 1 + 8, largeur, hauteur(phrase_));
    d.phraseMisere = QRect(Marge, d.phrase.bottom() + 1 + 6, largeur, hauteur(phraseMisere_));
    // From here on, bas is the first free pixel row under what has been placed. The optional
    // blocks start from it and move it down, so one that is absent leaves no hole.
    int bas = phraseMisere_.isEmpty() ? d.phrase.bottom() + 1 : d.phraseMisere.bottom() + 1;
    if (!titreRaison_.isEmpty()) {
        d.titreRaison = QRect(Marge, bas + 12, largeur, hauteur(titreRaison_));
        d.raison = QRect(Marge, d.titreRaison.bottom() + 1 + 4, largeur, hauteur(raison_));
        bas = d.raison.bottom() + 1;
    }
    if (liste_ && !revue_.Coups.empty()) {
        d.titreListe = QRect(Marge, bas + 12, largeur, fm.height());
        const int haut = d.titreListe.bottom() + 1 + 4;
        // Past the screen's height the list scrolls, but shows a few lines at least.
        int hauteurListe = HauteurListeMax;
        if (const QScreen* ecran = screen())
            hauteurListe =
                std::min(hauteurListe, ecran->availableGeometry().height() - 60 - haut - Marge);
        hauteurListe = std::max(hauteurListe, 3 * d.cellule);
        // The list is asked for the height of its lines at this width, so it must have received
        // them already. A short list gets just that height; a longer one gets the limit and
        // scrolls.
        const int hauteurLignes = liste_->HauteurPour(largeur);
        d.liste = QRect(Marge, haut, largeur, std::min(hauteurLignes, hauteurListe));
        d.listeDefile = hauteurLignes > hauteurListe;
        bas = d.liste.bottom() + 1;
    }
    // The margin is added on both sides, but only once in height, because bas already counts from
    // the top of the window.
    d.taille = QSize(largeur + 2 * Marge, bas + Marge);
    return d;
}

// The sentence of the lesson; at the end of a game, where the game was decided, when the
// review can tell.
QString TEnseignement::TexteFin() const {
    // An empty text means that the review cannot name a deciding move, and the plain sentence is
    // used.
    const QString decision = TexteDecision(textes_.Revue, revue_);
    return decision.isEmpty() ? textes_.FinPartie : decision;
}

QString TEnseignement::ComposerPhrase() const {
    switch (lecon_.Phrase) {
    case TPhraseLecon::FinPartie:
        return TexteFin();
    case TPhraseLecon::CoupGagnant:
        return platform::formatOrAsWritten(textes_.CoupGagnant, {lecon_.Ligne, lecon_.Nombre});
    case TPhraseLecon::AucunCoupGagnant:
        return textes_.AucunCoupGagnant;
    case TPhraseLecon::SelectionGagnante:
        return platform::formatOrAsWritten(textes_.SelectionGagnante,
                                           {lecon_.Ligne, lecon_.Nombre});
    case TPhraseLecon::SelectionPerdante:
        return platform::formatOrAsWritten(textes_.SelectionPerdante,
                                           {lecon_.Ligne, lecon_.Nombre});
    }
    // Reached only for a value outside the cases above; the sentence is then empty and takes no
    // height.
    return QString();
}

// The order matters. The lesson comes first, since the sentences are composed from it; then the
// sentences and the list, since the layout measures them; then the children and the window, which
// take their places from the layout.
void TEnseignement::Rafraichir() {
    if (Variante()) {
        CalculerVariante();
    } else {
        lecon_ = CalculerLecon(comptes_, n_, ligneSel_, nombreSel_, misere_);
        phrase_ = ComposerPhrase();
        // One sentence at most, and the exception wins over the two endings. If none applies the
        // text is empty, and both the layout and the painting leave it out.
        phraseMisere_ = lecon_.ExceptionMisere                         ? textes_.ExceptionMisere
                        : lecon_.Fin == TLecon::FinMisere::DernierPion ? textes_.DernierPion
                        : lecon_.Fin == TLecon::FinMisere::UnsImpairs  ? textes_.UnsImpairs
                                                                       : QString();
        but_ = textes_.But;
        // Only variants give a reason. Without this, the one from the last variant would stay
        // under an ordinary lesson.
        titreRaison_.clear();
        raison_.clear();
    }
    AfficherLignes();

    setWindowTitle(textes_.Caption);
    setAccessibleName(textes_.Caption);
    setAccessibleDescription(phraseMisere_.isEmpty() ? phrase_
                                                     : phrase_ + QLatin1Char(' ') + phraseMisere_);

    // Computed once and shared by the rows' children, the list and the window, so that they agree.
    const Disposition d = Disposer();
    DisposerLignesAccessibles(d);
    if (liste_) {
        liste_->setVerticalScrollBarPolicy(d.listeDefile ? Qt::ScrollBarAsNeeded
                                                         : Qt::ScrollBarAlwaysOff);
        liste_->setGeometry(d.liste);
        // The place is empty when the review has no moves. The list is then hidden, not destroyed,
        // and serves again for the next game.
        liste_->setVisible(!d.liste.isEmpty());
    }
    // Every change of size is a request to the window system: only when it changes.
    if (minimumSize() != d.taille || maximumSize() != d.taille)
        setFixedSize(d.taille);
    // Needed even when the size stays the same, since a new position often fills the same space.
    update();
}

// One invisible child per row and one for the nim-sum, over their places, each named with
// its text for assistive technology.
void TEnseignement::DisposerLignesAccessibles(const Disposition& d) {
    // Four rows need five children, the last for the nim-sum. Only the difference is created or
    // deleted, so the remaining widgets keep their identity for assistive technology between two
    // positions.
    const int nb = NbLignesGrille() + 1;
    while (int(lignesAccessibles_.size()) > nb) {
        delete lignesAccessibles_.back();
        lignesAccessibles_.pop_back();
    }
    while (int(lignesAccessibles_.size()) < nb) {
        auto* ligne = new QWidget(this);
        ligne->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A child added to a window already on screen stays hidden until it is shown, and hidden
        // widgets are not offered to a screen reader. As plain widgets they draw nothing over the
        // grid.
        ligne->show();
        lignesAccessibles_.push_back(ligne);
    }
    for (int i = 1; i <= nb; ++i) {
        QWidget* ligne = lignesAccessibles_[i - 1];
        // Rows count from 1 and the vector from 0; the last number stands for the nim-sum, which
        // has its own place under the parity line.
        const bool somme = i == nb;
        ligne->setObjectName(NomObjetLigne(i, somme));
        ligne->setGeometry(d.ligne(somme ? d.ySomme : d.yLigne(i)));
        ligne->setAccessibleName(TexteLigne(i));
        // A heap's line takes the focus, which explains it.
        const bool tas = AvecValeurs() && !somme;
        // Set on every pass, as the same child may stand for a heap in one lesson and for an
        // ordinary row or the sum in the next. Installing the same filter again does not make it
        // run twice.
        ligne->setFocusPolicy(tas ? Qt::StrongFocus : Qt::NoFocus);
        if (tas)
            ligne->installEventFilter(this);
    }
    DisposerRaisonAccessible(d);
}

void TEnseignement::AfficherLignes() {
    // The list is created at the first move to show. Once it exists it is always updated, so that
    // an empty review clears the moves of the previous game.
    if (!liste_ && revue_.Coups.empty())
        return;
    if (!liste_) {
        liste_ = new TListeCoups(this);
        // SurRetour is read when a line is activated, not now, so it can be set or changed after
        // the list is created. With none set, the activation has no effect.
        liste_->SurActivation = [this](int index) {
            if (SurRetour)
                SurRetour(index);
        };
    }
    std::vector<TLigneListe> lignes;
    for (const TCoupJuge& coup : revue_.Coups) {
        // A move ahead says so, for those who do not see it drawn apart.
        const bool aVenir = int(lignes.size()) >= joues_;
        QString texte = TexteCoupJuge(textes_.Revue, coup);
        if (aVenir)
            texte += QStringLiteral(" (") + textes_.Revue.AVenir + QLatin1Char(')');
        lignes.push_back({texte, coup.Verdict, coup.Premiere, aVenir});
    }
    liste_->Nommer(textes_.Revue.Titre);
    liste_->Afficher(lignes);
}

void TEnseignement::paintEvent(QPaintEvent*) {
    // Painted from back to front: the background, the tinted bands, the cells over them, then the
    // texts. The layout is computed again here and matches the window because Rafraichir has
    // already run on the same data.
    platform::guard([this] {
        const Disposition d = Disposer();
        const QPalette& pal = palette();
        QPainter p(this);
        p.setFont(font());
        p.fillRect(rect(), pal.color(QPalette::Window));
        DessinerBandes(p, d);

        p.setPen(pal.color(QPalette::WindowText));
        // Each column is headed by its weight: 1, 2, 4, 8 and so on for b = 0, 1, 2, 3.
        for (int b = 0; b < ColonnesGrille(); ++b)
            p.drawText(d.bit(d.yEntete, b), Qt::AlignCenter, QString::number(1 << b));
        if (Variante()) {
            DessinerLignesVariante(p, d);
        } else {
            for (int i = 1; i <= lecon_.NbLignes; ++i) {
                const int y = d.yLigne(i);
                DessinerNom(p, d, y, platform::formatOrAsWritten(textes_.Ligne, {i}),
                            QString::number(lecon_.Comptes[i]));
                DessinerCellules(p, d, y, lecon_.Comptes[i]);
            }
        }
        DessinerParite(p, d);
        // This genre has its own last line in place of the nim-sum, drawn at the same step.
        if (variante_.Genre == TGenreLecon::Moore) {
            DessinerReste(p, d);
        } else {
            // Heap games sum the values: the sum stands in their column.
            const QString somme = QString::number(SommeGrille());
            // The count's place is left blank when there is a column of values, so that the sum is
            // not written twice.
            DessinerNom(p, d, d.ySomme, textes_.SommeNim, AvecValeurs() ? QString() : somme);
            if (AvecValeurs())
                p.drawText(d.valeur(d.ySomme), Qt::AlignRight | Qt::AlignVCenter, somme);
            DessinerCellules(p, d, d.ySomme, SommeGrille());
        }

        // The cells leave their own colours in the pen, so it is set back before the sentences are
        // drawn.
        p.setPen(pal.color(QPalette::WindowText));
        p.drawText(d.but, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, but_);
        p.drawText(d.phrase, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, phrase_);
        if (!phraseMisere_.isEmpty())
            p.drawText(d.phraseMisere, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                       phraseMisere_);
        if (!d.titreRaison.isEmpty()) {
            QFont gras = font();
            gras.setBold(true);
            p.setFont(gras);
            p.drawText(d.titreRaison, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                       titreRaison_);
            // The bold font is for the title alone; the reason and the list's title use the
            // ordinary one.
            p.setFont(font());
            p.drawText(d.raison, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, raison_);
        }
        if (!d.titreListe.isEmpty())
            p.drawText(d.titreListe, Qt::AlignLeft | Qt::AlignVCenter,
                       fontMetrics().elidedText(textes_.Revue.Titre, Qt::ElideRight,
                                                d.titreListe.width()));
    });
}

// Behind the cells: the odd columns in a band, the selected row in another.
void TEnseignement::DessinerBandes(QPainter& p, const Disposition& d) const {
    QColor teinte = palette().color(QPalette::Highlight);
    // Mostly transparent, so the background shows through, and a marked column remains visible
    // where it crosses a selected row: the two tints add up there.
    teinte.setAlpha(56);
    for (int b = 0; b < ColonnesGrille(); ++b)
        if (ColonneMarquee(b)) {
            // The band runs from the top of the first row to the bottom of the nim-sum's line, so
            // the parity cell and the sum's bit stand in it too.
            const QRect haut = d.bit(d.yLignes, b);
            p.fillRect(QRect(haut.left(), haut.top(), d.cellule, d.ySomme + d.cellule - haut.top()),
                       teinte);
        }
    // Row numbers start at 1, so 0 means that nothing is selected.
    if (lecon_.LigneSel > 0)
        p.fillRect(d.ligne(d.yLigne(lecon_.LigneSel)), teinte);
    // Variante() is part of the loop's condition: in an ordinary lesson the loop ends before its
    // first step.
    for (int i = 1; Variante() && i <= NbLignesGrille(); ++i)
        if (LigneSelectionnee(i))
            p.fillRect(d.ligne(d.yLigne(i)), teinte);
}

void TEnseignement::DessinerNom(QPainter& p, const Disposition& d, int y, const QString& nom,
                                const QString& compte) const {
    // The pen is left in this colour, and paintEvent relies on it when it writes the sum in the
    // value column straight after this call.
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(d.nom(y), Qt::AlignLeft | Qt::AlignVCenter, nom);
    p.drawText(d.compte(y), Qt::AlignRight | Qt::AlignVCenter, compte);
}

// One cell per power of two: filled for a 1, outlined for a 0.
void TEnseignement::DessinerCellules(QPainter& p, const Disposition& d, int y, int valeur) const {
    const QPalette& pal = palette();
    // A value of 5 in three columns fills the cells of weight 4 and 1 and outlines that of weight
    // 2. The figure is written as well, so the reading does not rest on colour alone.
    for (int b = 0; b < ColonnesGrille(); ++b) {
        const QRect c = d.bit(y, b).adjusted(3, 3, -3, -3);
        const bool un = BitLecon(valeur, b);
        if (un) {
            p.fillRect(c, pal.color(QPalette::WindowText));
            p.setPen(pal.color(QPalette::Window));
        } else {
            // The outline comes from two fills, the second smaller by one pixel on each side,
            // which leaves a border exactly one pixel wide.
            p.fillRect(c, pal.color(QPalette::Mid));
            p.fillRect(c.adjusted(1, 1, -1, -1), pal.color(QPalette::Base));
            p.setPen(pal.color(QPalette::Mid));
        }
        p.drawText(c, Qt::AlignCenter, un ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

// Under the rows: how many ones each column holds, the odd counts marked.
void TEnseignement::DessinerParite(QPainter& p, const Disposition& d) const {
    // Rows of 3 and 5, or 011 and 101, hold 1, 1 and 2 ones in the columns of weight 4, 2 and 1.
    // The first two are odd and marked, which agrees with a nim-sum of 6, or 110.
    const QPalette& pal = palette();
    p.fillRect(QRect(Marge, d.yParite - 4, d.largeurGrille(), 1), pal.color(QPalette::Mid));
    DessinerNom(p, d, d.yParite, textes_.Parite, QString());
    for (int b = 0; b < ColonnesGrille(); ++b) {
        const QRect c = d.bit(d.yParite, b).adjusted(3, 3, -3, -3);
        // The same test chooses the bands behind the grid, so a highlighted cell always stands in
        // a tinted column.
        const bool impaire = ColonneMarquee(b);
        if (impaire) {
            p.fillRect(c, pal.color(QPalette::Highlight));
        } else {
            p.fillRect(c, pal.color(QPalette::Mid));
            p.fillRect(c.adjusted(1, 1, -1, -1), pal.color(QPalette::Base));
        }
        p.setPen(pal.color(impaire ? QPalette::HighlightedText : QPalette::WindowText));
        p.drawText(c, Qt::AlignCenter, QString::number(UnsColonne(b)));
    }
}

void TEnseignement::closeEvent(QCloseEvent* event) {
    platform::guard([this] {
        if (SurFermeture)
            SurFermeture();
    });
    // Kept outside the guarded call, so the window closes whether or not a callback is set.
    event->accept();
}

void TEnseignement::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Cell sizes, wrapped heights and the window's size all come from the font, so a new one
    // requires the whole layout again, not just a repaint.
    if (event->type() == QEvent::FontChange)
        platform::guard([this] { Rafraichir(); });
}
