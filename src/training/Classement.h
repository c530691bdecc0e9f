// A Glicko-2 rating: the rating, its deviation and its volatility.
#pragma once

struct TClassement {
    double Cote = 1500;
    double Ecart = 350;
    double Volatilite = 0.06;
};

inline bool operator==(const TClassement& a, const TClassement& b) {
    return a.Cote == b.Cote && a.Ecart == b.Ecart && a.Volatilite == b.Volatilite;
}
