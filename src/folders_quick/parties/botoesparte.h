#pragma once
// What the two party registries (the opposing parties and their
// classifications) share: their column of buttons and the removal of a row.
#include <QString>

class QPushButton;
class QVBoxLayout;
class QWidget;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::folders_quick {

// "&OK", "&Gravar", "&Cancela", "&Inserir", "&Apagar" and "Imprime
// relatório", one under the other in a new column (the caller adds the
// rest and places it).
struct ColunaBotoesParte {
    QVBoxLayout* coluna = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* gravar = nullptr;
    QPushButton* cancela = nullptr;
    QPushButton* inserir = nullptr;
    QPushButton* apagar = nullptr;
    QPushButton* imprime = nullptr;
};
ColunaBotoesParte CriaColunaBotoesParte(QWidget* tela);

// "Apagar": the right to remove (access code), the confirmation, then the
// current row goes.
void ApagaRegistroParte(db::RecordSet& rs, const char* codigoAcesso);

} // namespace lavrix::folders_quick
