/*
 * Turns the bytes of a game record into tags and a flat list of words and comments, without
 * judging what they mean. LireLexique walks the lines once, decodes each, and hands it either to
 * LireTag, which must consume the whole line, or to a Decoupeur, whose state carries an unclosed
 * comment from one line to the next. The first fault stops the pass: the error gets its line
 * number and nothing is returned.
 */
#include "game/LexiqueNotation.h"

#include <QSet>
#include <QStringDecoder>
#include <algorithm>

namespace {

bool EstBlanc(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool EstNomDeTag(QStringView nom) {
    return !nom.isEmpty() && std::all_of(nom.begin(), nom.end(), [](QChar c) {
        return c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('_'));
    });
}

// A tag's quoted value from just after its opening quote; i ends after the closing one.
std::optional<QString> LireValeur(QStringView ligne, qsizetype& i) {
    QString valeur;
    for (;; ++i) {
        if (i >= ligne.size())
            return std::nullopt;
        if (ligne[i] == QLatin1Char('"'))
            break;
        if (ligne[i] == QLatin1Char('\\')) {
            // A backslash makes the next character literal, which is how a quote or a backslash
            // gets into a value. One that ends the line leaves the value unfinished.
            if (++i >= ligne.size())
                return std::nullopt;
        }
        // A value stays on its line: a control character (a lone carriage return among
        // them) would not read back from the record written again.
        if (ligne[i].unicode() < 0x20 || ligne[i].unicode() == 0x7f)
            return std::nullopt;
        valeur += ligne[i];
    }
    ++i;
    return valeur;
}

// [Name "value"], blanks allowed around its parts; nothing but blanks after it.
std::optional<TLexique::Tag> LireTag(QStringView ligne, int numero) {
    // LireLexique passes only lines that start with '[', so index 1 is at most the line's size.
    qsizetype i = 1; // after '['
    auto blancs = [&] {
        while (i < ligne.size() && EstBlanc(ligne[i]))
            ++i;
    };
    blancs();
    const qsizetype debut = i;
    while (i < ligne.size() && !EstBlanc(ligne[i]) && ligne[i] != QLatin1Char('"'))
        ++i;
    const QStringView nom = ligne.mid(debut, i - debut);
    if (!EstNomDeTag(nom))
        return std::nullopt;
    blancs();
    if (i >= ligne.size() || ligne[i] != QLatin1Char('"'))
        return std::nullopt;
    ++i;
    const std::optional<QString> valeur = LireValeur(ligne, i);
    // A failed value leaves i inside the line or at its end, so blanks can be skipped before the
    // one test that covers both a bad value and a missing bracket.
    blancs();
    if (!valeur || i >= ligne.size() || ligne[i] != QLatin1Char(']'))
        return std::nullopt;
    ++i;
    blancs();
    if (i != ligne.size())
        return std::nullopt;
    return TLexique::Tag{nom.toString(), *valeur, numero};
}

// Cuts the lines of moves into words and comments, a comment running on over lines.
class Decoupeur {
public:
    explicit Decoupeur(std::vector<TLexique::Element>& elements) : elements_(elements) {}

    bool DansCommentaire() const { return ouvert_ != Aucun; }
    int LigneOuverte() const { return DansCommentaire() ? elements_[ouvert_].Ligne : 0; }

    void Lire(QStringView vue, int numero) {
        qsizetype i = 0;
        while (i < vue.size()) {
            if (DansCommentaire()) {
                const qsizetype fin = vue.indexOf(QLatin1Char('}'), i);
                // A length of -1 takes the rest of the line when the comment does not close on it.
                Ajouter(vue.mid(i, fin < 0 ? -1 : fin - i));
                if (fin < 0)
                    return;
                // Joining the pieces can double a blank or leave one at the end, as when '}'
                // stands first on its line, so the text is tidied once it is whole.
                elements_[ouvert_].Texte = elements_[ouvert_].Texte.simplified();
                ouvert_ = Aucun;
                i = fin + 1;
            } else if (EstBlanc(vue[i])) {
                ++i;
            } else if (vue[i] == QLatin1Char('{')) {
                elements_.push_back({QString(), numero, true});
                ouvert_ = elements_.size() - 1;
                ++i;
            } else {
                const qsizetype debut = i;
                // An opening brace ends a word even without a blank: 3:2{wins} gives the word 3:2,
                // then a comment. A '}' outside a comment is an ordinary character of a word.
                while (i < vue.size() && !EstBlanc(vue[i]) && vue[i] != QLatin1Char('{'))
                    ++i;
                elements_.push_back({vue.mid(debut, i - debut).toString(), numero, false});
            }
        }
    }

private:
    void Ajouter(QStringView morceau) {
        QString& texte = elements_[ouvert_].Texte;
        if (!texte.isEmpty())
            texte += QLatin1Char(' ');
        texte += morceau;
    }

    static constexpr std::size_t Aucun = std::size_t(-1);
    std::vector<TLexique::Element>& elements_;
    std::size_t ouvert_ = Aucun; // the comment not yet closed
};

} // namespace

std::optional<TLexique> LireLexique(const QByteArray& octets, TErreurNotation& erreur) {
    auto echec = [&](TFaute f, int ligne, const QString& mot = QString()) {
        erreur = {f, ligne, mot};
        return std::nullopt;
    };
    QByteArray bytes = octets;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QList<QByteArray> lignes = bytes.split('\n');
    TLexique lexique;
    QSet<QString> noms; // so that a file of many tags reads in linear time
    Decoupeur decoupeur(lexique.Elements);
    for (int l = 0; l < lignes.size(); ++l) {
        const int numero = l + 1;
        // A stateless decoder for each line reports a sequence cut short by the line's end as an
        // error of that very line.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString texte = utf8.decode(lignes[l]);
        if (utf8.hasError() || texte.contains(QChar(0)))
            return echec(TFaute::PasDuTexte, numero);
        if (texte.endsWith(QLatin1Char('\r')))
            texte.chop(1);
        const QStringView vue = QStringView(texte).trimmed();
        // Inside an open comment a line starting with '[' is comment text; anywhere else it must
        // be a tag, even after the first moves.
        if (decoupeur.DansCommentaire() || !vue.startsWith(QLatin1Char('['))) {
            decoupeur.Lire(vue, numero);
            continue;
        }
        std::optional<TLexique::Tag> tag = LireTag(vue, numero);
        if (!tag)
            return echec(TFaute::TagMalForme, numero);
        if (noms.contains(tag->Nom))
            return echec(TFaute::TagEnDouble, numero, tag->Nom);
        noms.insert(tag->Nom);
        lexique.Tags.push_back(std::move(*tag));
    }
    // The fault points at the line where the comment opens, not at the last line of the file.
    if (decoupeur.DansCommentaire())
        return echec(TFaute::CommentaireOuvert, decoupeur.LigneOuverte());
    return lexique;
}
