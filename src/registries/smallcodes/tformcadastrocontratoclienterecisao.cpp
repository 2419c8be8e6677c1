#include "registries/smallcodes/tformcadastrocontratoclienterecisao.h"

namespace lavrix::registries {

TFormCadastroContratoClienteRecisao::TFormCadastroContratoClienteRecisao(QWidget* parent) : CadastroCodigoDescricao({"FormCadastroContratoClienteRecisao", "Rirod_contrato_cliente_recisao", "Rescisão", 200, true}, parent) {}

} // namespace lavrix::registries
