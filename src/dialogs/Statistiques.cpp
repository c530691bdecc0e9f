#include "dialogs/Statistiques.h"

#include "platform/app/Application.h"
#include "platform/app/Dialogs.h"
#include "platform/io/FormText.h"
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

namespace {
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
    {{"Classement", "Classement : %1 (écart %2)"}, &TTextesStatistiques::Classement},
    {{"Enigmes", "Énigmes réussies : %1 sur %2"}, &TTextesStatistiques::Enigmes},
    {{"SerieEnigmes", "Meilleure série d'énigmes : %1"}, &TTextesStatistiques::SerieEnigmes},
    {{"Force", "Force de « PC à ta mesure » : %1 %"}, &TTextesStatistiques::Force},
    {{"CourbeClassement", "Classement des énigmes"}, &TTextesStatistiques::CourbeClassement},
    {{"CourbeJeu", "Coups gagnants gardés, partie après partie (%)"},
     &TTextesStatistiques::CourbeJeu},
    {{"Aucune", "aucune donnée"}, &TTextesStatistiques::Aucune},
    {{"Effacer", "&Effacer les statistiques", "&Effacer les statistiques"},
     &TTextesStatistiques::Effacer},
    {{"Question",
      "Effacer toutes les statistiques, le classement et la force de « PC à ta mesure » ?"},
     &TTextesStatistiques::Question},
    {{"Fermer", "&Fermer", "&Fermer"}, &TTextesStatistiques::Fermer},
};
} // namespace

TTextesStatistiques::TTextesStatistiques() {
    platform::showDesignTexts(*this, LignesTextes);
}

void TTextesStatistiques::Lire(const platform::IniFile& langue) {
    platform::readTexts(*this, LignesTextes, langue, QStringLiteral("Statistiques"));
}

TCourbe::TCourbe(QWidget* parent, const QString& nom) : QWidget(parent), nom_(nom) {
    setMinimumSize(320, 110);
    setAccessibleName(nom);
    setFocusPolicy(Qt::TabFocus);
}

void TCourbe::Afficher(const std::vector<double>& valeurs, double min, double max, int decimales,
                       const QString& aucune) {
    valeurs_ = valeurs;
    min_ = min;
    max_ = std::max(max, min + 1e-9);
    QStringList chiffres;
    for (double v : valeurs)
        chiffres << QString::number(v, 'f', decimales);
    // The figures themselves, for a screen reader: the chart says nothing else.
    setAccessibleDescription(chiffres.isEmpty() ? aucune : chiffres.join(QStringLiteral(", ")));
    update();
}

void TCourbe::paintEvent(QPaintEvent*) {
    platform::guard([this] {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The title's line, then half a line for the top figure, centred on the frame's top.
        const int ligne = fontMetrics().height();
        const QRectF cadre = QRectF(rect()).adjusted(36, 2 + ligne + ligne / 2 + 2, -8, -8);
        p.fillRect(rect(), palette().base());
        p.setPen(palette().text().color());
        p.drawText(QRectF(rect()).adjusted(4, 2, -4, 0), Qt::AlignTop | Qt::AlignLeft, nom_);
        p.drawLine(cadre.bottomLeft(), cadre.bottomRight());
        p.drawLine(cadre.bottomLeft(), cadre.topLeft());
        p.drawText(QRectF(0, cadre.top() - ligne / 2.0, 34, ligne),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(max_, 'f', 0));
        p.drawText(QRectF(0, cadre.bottom() - ligne / 2.0, 34, ligne),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(min_, 'f', 0));
        if (valeurs_.empty())
            return;
        QPainterPath trait;
        const int n = int(valeurs_.size());
        for (int i = 0; i < n; ++i) {
            const double x =
                cadre.left() + (n == 1 ? cadre.width() / 2 : cadre.width() * i / (n - 1));
            const double v = std::clamp(valeurs_[std::size_t(i)], min_, max_);
            const double y = cadre.bottom() - cadre.height() * (v - min_) / (max_ - min_);
            if (i == 0)
                trait.moveTo(x, y);
            else
                trait.lineTo(x, y);
            if (n <= 60)
                p.drawEllipse(QPointF(x, y), 2, 2);
        }
        p.setPen(QPen(palette().highlight().color(), 2));
        p.drawPath(trait);
    });
}

TStatistiquesWindow::TStatistiquesWindow(QWidget* parent, const TTextesStatistiques& textes,
                                         std::function<QString(TTypeJoueur)> nomGenre)
    : QDialog(parent), textes_(textes), nomGenre_(std::move(nomGenre)) {
    setObjectName(QStringLiteral("Statistiques"));
    setWindowTitle(textes_.Caption);
    auto* colonne = new QVBoxLayout(this);
    Tableau = new QTableWidget(this);
    Tableau->setObjectName(QStringLiteral("Tableau"));
    Tableau->setColumnCount(9);
    Tableau->setHorizontalHeaderLabels({textes_.Adversaire, textes_.Regle, textes_.Parties,
                                        textes_.Gagnees, textes_.Perdues, textes_.Abandonnees,
                                        textes_.Assistees, textes_.Serie, textes_.MeilleureSerie});
    Tableau->verticalHeader()->hide();
    Tableau->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tableau->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Tableau->setMinimumHeight(120);
    colonne->addWidget(Tableau);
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
    auto* courbes = new QHBoxLayout;
    C_Classement = new TCourbe(this, textes_.CourbeClassement);
    C_Classement->setObjectName(QStringLiteral("C_Classement"));
    C_Jeu = new TCourbe(this, textes_.CourbeJeu);
    C_Jeu->setObjectName(QStringLiteral("C_Jeu"));
    courbes->addWidget(C_Classement);
    courbes->addWidget(C_Jeu);
    colonne->addLayout(courbes);
    auto* boutons = new QHBoxLayout;
    B_Effacer = new QPushButton(textes_.Effacer, this);
    B_Effacer->setObjectName(QStringLiteral("B_Effacer"));
    B_Fermer = new QPushButton(textes_.Fermer, this);
    B_Fermer->setObjectName(QStringLiteral("B_Fermer"));
    B_Fermer->setDefault(true);
    boutons->addWidget(B_Effacer);
    boutons->addStretch();
    boutons->addWidget(B_Fermer);
    colonne->addLayout(boutons);
    connect(B_Effacer, &QPushButton::clicked, this,
            [this] { platform::guard([this] { B_EffacerClick(); }); });
    connect(B_Fermer, &QPushButton::clicked, this,
            [this] { platform::guard([this] { accept(); }); });
    resize(720, 420);
}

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
            if (c >= 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Tableau->setItem(r, c, item);
        }
    }
    L_Classement->setText(textes_.Classement.arg(QString::number(stats.Classement.Cote, 'f', 0),
                                                 QString::number(stats.Classement.Ecart, 'f', 0)));
    L_Enigmes->setText(textes_.Enigmes.arg(stats.EnigmesReussies).arg(stats.EnigmesTentees));
    L_Serie->setText(textes_.SerieEnigmes.arg(stats.MeilleureSerie));
    L_Force->setText(textes_.Force.arg(qRound(stats.ForceAdaptatif * 100)));

    std::vector<double> cotes;
    for (const TPointCourbe& p : stats.CourbeClassement)
        cotes.push_back(p.Valeur);
    const auto [bas, haut] = std::minmax_element(cotes.begin(), cotes.end());
    const double min = cotes.empty() ? 1000 : std::min(1000.0, std::floor(*bas / 100) * 100);
    const double max = cotes.empty() ? 2000 : std::max(2000.0, std::ceil(*haut / 100) * 100);
    C_Classement->Afficher(cotes, min, max, 0, textes_.Aucune);
    std::vector<double> parts;
    for (const TPointCourbe& p : stats.CourbeJeu)
        parts.push_back(p.Valeur * 100);
    C_Jeu->Afficher(parts, 0, 100, 0, textes_.Aucune);
}

void TStatistiquesWindow::B_EffacerClick() {
    if (!SurEffacer || !platform::askQuestion(textes_.Caption, textes_.Question))
        return;
    Afficher(SurEffacer());
}
