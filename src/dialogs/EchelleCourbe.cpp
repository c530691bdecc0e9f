/*
 * Turns values into a chart scale whose ends are multiples of a round step. The raw range gets a
 * margin, is widened to the least extent, moved within the bounds, and only then rounded outwards.
 */
#include "dialogs/EchelleCourbe.h"

#include <algorithm>
#include <cmath>

namespace {

// 1, 2 or 5 times a power of ten, the first at least x (x > 0).
double PasRond(double x) {
    const double puissance = std::pow(10.0, std::floor(std::log10(x)));
    // For 3.75 the power is 1, and 5 is the first multiple large enough. The tolerance keeps a
    // value a rounding error above 2 at 2.
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (m * puissance >= x * (1 - 1e-9))
            return m * puissance;
    return 10 * puissance;
}

} // namespace

TEchelle EchelleDe(const std::vector<double>& valeurs, double etendueMin, double plancher,
                   double plafond) {
    double bas = 0;
    double haut = 0;
    if (valeurs.empty()) {
        if (std::isfinite(plancher) && std::isfinite(plafond)) {
            bas = plancher;
            haut = plafond;
        } else {
            bas = -etendueMin / 2;
            haut = etendueMin / 2;
        }
    } else {
        const auto [mini, maxi] = std::minmax_element(valeurs.begin(), valeurs.end());
        const double marge = (*maxi - *mini) / 10;
        bas = *mini - marge;
        haut = *maxi + marge;
    }
    const double manque = etendueMin - (haut - bas);
    if (manque > 0) {
        bas -= manque / 2;
        haut += manque / 2;
    }
    // Within the bounds, the range kept by shifting it inside when it crosses one.
    if (bas < plancher) {
        // With a floor of 0, -5 to 15 becomes 0 to 20.
        haut = std::min(plafond, haut + (plancher - bas));
        bas = plancher;
    }
    if (haut > plafond) {
        bas = std::max(plancher, bas - (haut - plafond));
        haut = plafond;
    }
    // 85 to 100 gives 15 / 4 = 3.75, so a step of 5. The minimum keeps log10 away from zero.
    const double pas = PasRond(std::max(haut - bas, 1e-9) / 4);
    TEchelle e;
    e.Pas = pas;
    e.Min = std::floor(bas / pas + 1e-9) * pas;
    e.Max = std::ceil(haut / pas - 1e-9) * pas;
    // TCourbe::Point divides by Max - Min, so the ends must differ.
    if (e.Max <= e.Min)
        e.Max = e.Min + pas;
    return e;
}
