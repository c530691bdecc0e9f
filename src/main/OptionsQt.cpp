/*
 * Takes Qt's own options out of the arguments, so that the program's parser sees only the rest,
 * and prints their help. Both jobs read the same table: SeparerOptionsQt uses each entry's form to
 * know whether a value follows, and AideOptionsQt uses it to write the usage. An option added to
 * the table is therefore recognised and documented together.
 */
#include "main/OptionsQt.h"

#include <algorithm>
#include <iterator>

namespace {

// How Qt takes an option's value.
enum class Valeur {
    Aucune,         // -reverse
    Suivante,       // -platform offscreen
    SuivanteOuEgal, // -style fusion, -style=fusion
    Egal,           // -qmljsdebugger=port:1234
};

// Nom carries no dash. NomValeur is null for an option without a value, and the help tests it to
// leave the value out.
struct OptionQt {
    const char* Nom;
    Valeur Forme;
    const char* NomValeur;
    const char* Aide;
};

// QGuiApplication's and QApplication's options, then those of the X11 platform plugin.
const OptionQt Options[] = {
    {"platform", Valeur::Suivante, "name[:options]",
     "The platform plugin: xcb, wayland, offscreen..."},
    {"platformpluginpath", Valeur::Suivante, "path", "Path to the platform plugins."},
    {"platformtheme", Valeur::Suivante, "theme", "Platform theme."},
    {"plugin", Valeur::Suivante, "plugin", "An additional plugin to load; may be given again."},
    {"qwindowgeometry", Valeur::Suivante, "geometry",
     "Geometry of the first window, as X11 writes it: 100x100+50+50."},
    {"qwindowicon", Valeur::Suivante, "icon", "Default window icon."},
    {"qwindowtitle", Valeur::Suivante, "title", "Title of the first window."},
    {"reverse", Valeur::Aucune, nullptr, "Lays the windows out from right to left."},
    {"session", Valeur::Suivante, "session", "Restores the application from an earlier session."},
    {"style", Valeur::SuivanteOuEgal, "style", "The widgets' style: Fusion, Windows..."},
    {"stylesheet", Valeur::SuivanteOuEgal, "file", "A style sheet for the widgets."},
    {"widgetcount", Valeur::Aucune, nullptr, "Prints the number of widgets left at the end."},
    {"testability", Valeur::Aucune, nullptr, "Loads the testability plugin."},
    {"qmljsdebugger", Valeur::Egal, "value", "Activates the QML/JS debugger."},
    {"display", Valeur::Suivante, "display", "X11: the X display to use."},
    {"geometry", Valeur::Suivante, "geometry", "X11: the same as -qwindowgeometry."},
    {"title", Valeur::Suivante, "title", "X11: the same as -qwindowtitle."},
    {"icon", Valeur::Suivante, "icon", "X11: the same as -qwindowicon."},
    {"name", Valeur::Suivante, "name", "X11: the application's name for the window manager."},
    {"visual", Valeur::Suivante, "id", "X11: the visual to use."},
    {"ncols", Valeur::Suivante, "count", "X11: colours to allocate on an 8-bit display."},
    {"cmap", Valeur::Aucune, nullptr, "X11: a private colour map on an 8-bit display."},
    {"nograb", Valeur::Aucune, nullptr, "X11: never grabs the mouse or the keyboard."},
    {"dograb", Valeur::Aucune, nullptr, "X11: grabs even under a debugger."},
    {"sync", Valeur::Aucune, nullptr, "X11: synchronous mode, for debugging."},
};

// The match is exact and case-sensitive, so "style" does not catch "stylesheet". The result points
// into the static table, or is null for an unknown name.
const OptionQt* Trouver(QStringView nom) {
    const auto o = std::find_if(std::begin(Options), std::end(Options),
                                [&](const OptionQt& o) { return nom == QLatin1String(o.Nom); });
    return o == std::end(Options) ? nullptr : o;
}

} // namespace

// Keeps the program's name, then drops each recognised option with its value. From prog -style
// fusion "1 3", Autres keeps prog and "1 3", and Style becomes true.
TOptionsQt SeparerOptionsQt(const QStringList& arguments) {
    TOptionsQt resultat;
    resultat.Autres = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        QStringView nom(a);
        const OptionQt* o = nullptr;
        qsizetype egal = -1;
        if (nom.startsWith(QLatin1Char('-'))) {
            // One dash or two are accepted alike. A lone "-" leaves an empty name, which matches
            // nothing and stays with the other arguments.
            nom = nom.mid(nom.startsWith(QLatin1String("--")) ? 2 : 1);
            egal = nom.indexOf(QLatin1Char('='));
            o = Trouver(egal < 0 ? nom : nom.left(egal));
        }
        // The way the value is written must suit the option. -style=fusion is taken, while
        // -platform=xcb and a bare -qmljsdebugger are left in Autres for the program's parser to
        // deal with.
        const bool pris =
            o && (egal < 0 ? o->Forme != Valeur::Egal
                           : o->Forme == Valeur::SuivanteOuEgal || o->Forme == Valeur::Egal);
        if (!pris) {
            resultat.Autres << a;
            continue;
        }
        // Qt takes the next argument as the value, whatever it looks like.
        if (egal < 0 && o->Forme != Valeur::Aucune && i + 1 < arguments.size())
            ++i;
        // Once true it stays true, whatever options follow.
        resultat.Style = resultat.Style || qstrcmp(o->Nom, "style") == 0;
    }
    return resultat;
}

// Works in two passes, because the help column depends on the longest option. That is
// -qwindowgeometry <geometry>, 29 characters with its indent, so the descriptions start after 31.
QString AideOptionsQt() {
    QStringList lignes;
    int largeur = 0;
    for (const OptionQt& o : Options) {
        QString option = QStringLiteral("  -") + QLatin1String(o.Nom);
        if (o.Forme == Valeur::Egal)
            option += QStringLiteral("=<%1>").arg(QLatin1String(o.NomValeur));
        else if (o.NomValeur)
            option += QStringLiteral(" <%1>").arg(QLatin1String(o.NomValeur));
        lignes << option;
        largeur = std::max(largeur, int(option.size()));
    }
    QString aide = QStringLiteral("Qt options:\n");
    // lignes was filled in the table's order, so index k names the same option in both.
    for (std::size_t k = 0; k < std::size(Options); ++k)
        aide += lignes[qsizetype(k)].leftJustified(largeur + 2) + QLatin1String(Options[k].Aide) +
                QLatin1Char('\n');
    return aide;
}
