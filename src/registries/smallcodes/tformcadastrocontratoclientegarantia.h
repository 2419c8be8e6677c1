#pragma once
// "Garantia": the guarantee types of client contracts (Rirod_contrato_cliente_garantia).
#include "registries/smallcodes/cadastrocodigodescricao.h"

namespace lavrix::registries {

class TFormCadastroContratoClienteGarantia : public CadastroCodigoDescricao {
    Q_OBJECT
public:
    explicit TFormCadastroContratoClienteGarantia(QWidget* parent = nullptr);
};

} // namespace lavrix::registries
