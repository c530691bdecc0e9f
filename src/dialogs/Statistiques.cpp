/*
 * Builds a window of statistics and fills it from one TStatistiques at a time. The constructor
 * lays out the widgets with their fixed texts but shows no figures; Afficher puts those in, and
 * must be called once before the window has anything to say. Afficher writes the table and the
 * labels, then hands the series of points to AfficherCourbes, which turns them into chart values
 * and scales. Erasing goes round the same path: B_EffacerClick asks, calls SurEffacer and passes
 * the figures it returns to Afficher. The texts come from a single table of rows, used for the
 * built-in words and for those of a language file.
 */
#include "dialogs/Statistiques.h"

#include "platform/app/Application.h"
#include "platform/app/Dialogs.h"
#include "platform/io/FormText.h"
#include "platform/io/Format.h"
#include "platform/io/IniFile.h"

#include <QAccessible>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Each row ties a key of the language file and its built-in text to the member that receives it. A
// member added to TTextesStatistiques needs a row here, or it stays empty. The %1, %2 and %3 are
// filled in by Afficher, so a translation may move them but must keep their numbers.
const platform::TextRow<TTextesStatistiques> LignesTextes[] = {
    {{"Caption", "Statistiques"}, &TTextesStatistiques::Caption},
    {{"Adversaire", "Adversaire"}, &TTextesStatistiques::Adversaire},
    {{"Regle", "Règle"}, &TTextesStatistiques::Regle},
    {{"Normale", "normale"}, &TTextesStatistiques::Normale},
    {{"Misere", "misère"}, &TTextesStatistiques::Misere},
    {{"Parties", "Parties"}, &TTextesStatistiques::Parties},
    {{"Gagnees", "Gagnées"}, &TTextesStatistiques::Gagnees},
    {{"Perdues", "Perdues"}, &TTextesStatistiques::Perdues},
    {{"Abandonnees", "Abandonnées"}, &TTextesStatistiques::Abandonnees},
    {{"Assistees", "Aidées"}, &TTextesStatistiques::Assistees},
    {{"Serie", "Série"}, &TTextesStatistiques::Serie},
    {{"MeilleureSerie", "Record"}, &TTextesStatistiques::MeilleureSerie},
    {{"Classement", "Classement : %1 (%3), incertitude ± %2"}, &TTextesStatistiques::Classement},
    {{"Enigmes", "Énigmes réussies : %1 sur %2"}, &TTextesStatistiques::Enigmes},
    {{"SerieEnigmes", "Meilleure série d'énigmes : %1"}, &TTextesStatistiques::SerieEnigmes},
    {{"Force", "Force de « PC à ta mesure » : %1 %"}, &TTextesStatistiques::Force},
    {{"CourbeClassement", "Classement des énigmes"}, &TTextesStatistiques::CourbeClassement},
    {{"CourbeJeu", "Coups gagnants gardés, partie après partie (%)"},
     &TTextesStatistiques::CourbeJeu},
    {{"CourbeForce", "Force de « PC à ta mesure » (%)"}, &TTextesStatistiques::CourbeForce},
    {{"AxeEnigmes", "énigmes classées"}, &TTextesStatistiques::AxeEnigmes},
    {{"AxeParties", "parties"}, &TTextesStatistiques::AxeParties},
    {{"NoteAssistees",
      "Une partie est aidée quand un coup a été annulé, l'indice demandé ou la vue "
      "d'apprentissage ouverte : elle ne compte ni dans les séries ni pour « PC à ta mesure »."},
     &TTextesStatistiques::NoteAssistees},
    {{"Aucune", "aucune donnée"}, &TTextesStatistiques::Aucune},
    {{"Effacer", "&Effacer les statistiques", "&Effacer les statistiques"},
     &TTextesStatistiques::Effacer},
    {{"Question",
      "Effacer toutes les statistiques, le classement et la force de « PC à ta mesure » ?"},
     &TTextesStatistiques::Question},
    {{"Fermer", "&Fermer", "&Fermer"}, &TTextesStatistiques::Fermer},
};
} // namespace

// The built-in texts go in first, so the object can be used even when Lire is not called.
TTextesStatistiques::TTextesStatistiques() {
    platform::showDesignTexts(*this, LignesTextes);
}

void TTextesStatistiques::Lire(const platform::IniFile& langue) {
    platform::readTexts(*this, LignesTextes, langue, QStringLiteral("Statistiques"));
}

// The texts are copied into textes_, so a language read later into the caller's object does not
// reach a window already built. nomGenre is called for each row of the table and must not be
// empty: calling an empty std::function throws.
TStatistiquesWindow::TStatistiquesWindow(QWidget* parent, const TTextesStatistiques& textes,
                                         std::function<QString(TTypeJoueur)> nomGenre)
    : QDialog(parent), textes_(textes), nomGenre_(std::move(nomGenre)) {
    setObjectName(QStringLiteral("Statistiques"));
    setWindowTitle(textes_.Caption);
    auto* colonne = new QVBoxLayout(this);
    // The order of these four calls is the order of the parts from top to bottom, as each one
    // appends to colonne.
    CreerTableau(colonne);
    CreerChiffres(colonne);
    CreerCourbes(colonne);
    CreerBoutons(colonne);
    resize(900, 480);
}

void TStatistiquesWindow::CreerTableau(QVBoxLayout* colonne) {
    Tableau = new QTableWidget(this);
    Tableau->setObjectName(QStringLiteral("Tableau"));
    // Nine columns, in an order that cellules repeats in Afficher. To add or move a column, change
    // this count, the headers, cellules and the bound of its loop together.
    Tableau->setColumnCount(9);
    Tableau->setHorizontalHeaderLabels({textes_.Adversaire, textes_.Regle, textes_.Parties,
                                        textes_.Gagnees, textes_.Perdues, textes_.Abandonnees,
                                        textes_.Assistees, textes_.Serie, textes_.MeilleureSerie});
    Tableau->verticalHeader()->hide();
    Tableau->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tableau->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Tableau->setMinimumHeight(120);
    colonne->addWidget(Tableau);
    L_Assistees = new QLabel(textes_.NoteAssistees, this);
    L_Assistees->setObjectName(QStringLiteral("L_Assistees"));
    // The text can come from a language file: as plain text, a < or an & in it is shown as written
    // instead of being taken for markup.
    L_Assistees->setTextFormat(Qt::PlainText);
    L_Assistees->setWordWrap(true);
    colonne->addWidget(L_Assistees);
}

void TStatistiquesWindow::CreerChiffres(QVBoxLayout* colonne) {
    auto* grille = new QGridLayout;
    L_Classement = new QLabel(this);
    L_Enigmes = new QLabel(this);
    L_Serie = new QLabel(this);
    L_Force = new QLabel(this);
    for (QLabel* l : {L_Classement, L_Enigmes, L_Serie, L_Force})
        l->setTextFormat(Qt::PlainText);
    grille->addWidget(L_Classement, 0, 0);
    grille->addWidget(L_Enigmes, 0, 1);
    grille->addWidget(L_Serie, 1, 0);
    grille->addWidget(L_Force, 1, 1);
    colonne->addLayout(grille);
}

void TStatistiquesWindow::CreerCourbes(QVBoxLayout* colonne) {
    auto* courbes = new QHBoxLayout;
    // The charts get only their titles here; their values, scales and axis names come with each
    // call of AfficherCourbes.
    C_Classement = new TCourbe(this, textes_.CourbeClassement);
    C_Classement->setObjectName(QStringLiteral("C_Classement"));
    C_Jeu = new TCourbe(this, textes_.CourbeJeu);
    C_Jeu->setObjectName(QStringLiteral("C_Jeu"));
    C_Force = new TCourbe(this, textes_.CourbeForce);
    C_Force->setObjectName(QStringLiteral("C_Force"));
    courbes->addWidget(C_Classement);
    courbes->addWidget(C_Jeu);
    courbes->addWidget(C_Force);
    colonne->addLayout(courbes);
}

void TStatistiquesWindow::CreerBoutons(QVBoxLayout* colonne) {
    auto* boutons = new QHBoxLayout;
    B_Effacer = new QPushButton(textes_.Effacer, this);
    B_Effacer->setObjectName(QStringLiteral("B_Effacer"));
    B_Fermer = new QPushButton(textes_.Fermer, this);
    B_Fermer->setObjectName(QStringLiteral("B_Fermer"));
    // Enter closes the window rather than erasing, unless another button has the focus.
    B_Fermer->setDefault(true);
    boutons->addWidget(B_Effacer);
    boutons->addStretch();
    boutons->addWidget(B_Fermer);
    colonne->addLayout(boutons);
    connect(B_Effacer, &QPushButton::clicked, this,
            [this] { platform::guard([this] { B_EffacerClick(); }); });
    connect(B_Fermer, &QPushButton::clicked, this,
            [this] { platform::guard([this] { accept(); }); });
}

// Can be called again on an open window, as happens after erasing: setRowCount drops the surplus
// rows and what remains is overwritten.
void TStatistiquesWindow::Afficher(const TStatistiques& stats) {
    Tableau->setRowCount(int(stats.Lignes.size()));
    for (int r = 0; r < int(stats.Lignes.size()); ++r) {
        const TLigneStats& l = stats.Lignes[std::size_t(r)];
        const QString cellules[] = {
            nomGenre_(l.Adversaire),          l.Misere ? textes_.Misere : textes_.Normale,
            QString::number(l.Parties),       QString::number(l.Gagnees),
            QString::number(l.Perdues),       QString::number(l.Abandonnees),
            QString::number(l.Assistees),     QString::number(l.SerieCourante),
            QString::number(l.MeilleureSerie)};
        for (int c = 0; c < 9; ++c) {
            auto* item = new QTableWidgetItem(cellules[c]);
            // The first two columns are words and keep the default alignment; the counts go to the
            // right so that their digits line up.
            if (c >= 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one it held in that cell.
            Tableau->setItem(r, c, item);
        }
    }
    // The last change: from the rating before the last rated answer (the start's for the
    // first).
    const std::vector<TPointCourbe>& courbe = stats.CourbeClassement;
    // The last point is the current rating, so the one before it is at size - 2. With fewer than
    // two points that index would not exist, hence the test.
    const double avant = courbe.size() >= 2 ? courbe[courbe.size() - 2].Valeur : TClassement().Cote;
    // Both ratings are rounded before the subtraction, so the change is one between whole numbers:
    // from 1500.4 to 1512.6 gives 1513 - 1500 = 13, where rounding the difference of 12.2 would
    // give 12. With no rated answer the change is 0.
    const int ecart =
        courbe.empty() ? 0 : int(std::lround(courbe.back().Valeur) - std::lround(avant));
    // The arguments go by number, not by place in the sentence: rating, uncertainty, change. The
    // built-in text shows %3 before %2.
    L_Classement->setText(textes_.Classement.arg(QString::number(stats.Classement.Cote, 'f', 0),
                                                 QString::number(stats.Classement.Ecart, 'f', 0),
                                                 platform::formatChange(ecart)));
    L_Enigmes->setText(textes_.Enigmes.arg(stats.EnigmesReussies).arg(stats.EnigmesTentees));
    L_Serie->setText(textes_.SerieEnigmes.arg(stats.MeilleureSerie));
    // The strength is a fraction, shown as a whole percentage: 0.634 gives 63.
    L_Force->setText(textes_.Force.arg(qRound(stats.ForceAdaptatif * 100)));
    AfficherCourbes(stats);
}

void TStatistiquesWindow::AfficherCourbes(const TStatistiques& stats) {
    // Keeps the values of the points, in their order, times facteur: 1 leaves ratings as they are,
    // 100 turns fractions into percentages.
    const auto valeurs = [](const std::vector<TPointCourbe>& points, double facteur) {
        std::vector<double> v;
        v.reserve(points.size());
        for (const TPointCourbe& p : points)
            v.push_back(p.Valeur * facteur);
        return v;
    };
    const double infini = std::numeric_limits<double>::infinity();
    const std::vector<double> cotes = valeurs(stats.CourbeClassement, 1);
    // A rating has no floor or ceiling, so only the least range of 40 applies: ratings from 1500
    // to 1510 span 10, or 12 once widened, and are still given 40, so that a small change does not
    // look like a leap. With no values, the infinite bounds lead to a scale around 0.
    C_Classement->Afficher(cotes, EchelleDe(cotes, 40, -infini, infini), 0, textes_.AxeEnigmes,
                           textes_.Aucune);
    const std::vector<double> parts = valeurs(stats.CourbeJeu, 100);
    // Percentages stay within 0 and 100, which is also the scale when there are no games. The
    // values were multiplied by 100 above, so the bounds and the least range of 10 are in percent
    // too.
    C_Jeu->Afficher(parts, EchelleDe(parts, 10, 0, 100), 0, textes_.AxeParties, textes_.Aucune);
    const std::vector<double> forces = valeurs(stats.CourbeForce, 100);
    C_Force->Afficher(forces, EchelleDe(forces, 10, 0, 100), 0, textes_.AxeParties, textes_.Aucune);
}

// SurEffacer is tested before the question, so the player is not asked to confirm something that
// nothing would carry out.
void TStatistiquesWindow::B_EffacerClick() {
    if (!SurEffacer || !platform::askQuestion(textes_.Caption, textes_.Question))
        return;
    // The window shows what SurEffacer returns, not zeros of its own. If it throws, Afficher is
    // not reached and the old figures stay.
    Afficher(SurEffacer());
}
