#pragma once
// "Histórico dos valores de provisão": the provision changes of one object
// (Rirod_Historico_VlProvisao_ObjetosMov), newest first, read-only, with
// the user and the loss possibility of each change; "Exportar para Excel"
// exports the grid, "Sair" closes.
#include "folders/histories/dialogohistorico.h"

namespace lavrix::folders {

class TFrmHistValorProvisaoObjMov : public DialogoHistorico {
    Q_OBJECT
public:
    explicit TFrmHistValorProvisaoObjMov(QWidget* parent = nullptr);

    // The object whose changes are listed (set before showing).
    int IdObjetoMov = 0;

    void FormShow();

protected:
    void showEvent(QShowEvent* e) override;
};

// The button beside "Valor Provisão" (SpeedButton108): with a current object
// of the query, the provision changes of that object in the modal dialog;
// an object without loss possibility (Psucesso_O) is told first that no
// change of it is recorded. Nothing without a current object.
void AbreHistoricoProvisaoObjeto(QWidget* parent, db::RecordSet& objetos);

} // namespace lavrix::folders
