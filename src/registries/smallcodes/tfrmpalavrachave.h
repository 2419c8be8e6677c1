#pragma once
// "Palavras Chaves" of legal opinions (Rirod_PalavraChave), numbered by the database.
#include "registries/smallcodes/cadastrocodigodescricao.h"

namespace lavrix::registries {

class TfrmPalavraChave : public CadastroCodigoNumerado {
    Q_OBJECT
public:
    explicit TfrmPalavraChave(QWidget* parent = nullptr);
};

} // namespace lavrix::registries
