// Feeds any bytes to the reader of the progress record. Beyond not crashing, checks that a
// record read is written back as text that reads as the same record, that the length kept
// ends at a line end, that every game and answer read is a position of the pyramid (a
// variant's puzzle too, by its code), and that every lesson read has an id.
#include "game/Position.h"
#include "training/ProgresTexte.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "ProgresFuzz: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const TLectureProgres lecture = LireProgres(bytes);
    if (!lecture.Valide) {
        check(lecture.LigneFautive >= 1, "a damaged text names no line");
        return 0;
    }
    check(lecture.Longueur <= bytes.size(), "a length past the text");
    check(lecture.Longueur == 0 || bytes[lecture.Longueur - 1] == '\n',
          "the length kept does not end at a line end");
    const TProgres& progres = lecture.Progres;
    for (const TPartieJouee& partie : progres.Parties()) {
        check(PositionValide(partie.Depart.NbLignes, partie.Depart.Comptes), "a game's start");
        check(partie.Gagnant >= 0 && partie.Gagnant <= 2, "a game's winner");
        for (int j = 1; j <= 2; ++j)
            check(partie.Justes[j] <= partie.Occasions[j] && partie.Occasions[j] <= partie.NbCoups,
                  "a game's figures");
    }
    for (const TReponseEnigme& reponse : progres.Reponses())
        check(PositionValide(reponse.Position.NbLignes, reponse.Position.Comptes), "a puzzle");
    for (const TLeconReussie& lecon : progres.Lecons())
        check(!lecon.Id.isEmpty() && lecon.Id.size() <= 40, "a lesson's id");
    check(progres.ForceAdaptatif() >= 0 && progres.ForceAdaptatif() <= 1, "the strength");

    const QByteArray ecrit = EcrireProgres(progres);
    const TLectureProgres relu = LireProgres(ecrit);
    check(relu.Valide && relu.Longueur == ecrit.size(), "a record written does not read back");
    check(relu.Progres == progres, "a record written reads back otherwise");
    return 0;
}
