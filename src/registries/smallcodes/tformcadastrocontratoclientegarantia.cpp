#include "registries/smallcodes/tformcadastrocontratoclientegarantia.h"

namespace lavrix::registries {

TFormCadastroContratoClienteGarantia::TFormCadastroContratoClienteGarantia(QWidget* parent) : CadastroCodigoDescricao({"FormCadastroContratoClienteGarantia", "Rirod_contrato_cliente_garantia", "Garantia", 50, false}, parent) {}

} // namespace lavrix::registries
