#pragma once
// What the two labour registries share: the table, title and access code
// of the base operations, the code and description fields with their
// search and data edits, and the proposal of the next code on insert.
#include "ui_common/cadastro/tfrmcadastropadrao.h"

class QFormLayout;
class QLineEdit;

namespace lavrix::folders_quick {

struct CamposCadastroTrabalhista {
    QFormLayout* pesquisa = nullptr;
    QFormLayout* dados = nullptr;
    QLineEdit* pesqCodigo = nullptr;
    QLineEdit* pesqDescricao = nullptr;
    QLineEdit* codigo = nullptr;
    QLineEdit* descricao = nullptr;
};

// Sets up the registry on its table (id, codigo and descricao fields,
// "Código" and "Descrição" on both tabs, "P4" on every base operation).
CamposCadastroTrabalhista MontaCadastroTrabalhista(ui_common::TfrmCadastroPadrao& tela, const QString& tabela,
                                                   const QString& titulo);
// After the base insert: the next free number of the table's id as the
// code, and the focus on the description.
void PropoeCodigoTrabalhista(ui_common::TfrmCadastroPadrao& tela, QLineEdit* descricao);

} // namespace lavrix::folders_quick
