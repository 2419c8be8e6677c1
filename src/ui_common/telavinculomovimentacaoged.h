#pragma once
// What the folder screens ask of the dialog that links a folder's documents
// to its movements ("TfrmVinculo_Movimentacao_Ged", created by name with
// createScreenWith).
#include <QString>

namespace lavrix::ui_common {

class TelaVinculoMovimentacaoGed {
public:
    virtual ~TelaVinculoMovimentacaoGed() = default;
    // The documents and movements of the folder of that key.
    virtual void Inicia(const QString& pasta) = 0;
};

} // namespace lavrix::ui_common
