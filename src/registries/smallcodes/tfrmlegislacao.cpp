#include "registries/smallcodes/tfrmlegislacao.h"

namespace lavrix::registries {

TfrmLegislacao::TfrmLegislacao(QWidget* parent) : CadastroCodigoNumerado({"frmLegislacao", "Rirod_Legislacao", "Legislação", 200, true}, parent) {}

} // namespace lavrix::registries
