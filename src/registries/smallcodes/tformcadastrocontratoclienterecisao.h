#pragma once
// "Rescisão": the rescission types of client contracts (Rirod_contrato_cliente_recisao).
#include "registries/smallcodes/cadastrocodigodescricao.h"

namespace lavrix::registries {

class TFormCadastroContratoClienteRecisao : public CadastroCodigoDescricao {
    Q_OBJECT
public:
    explicit TFormCadastroContratoClienteRecisao(QWidget* parent = nullptr);
};

} // namespace lavrix::registries
