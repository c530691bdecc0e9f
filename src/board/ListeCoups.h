// The moves of the game as a list in the teaching view: one line per move, its text
// wrapped to the list's width, a mark for a first thrown-away win; a click, Enter or
// Space on a line, or its accessible action, activates it. Assistive technology sees a
// list whose items are named after their whole line.
#pragma once

#include "game/Revue.h"

#include <QScrollArea>
#include <QString>
#include <functional>
#include <vector>

struct TLigneListe {
    QString Texte;
    TVerdict Verdict = TVerdict::Gagne;
    bool Marque = false;
    // A move taken back, that redo would play again: drawn as not yet played.
    bool AVenir = false;
    bool operator==(const TLigneListe& autre) const {
        return Texte == autre.Texte && Verdict == autre.Verdict && Marque == autre.Marque &&
               AVenir == autre.AVenir;
    }
};

class TLigneCoup;

class TListeCoups : public QScrollArea {
public:
    explicit TListeCoups(QWidget* parent = nullptr);

    // The lines; the same lines again change nothing.
    void Afficher(const std::vector<TLigneListe>& lignes);
    const std::vector<TLigneListe>& Lignes() const { return lignes_; }
    // The list's accessible name.
    void Nommer(const QString& nom);
    // The height the lines take at this width, frame included.
    int HauteurPour(int largeur) const;
    // The line widgets, in order.
    TLigneCoup* Ligne(int index) const;

    // The line activated, from 0.
    std::function<void(int)> SurActivation;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Disposer();

    std::vector<TLigneListe> lignes_;
    std::vector<TLigneCoup*> widgets_;
    bool suivre_ = false;
};

// One line of the list: focusable, drawn by itself.
class TLigneCoup : public QWidget {
public:
    TLigneCoup(TListeCoups& liste, QWidget* parent);

    const TLigneListe& Contenu() const { return contenu_; }
    void Changer(const TLigneListe& contenu, int index);
    int HauteurPour(int largeur) const;
    void Activer();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TListeCoups& liste_;
    TLigneListe contenu_;
    int index_ = 0;
};
