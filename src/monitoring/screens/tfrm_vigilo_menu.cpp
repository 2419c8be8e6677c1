#include "monitoring/screens/tfrm_vigilo_menu.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "monitoring/screens/controlesvigilo.h"
#include "monitoring/screens/tfrm_configura_pluvo.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/screenregistry.h"

#include <QVBoxLayout>

namespace lavrix::monitoring {

using ::lavrix::text::s;

TFrm_Vigilo_Menu::TFrm_Vigilo_Menu(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("Frm_Vigilo_Menu"));
    setWindowTitle(s("Menu Vigilo"));
    setMinimumWidth(300);
    QPushButton* configurar = controles::botao(this, "Btn_ConfigurarVigilo", "Configurar Vigilo");
    QPushButton* movimentacao = controles::botao(this, "Btn_AssociarMov", "Associar Movimentação");
    QPushButton* processo = controles::botao(this, "Btn_AssociarProc", "Associar Processo");
    QPushButton* tribunal = controles::botao(this, "Btn_AssociarTrib", "Associar Tribunal ao Vigilo");
    tribunal->setVisible(false);
    auto* l = new QVBoxLayout(this);
    for (QPushButton* b : {configurar, movimentacao, processo, tribunal}) {
        b->setMinimumHeight(36);
        l->addWidget(b);
    }
    m_mostra = [](TFrm_Configura_Pluvo* w) { w->exec(); };
    ui::conecta(configurar, &QPushButton::clicked, this, [this] { Btn_ConfigurarVigiloClick(); });
    ui::conecta(movimentacao, &QPushButton::clicked, this, [this] { Btn_AssociarMovClick(); });
    ui::conecta(processo, &QPushButton::clicked, this, [this] { Btn_AssociarProcClick(); });
    ui::conecta(tribunal, &QPushButton::clicked, this, [this] { Btn_AssociarTribClick(); });
}

void TFrm_Vigilo_Menu::abreConfiguracao(int abaVisivel, bool semMinimizar)
{
    using Aba = TFrm_Configura_Pluvo::Aba;
    auto* w = new TFrm_Configura_Pluvo(this);
    w->setAttribute(Qt::WA_DeleteOnClose);
    for (Aba a : {Aba::Configuracao, Aba::Movimentacao, Aba::Tribunal})
        if (int(a) != abaVisivel) w->ocultaAba(a);
    if (semMinimizar) ui_common::DesabilitaMinimizar(w);
    m_mostra(w);
}

void TFrm_Vigilo_Menu::Btn_ConfigurarVigiloClick()
{
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::ConfigurarVigilo))) return;
    abreConfiguracao(int(TFrm_Configura_Pluvo::Aba::Configuracao), false);
}

void TFrm_Vigilo_Menu::Btn_AssociarMovClick()
{
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::AssociarVigilo))) return;
    abreConfiguracao(int(TFrm_Configura_Pluvo::Aba::Movimentacao), false);
}

void TFrm_Vigilo_Menu::Btn_AssociarProcClick()
{
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::AssociarVigilo))) return;
    // The window of the lawsuits the robot follows, when the program has it.
    QWidget* w = ui_common::createScreen(s("TFrm_Processos_Usa_Pluvo"), this);
    if (!w) return;
    ui_common::DesabilitaMinimizar(w);
    ui_common::showModal(w);
}

void TFrm_Vigilo_Menu::Btn_AssociarTribClick()
{
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::AssociarVigilo))) return;
    abreConfiguracao(int(TFrm_Configura_Pluvo::Aba::Tribunal), true);
}

} // namespace lavrix::monitoring
