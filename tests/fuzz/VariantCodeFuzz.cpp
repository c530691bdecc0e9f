// Feeds any bytes to the variants' readers: as a position code, as a rule's words and as a
// move. A code it accepts is written again and reads back to the same code and heaps; a rule
// reads back as written; a move reads back as written.
#include "game/CodeVariante.h"
#include "game/MotsRegle.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "VariantCodeFuzz: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(data),
                                            qsizetype(std::min<std::size_t>(size, 1024)));
    QString raison;
    if (const std::optional<TPositionRegle> p = LireCodeVariante(texte, &raison)) {
        check(raison.isEmpty(), "an accepted code with a reason");
        const QString code = CodeVariante(*p);
        const std::optional<TPositionRegle> relue = LireCodeVariante(code);
        check(relue && CodeVariante(*relue) == code, "the code does not read back");
        check(TasPosition(relue->Regle, relue->Position) == TasPosition(p->Regle, p->Position),
              "the code's heaps changed");
    } else {
        check(!raison.isEmpty(), "a refused code with no reason");
    }
    if (const std::optional<TRegle> r = LireMotsRegle(texte)) {
        const std::optional<TRegle> relue = LireMotsRegle(MotsRegle(*r));
        check(relue && *relue == *r, "the rule does not read back");
    }
    if (const std::optional<TCoupVariante> coup = LireCoupVariante(texte))
        check(LireCoupVariante(TexteCoupVariante(*coup)) == coup, "the move does not read back");
    return 0;
}
