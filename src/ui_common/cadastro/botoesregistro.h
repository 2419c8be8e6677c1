#pragma once
// The button protocol of the small registry screens that keep their own
// working list (parties, co-litigants, restriction notes): OK, Gravar,
// Cancela, Apagar and a navigator, enabled by the state of the list.
#include "platform/dataset/recordset.h"

#include <QPushButton>
#include <QWidget>

class QTableWidget;

namespace lavrix::ui_common {

// A navigator (first, prior, next, last) over the record set.
QWidget* criaNavegador(QWidget* parent, db::RecordSet* rs, const QString& nome = QStringLiteral("DBNavigator1"));

// The same navigator over the rows of a grid (it moves the selected row).
QWidget* criaNavegadorGrade(QWidget* parent, QTableWidget* grade, const QString& nome = QStringLiteral("DBNavigator1"));

struct BotoesRegistro {
    QPushButton* ok = nullptr;
    QPushButton* gravar = nullptr;
    QPushButton* cancela = nullptr;
    QPushButton* apagar = nullptr;
    QWidget* navegador = nullptr; // optional
    QWidget* grade = nullptr;     // optional
    bool gradeSempre = false;     // the grid stays enabled in every state
};

// Browsing: OK, Apagar, the grid and the navigator; editing or inserting:
// OK, Gravar, Cancela and the grid (the row being edited stays in view);
// closed: OK and the navigator.
void ajustaBotoes(const db::RecordSet& rs, const BotoesRegistro& b);

// Enter moves to the next control of the whole screen from its edits, combo
// boxes and check boxes (those that exist when it is called).
void enterAvancaCampo(QWidget* tela);

// A push button with its objectName.
QPushButton* botao(QWidget* parent, const char* nome, const QString& texto);

} // namespace lavrix::ui_common
