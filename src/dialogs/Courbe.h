// A line chart of values in order, drawn with QPainter: a scale that fits the values, its
// marks and figures on the left, the count of values along the bottom with the axis's
// name, and the latest value marked with its figure. Its accessible description lists the
// values.
#pragma once

#include "dialogs/EchelleCourbe.h"

#include <QString>
#include <QWidget>
#include <vector>

class TCourbe : public QWidget {
public:
    TCourbe(QWidget* parent, const QString& nom);
    // The values on this scale, their figures with this many decimals; axe names what one
    // step along the bottom is (answers, games); aucune is said when there is no value.
    void Afficher(const std::vector<double>& valeurs, const TEchelle& echelle, int decimales,
                  const QString& axe, const QString& aucune);
    const std::vector<double>& Valeurs() const { return valeurs_; }
    const TEchelle& Echelle() const { return echelle_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The frame the values are drawn in, inside the marks' figures and the bottom's.
    QRectF Cadre() const;
    QPointF Point(const QRectF& cadre, int i) const;
    void DessinerAxes(QPainter& p, const QRectF& cadre) const;
    void DessinerValeurs(QPainter& p, const QRectF& cadre) const;

    QString nom_;
    QString axe_;
    std::vector<double> valeurs_;
    TEchelle echelle_;
    int decimales_ = 0;
};
