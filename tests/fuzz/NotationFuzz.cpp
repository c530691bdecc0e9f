// Feeds any bytes to the game record's reader: a record it accepts holds a position of the
// pyramid and moves that fit it, is written again and read back the same, and its
// rewriting is stable; the position code reads back as written, with its variant's words and
// the heaps of split rows; the model opens every record it accepts and gives it back.
#include "game/CodeVariante.h"
#include "game/Notation.h"
#include "game/Partie.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "NotationFuzz: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TErreurNotation erreur;
    const std::optional<TNotation> lue = LireNotation(bytes, &erreur);
    // A code is one line of the same text.
    LireCodePosition(QString::fromUtf8(bytes.left(256)));
    if (!lue) {
        check(erreur.Faute != TFaute::Aucune, "a refusal with no fault");
        check(erreur.Ligne >= 1 && erreur.Ligne <= bytes.count('\n') + 1, "a fault off the text");
        return 0;
    }
    check(PositionApres(*lue).has_value(), "moves that do not fit the position");
    const QByteArray ecrite = EcrireNotation(*lue);
    const std::optional<TNotation> relue = LireNotation(ecrite);
    check(relue && *relue == *lue, "the record does not read back as written");
    check(EcrireNotation(*relue) == ecrite, "the record's writing is not stable");
    if (lue->Places.NbLignes > 0) {
        TRegle regle = lue->Variante;
        regle.Misere = lue->Depart.Misere;
        const std::optional<TPositionRegle> code =
            LireCodeVariante(CodeVariante({lue->Places, regle}));
        check(code && code->Position == lue->Places && code->Regle == regle,
              "the variant's position code does not read back");
    } else {
        TRegle variante;
        const std::optional<TPosition> code =
            LireCodePosition(CodePosition(lue->Depart, lue->Variante), nullptr, nullptr, &variante);
        check(code && *code == lue->Depart && variante == lue->Variante,
              "the position code does not read back");
    }

    Partie partie;
    check(partie.Reprendre(*lue, true), "the model refuses a record the reader accepted");
    check(partie.Noter() == *lue, "the model does not give back the record it opened");
    return 0;
}
