// The lessons' window beside the board: the list of the lessons, the one set out (its
// sentences and its question), the field a value is typed in, the mex table, and the
// verdict, a label whose accessible name is its text and which tells each change. It shows
// what its controller gives it and reports what the learner does; it judges nothing.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TTableMex;

class TPanneauLecons : public QWidget {
    Q_OBJECT
public:
    enum class Saisie { Aucune, Valeur, Table };

    explicit TPanneauLecons(QWidget* parent = nullptr);

    // The lessons' names, in order (a passed one marked), and the one chosen.
    void Lister(const QStringList& noms, int choisie);
    // The lesson set out: its text, and what the learner types, if anything.
    void Montrer(const QString& texte, Saisie saisie, const QString& nomReponse);
    void Dire(const QString& verdict);
    void NommerRecommencer(const QString& texte);

    QListWidget* Liste() const { return liste_; }
    QLineEdit* Reponse() const { return reponse_; }
    TTableMex* Table() const { return table_; }
    QString Texte() const;
    QString Verdict() const;

signals:
    void LeconChoisie(int index);
    void ValeurDonnee(int valeur);
    void Recommencer();
    // Esc: the keyboard back to the board.
    void Retour();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QListWidget* liste_ = nullptr;
    QLabel* texte_ = nullptr;
    QLineEdit* reponse_ = nullptr;
    TTableMex* table_ = nullptr;
    QLabel* verdict_ = nullptr;
    QPushButton* recommencer_ = nullptr;
};
