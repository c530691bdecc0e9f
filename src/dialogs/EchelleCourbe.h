// The vertical scale of a chart: round bounds a little beyond the values, so that small
// changes stay visible, and round steps between them for the marks. Plain arithmetic.
#pragma once

#include <vector>

struct TEchelle {
    double Min = 0;
    double Max = 1;
    double Pas = 1; // between two marks; Min and Max are multiples of it
};

// The scale of the values: their range widened by a tenth on each side and to at least
// etendueMin, kept within [plancher, plafond], then rounded out to steps of 1, 2 or 5 times
// a power of ten, about four of them. With no values, [plancher, plafond] when both are
// finite, else etendueMin around 0.
TEchelle EchelleDe(const std::vector<double>& valeurs, double etendueMin, double plancher,
                   double plafond);
