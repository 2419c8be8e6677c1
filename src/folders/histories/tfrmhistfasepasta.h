#pragma once
// "Histórico das Fases da Pasta": the phase changes the folder save audits
// (Rirod_Auditoria rows of table "Rirod_Pastas" for the folder code), in
// the order they happened, with the previous and new phase described;
// "Exportar para Excel" exports the grid, "Sair" closes. Opened by name
// through TelaHistoricoPasta (or the entry "inicia(<folder code>)").
#include "folders/histories/dialogohistorico.h"
#include "folders/histories/telahistoricopasta.h"

namespace lavrix::folders {

class TfrmHistFasePasta : public DialogoHistorico, public TelaHistoricoPasta {
    Q_OBJECT
public:
    explicit TfrmHistFasePasta(QWidget* parent = nullptr);

    // Lists the phase changes of the folder.
    void inicia(const QString& pasta) override;
};

} // namespace lavrix::folders
