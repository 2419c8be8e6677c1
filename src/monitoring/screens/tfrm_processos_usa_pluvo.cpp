#include "monitoring/screens/tfrm_processos_usa_pluvo.h"

#include "core/session.h"
#include "monitoring/data/regravigilostore.h"
#include "monitoring/rules/regrasvigilo.h"
#include "monitoring/screens/painelconsultaregra.h"
#include "monitoring/screens/painellistaregras.h"
#include "monitoring/screens/painelresultadoregra.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/gridlayout.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::monitoring {

using ::lavrix::text::s;

TFrm_Processos_Usa_Pluvo::TFrm_Processos_Usa_Pluvo(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("Frm_Processos_Usa_Pluvo"));
    setWindowTitle(s("Configurar Processo a usarem o Vigilo"));
    resize(1000, 640);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(s("PageControl1"));
    m_lista = new PainelListaRegras(PageControl1);
    m_consulta = new PainelConsultaRegra(PageControl1);
    m_resultado = new PainelResultadoRegra(PageControl1);
    PageControl1->addTab(m_lista, s("Lista de Regras"));
    PageControl1->addTab(m_consulta, s("Consulta"));
    PageControl1->addTab(m_resultado, s("Resultado"));
    mostraAba(m_lista);
    auto* l = new QVBoxLayout(this);
    l->addWidget(PageControl1);

    connect(m_lista, &PainelListaRegras::novaRegra, this, [this] { Btn_Nova_RegraClick(); });
    connect(m_consulta, &PainelConsultaRegra::executar, this, [this] { Btn_ExecutarClick(); });
    connect(m_consulta, &PainelConsultaRegra::voltar, this, [this] { mostraAba(m_lista); });
    connect(m_resultado, &PainelResultadoRegra::voltar, this, [this] { mostraAba(m_consulta); });
    connect(m_resultado, &PainelResultadoRegra::criada, this, [this] { criada(); });
}

void TFrm_Processos_Usa_Pluvo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_aberta) return;
    m_aberta = true;
    ui::executa(this, [this] {
        for (ui_common::Grid* g : grades()) ui_common::RestauraLayoutGrid(this, g);
    });
    ui_common::ConfiguraComponentes(this);
    m_lista->ListarRegras();
}

void TFrm_Processos_Usa_Pluvo::done(int r)
{
    if (m_aberta)
        ui::executa(this, [this] {
            for (ui_common::Grid* g : grades()) ui_common::GravaLayoutGrid(this, g);
        });
    QDialog::done(r);
}

QList<ui_common::Grid*> TFrm_Processos_Usa_Pluvo::grades() const { return m_lista->grades() << m_resultado->grade(); }

// One tab at a time: the others are hidden.
void TFrm_Processos_Usa_Pluvo::mostraAba(QWidget* aba)
{
    for (int i = 0; i < PageControl1->count(); ++i) PageControl1->setTabVisible(i, PageControl1->widget(i) == aba);
    PageControl1->setCurrentWidget(aba);
}

void TFrm_Processos_Usa_Pluvo::Btn_Nova_RegraClick()
{
    m_consulta->NovaRegra();
    mostraAba(m_consulta);
}

void TFrm_Processos_Usa_Pluvo::Btn_ExecutarClick()
{
    const std::optional<FiltroPastasRegra> filtro = m_consulta->filtro();
    if (!filtro) return;
    db::Database& db = core::database();
    const MarcasCredenciais marcas = LeMarcasCredenciais(db);
    const auto tribunais = LeTribunaisIntegracao(db);
    QList<LinhaResultadoRegra> linhas = PesquisaPastasRegra(db, *filtro);
    if (linhas.isEmpty()) {
        ui::warning(s("Nenhum registro encontrado !"));
        return;
    }
    for (LinhaResultadoRegra& l : linhas) CalculaIntegracao(l, marcas, tribunais);
    m_resultado->mostra(linhas, marcas);
    mostraAba(m_resultado);
}

void TFrm_Processos_Usa_Pluvo::criada()
{
    m_lista->ListarRegras();
    mostraAba(m_lista);
}

} // namespace lavrix::monitoring
