// The first pass over a game record: its lines decoded from UTF-8, each tag's line read as
// a name and a value, and the rest cut into words and comments, each with its line. What
// the words and the tags mean is the reader's (Notation.cpp).
#pragma once

#include "game/FautesNotation.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

struct TLexique {
    struct Tag {
        QString Nom;
        QString Valeur;
        int Ligne = 0;
    };
    struct Element {
        QString Texte; // a word, or a comment's text trimmed, its lines joined by a blank
        int Ligne = 0; // where it starts
        bool Commentaire = false;
    };
    std::vector<Tag> Tags;         // in their order, no name twice
    std::vector<Element> Elements; // the words and comments, in their order
};

// The tags, the words and the comments; the first fault of form (not UTF-8, a malformed or
// repeated tag, a comment never closed) with its line otherwise.
std::optional<TLexique> LireLexique(const QByteArray& octets, TErreurNotation& erreur);
