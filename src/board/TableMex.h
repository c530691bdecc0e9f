// The table of a heap game's values that a learner fills in one cell at a time: a row of
// cells for heaps of 0 to n pawns, the first one not yet right open for typing; Enter asks
// the game whether the value is right, and a line under the cells says the verdict, which
// assistive technology reads as the line's name and as the cell's description.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;

class TTableMex : public QWidget {
    Q_OBJECT
public:
    // A value typed for a heap: whether it is right, and what the line then says.
    struct Verdict {
        bool Juste = false;
        QString Texte;
    };
    using Verificateur = std::function<Verdict(int tas, int valeur)>;

    explicit TTableMex(QWidget* parent = nullptr);

    // Empty cells for heaps of 0 to jusqua; nomCase names a cell for assistive technology
    // (%1: the heap), consigne is the line's first text.
    void Preparer(int jusqua, Verificateur verifier, const QString& nomCase,
                  const QString& consigne);
    // The heap whose cell is open, or -1 once every cell is right.
    int CaseOuverte() const { return ouverte_; }
    QLineEdit* Case(int tas) const;
    QString Texte() const;

signals:
    // Every cell holds its right value.
    void Remplie();

private:
    void Valider();
    void Ouvrir(int tas);
    void Dire(const QString& texte);

    std::vector<QLineEdit*> cases_;
    std::vector<QLabel*> entetes_;
    QLabel* ligne_ = nullptr;
    Verificateur verifier_;
    int ouverte_ = -1;
};
