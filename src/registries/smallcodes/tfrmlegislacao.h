#pragma once
// "Legislação" of legal opinions (Rirod_Legislacao), numbered by the database.
#include "registries/smallcodes/cadastrocodigodescricao.h"

namespace lavrix::registries {

class TfrmLegislacao : public CadastroCodigoNumerado {
    Q_OBJECT
public:
    explicit TfrmLegislacao(QWidget* parent = nullptr);
};

} // namespace lavrix::registries
