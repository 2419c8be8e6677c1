#pragma once
// What a register hands the catalogue link editor "TFrm_Vinculo_Movimentacao_Decisao":
// the kind of link and the row it starts from. The editor offers the
// interface TelaVinculoMovimentacao; AbreVinculoMovimentacao opens it
// modally through the screen registry.
#include <QString>

class QWidget;

namespace lavrix::ui_common {

struct OrigemVinculo {
    QString tipo;        // the link kind ("SetorCusto_TipoProcesso", "Arquivos_Unidade", …)
    QString codigo;      // the origin's code, for the kinds keyed by code
    QString chave;       // the origin's key, for the kinds keyed by key (units, opinion themes)
    QString tipoAssunto; // the opinion theme's subject kind
};

class TelaVinculoMovimentacao {
public:
    virtual ~TelaVinculoMovimentacao() = default;
    // Set before the editor is shown.
    virtual void defineOrigem(const OrigemVinculo& origem) = 0;
};

// Opens the editor modally for the origin and frees it; false when the
// editor is not available (the user was told).
bool AbreVinculoMovimentacao(QWidget* pai, const OrigemVinculo& origem);

} // namespace lavrix::ui_common
