#include "training/Lecons.h"

#include "game/JeuParfait.h"
#include "game/Tas.h"

const std::vector<TFicheLecon>& Lecons() {
    static const std::vector<TFicheLecon> lecons = {
        // 1, 2 or 3 from one row of 9: leave 8, a multiple of 4.
        {"soustraction", "0 0 0 0 9 sub:1,2,3", TQuestionLecon::Coup, 0, 0, "5:1"},
        // 1, 3 or 4 from a row of 6: 2 is lost, and 2 is no multiple of anything.
        {"periode", "0 0 0 6 sub:1,3,4", TQuestionLecon::Coup, 0, 0, "4:4"},
        // Rows of 3 and 7 under 1, 2 or 3: the 7 is worth 3, as much as the 3.
        {"valeur", "0 3 0 7 sub:1,2,3", TQuestionLecon::Valeur, 4, 0, "3"},
        // The values of 1, 3 or 4, heap by heap: 0 1 0 1 2 3 2 0 1 0.
        {"mex", "0 0 0 0 9 sub:1,3,4", TQuestionLecon::Table, 0, 9, ""},
        // Values 1, 2 and 1: their nim-sum is 2, so a move must leave it 0.
        {"somme", "0 0 5 6 9 sub:1,2,3", TQuestionLecon::Coup, 0, 0, "4:2"},
        // Kayles on a row of 9: the middle pawn leaves two rows of 4, and the copy wins.
        {"kayles", "0 0 0 0 9 kayles", TQuestionLecon::Coup, 0, 0, "5:1@5"},
        // Kayles' table: 4 is worth 1 and 7 is worth 2, so the position is worth 3.
        {"kayles-valeurs", "0 0 4 7 kayles", TQuestionLecon::Valeur, 0, 0, "3"},
        // Moore's Nim_2 on 1, 2, 3: only 1, 1, 1 is lost within reach, two rows at once.
        {"moore", "1 2 3 moore:2", TQuestionLecon::Coup, 0, 0, "2:1+3:2"},
        // Nim misère on 1, 1, 3: leave three single pawns, not two.
        {"misere", "1 1 3 misere", TQuestionLecon::Coup, 0, 0, "3:2"},
        // Kayles misère: no simple rule; a short game won against the perfect player.
        {"kayles-misere", "1 0 5 4 kayles misere", TQuestionLecon::Partie, 0, 0, "3:1@1"},
    };
    return lecons;
}

std::optional<int> IndexLecon(QStringView id) {
    const std::vector<TFicheLecon>& lecons = Lecons();
    for (std::size_t i = 0; i < lecons.size(); ++i)
        if (id == QLatin1String(lecons[i].Id))
            return int(i);
    return std::nullopt;
}

TPositionRegle PositionLecon(const TFicheLecon& lecon) {
    return LireCodeVariante(QString::fromLatin1(lecon.Code)).value_or(TPositionRegle{});
}

bool CoupJuste(const TFicheLecon& lecon, const TCoupVariante& coup) {
    const TPositionRegle p = PositionLecon(lecon);
    if (!CoupLegal(p.Regle, p.Position, coup))
        return false;
    return LaisseePerdante(lecon, Appliquer(p.Position, coup));
}

bool LaisseePerdante(const TFicheLecon& lecon, const TPositionVariante& apres) {
    return TJeuParfait(PositionLecon(lecon).Regle).Perdante(apres) == true;
}

int ValeurAttendue(const TFicheLecon& lecon) {
    const TPositionRegle p = PositionLecon(lecon);
    TJeuParfait jeu(p.Regle);
    if (lecon.LigneValeur == 0)
        return jeu.Valeur(p.Position);
    TPositionVariante ligne;
    ligne.NbLignes = p.Position.NbLignes;
    ligne.Places[std::size_t(lecon.LigneValeur)] =
        p.Position.Places[std::size_t(lecon.LigneValeur)];
    return jeu.Valeur(ligne);
}

int ValeurCase(const TFicheLecon& lecon, int n) {
    return TTableGrundy(PositionLecon(lecon).Regle).Valeur(n);
}
