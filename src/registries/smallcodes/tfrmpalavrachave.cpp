#include "registries/smallcodes/tfrmpalavrachave.h"

namespace lavrix::registries {

TfrmPalavraChave::TfrmPalavraChave(QWidget* parent) : CadastroCodigoNumerado({"frmPalavraChave", "Rirod_PalavraChave", "Palavras Chaves", 200, true}, parent) {}

} // namespace lavrix::registries
