// The save of the payables/receivables screen: the record as stored when
// its edit begins, the context of the checks and the save itself.
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "core/routines/nossonumero.h"
#include "core/services/notafiscalcpr.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "payables/data/gravacaocpr.h"
#include "payables/rules/pesquisacpr.h"
#include "payables/rules/valorescpr.h"
#include "payables/screens/painelregistrocpr.h"
#include "payables/screens/tform_cpr.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"

#include <QTabWidget>

namespace lavrix::payables {

using ::lavrix::text::s;

std::optional<RegistroCPR> TForm_cpr::IniciaEdicaoCPR()
{
    m_lidosEdicao.clear();
    m_valorEdicao.reset();
    if (!Tcpr.isActive() || Tcpr.isEmpty()) return std::nullopt;
    m_lidosEdicao = LeCPR(core::database(), Tcpr.value(s("Cpr_ident")).toInt());
    if (m_lidosEdicao.isEmpty()) return std::nullopt;
    RegistroCPR r = RegistroDeColunas(m_lidosEdicao);
    m_valorEdicao = r.valor;
    return r;
}

ContextoGravacaoCPR TForm_cpr::ContextoGravacao(bool inserindo) const
{
    core::TDatam_Ger& dm = core::datamGer();
    ContextoGravacaoCPR c;
    c.inserindo = inserindo;
    if (!inserindo) {
        c.lidos = m_lidosEdicao;
        c.valorInicioEdicao = m_valorEdicao;
    }
    c.bloqueioLanNumDocDupl = dm.LeParametroLogico(s("BloqueioLanNumDocDupl"));
    c.mostraDesconto = m_mostraDesconto;
    c.verificarDuplicidade = dm.LeParametroLogico(s("VerificarDuplicidadeCPR"));
    c.multiplasMoedas = m_multiplasMoedas;
    c.subStatusCPR = dm.LeParametroLogico(s("SubStatusCPR"));
    c.usaRateioUCusteio = dm.LeParametroLogico(s("UsaRateioUCusteio"));
    c.configuracao = LeConfiguracaoGravacaoCPR(core::database());
    c.perfil = PerfilGravacao(dm.instalacao());
    c.verificaDataBloqueio = m_verificaDataBloqueio;
    c.digitacaoRetencaoAberta = m_digitacaoRetencao;
    c.retencaoZerada = m_retencaoZerada;
    if (core::service<core::GeradorComissoesFatura>())
        c.geraComissoes = [](const core::PedidoComissoesFatura& p) { core::Gera_Comissoes_Fatura(p); };
    c.usuario = core::session().userCode;
    c.agora = core::DataServidor();
    c.acesso = [](const char* codigo) { return ui_common::acessoPermitido(QString::fromLatin1(codigo)); };
    c.nossoNumeroProprio = [] { return core::NossoNumeroUlmo(); };
    c.notaFiscalAtiva = [](int cprIdent) {
        core::NotaFiscalCPR* notas = core::service<core::NotaFiscalCPR>();
        return notas && notas->CPREmNotaFiscalAtiva(cprIdent);
    };
    return c;
}

int TForm_cpr::GravaCPR(RegistroCPR& r, bool inserindo)
{
    ContextoGravacaoCPR c = ContextoGravacao(inserindo);
    // The value check runs only where the discount fields are shown; its
    // first failure is told and the save asks whether to go on.
    if (c.mostraDesconto) {
        if (const auto falha = ConfereValores(camposValorTela(), core::datamGer().LeParametroInteiro(s("TruncRetencoesImpostos")),
                                              c.emBaixa)) {
            ui::information(*falha);
            c.descontoDivergente = true;
        }
    }
    const GravacaoCPR g = GravaCPRVerificada(core::database(), r, c);
    if (g.falha) {
        const FalhaGravacaoCPR& f = *g.falha;
        if (f.aba == AbaCPR::Conta) registro->setCurrentWidget(registro->tsConta);
        if (f.aba == AbaCPR::Complemento) registro->setCurrentWidget(registro->tsComplemento);
        if (!f.mensagem.isEmpty())
            ui::prompts().ask(f.tipo, ui::defaultCaption(f.tipo), f.mensagem, ui::Buttons::Ok, ui::Answer::Ok);
        return 0;
    }
    m_lidosEdicao.clear();
    m_valorEdicao.reset();
    m_retencaoZerada = false;
    m_cprIdentAtual = g.ident;
    // What was typed is saved: the listing is read again.
    if (Tcpr.isEditing()) Tcpr.cancel();
    if (!m_posGravacaoSuspensa) ProcuraNovamente(g.ident);
    return g.ident;
}

void TForm_cpr::ProcuraNovamente(int ident)
{
    abrecpr(false);
    if (!ident || !Tcpr.isActive() || Tcpr.locate(s("Cpr_ident"), ident)) return;
    // A record outside the search's criteria (a new one, typically) is still
    // the one the user works on: it joins the listing.
    CriteriosPesquisaCPR so;
    so.idCpr = QString::number(ident);
    const ConsultaCPR c = MontaPesquisaCPR(so, {core::session().userCode, m_importacaoWendal});
    if (Tcpr.appendRows(c.sql, c.params) > 0) Tcpr.locate(s("Cpr_ident"), ident);
}

} // namespace lavrix::payables
