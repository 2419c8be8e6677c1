#include "contracts/screens/painelcamposcontrato.h"

#include "contracts/screens/tform_contratos.h"

namespace lavrix::contracts {

PainelCamposContrato::PainelCamposContrato(TForm_Contratos& tela, QWidget* parent) : QWidget(parent), m_tela(tela) {}

void PainelCamposContrato::alterado()
{
    if (m_carregando) return;
    if (!m_tela.garanteEdicao()) {
        mostraContrato(m_tela.contratoAtual());
        return;
    }
    m_alterado = true;
}

} // namespace lavrix::contracts
