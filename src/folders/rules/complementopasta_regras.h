#pragma once
// The decisions of the folder's "Complemento" page.
#include <QString>

namespace lavrix::folders {

// The sector picker's operation: where the installation picks active
// sectors while editing, those when editing; else, unless the settings let
// inactive sectors be picked, the insert's own list on inserting; with them,
// the active ones when editing; otherwise every sector ("IniciaSet").
struct SituacaoSeletorSetor {
    bool ativosNaEdicao = false; // the installation's difference
    bool custoInativo = false;   // SetorCustoInativo; read only without the difference
    bool insere = false;
    bool editando = false;
};
QString OperacaoSeletorSetor(const SituacaoSeletorSetor& s);

} // namespace lavrix::folders
