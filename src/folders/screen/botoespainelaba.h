#pragma once
// The buttons the record panels of the folder tabs share: the row of record
// buttons ("Inserir", "Gravar", ...) above a panel, and the small buttons
// beside a field (clear, browse, expand) with the field in one cell.
#include <initializer_list>

class QBoxLayout;
class QGridLayout;
class QPushButton;
class QWidget;

namespace lavrix::folders {

// A button named and captioned at the end of the row.
QPushButton* BotaoNaLinha(QBoxLayout* linha, QWidget* pai, const char* nome, const char* legenda);

// A small button beside a field: by default the clear button "X" with the
// hint "Limpar".
QPushButton* BotaoPequeno(const char* nome, QWidget* pai, const char* dica = "Limpar", const char* legenda = "X");

// The field, taking the room, and its small buttons in one cell of the grid.
void CampoComBotoes(QGridLayout* grade, QWidget* campo, std::initializer_list<QWidget*> botoes, int linha, int coluna,
                    int colunas = 1);

} // namespace lavrix::folders
