// The tuition-collection extras of "Baixa De Conta" (UtilizaImportacaoWendal):
// an agreement's interest split into the passed-on part, with its payable,
// and the fee part, both refused before anything is written and written in
// the payment's transaction; the tax payables of a settled tuition invoice,
// each in its own transaction after the payment's.
#include "payables/screens/tform_liberapg.h"

#include "core/clock.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "payables/data/mensalidadeliberapgdados.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "ui_common/comunicaerro.h"

#include <QStringList>

namespace lavrix::payables {

bool TForm_Liberapg::verificaMensalidade(const DigitadoLiberapg& d, bool pagaJuros)
{
    db::Database db = core::database();
    m_divisaoJuros.reset();
    m_pasta = LeImpostosMensalidade(db, m_cpr.ident).pasta;
    // 15. The flag, and the configuration of the record's client.
    m_mensalidade = MensalidadeLiberapg(core::datamGer().LeParametroLogico(QStringLiteral("UtilizaImportacaoWendal")),
                                        m_cpr, m_pasta);
    if (!m_mensalidade) return true;
    m_configMensalidade = LeConfigMensalidadeCliente(m_cpr.cliente);
    if (!pagaJuros) return true;
    // 16. No agreement (or a negative share): the usual interest, and no
    // extras for the rest of the settlement.
    const std::optional<DivisaoJurosAcordo> divisao =
        DivideJurosAcordo(d.juros, PercentualHonorariosAcordo(db, m_pasta));
    if (!divisao) {
        m_mensalidade = false;
        return true;
    }
    const ConfigMensalidade& c = m_configMensalidade;
    if (ExisteJurosRepasse(db, m_cpr, c.jurosPagar)) {
        ui::warning(MensagemJurosPagarExistente(c.jurosPagar, m_cpr.numdoc));
        return false;
    }
    if (c.jurosRepasse == c.jurosHono) {
        ui::warning(MensagemTiposJurosIguais(c.jurosRepasse, c.jurosHono));
        return false;
    }
    m_divisaoJuros = divisao;
    return true;
}

void TForm_Liberapg::acrescentaMensalidade(GravacaoBaixaConta& g, const DigitadoLiberapg&) const
{
    if (!m_mensalidade || !m_divisaoJuros || !g.juros) return;
    const ConfigMensalidade& c = m_configMensalidade;
    g.outrasCPR.push_back(CPRMensalidade(m_cpr, m_pasta, m_divisaoJuros->repasse, c.jurosPagar,
                                         ObsRepasseJuros(m_pasta), core::systemClock().now()));
    // The interest row holds the passed-on part; a second one the fee part,
    // also when it is 0.
    Baixa honorarios = *g.juros;
    g.juros->valor = m_divisaoJuros->repasse;
    g.juros->tipolan = c.jurosRepasse.left(30);
    honorarios.valor = m_divisaoJuros->honorarios;
    honorarios.tipolan = c.jurosHono.left(30);
    g.outrosJuros.push_back(honorarios);
}

void TForm_Liberapg::lancaImpostosMensalidade(int status)
{
    const ConfigMensalidade& c = m_configMensalidade;
    if (!m_mensalidade || status != 4 || c.fatAluno.isEmpty() || m_cpr.tipolan != c.fatAluno) return;
    db::Database db = core::database();
    const ImpostosMensalidade impostos = LeImpostosMensalidade(db, m_cpr.ident);
    const QDateTime agora = core::systemClock().now();
    QStringList linhas;
    for (const ImpostoMensalidade& t : ImpostosALancar(c, impostos)) {
        try {
            LancaImpostoMensalidade(db, CPRMensalidade(m_cpr, m_pasta, t.valor, t.tipolan,
                                                       ObsImpostoMensalidade(t.nome, m_pasta), agora));
            linhas << LinhaResumoImposto(t);
        } catch (const ui::Abort&) {
            throw;
        } catch (const std::exception& e) {
            // Every tax alike: its message, and the next one follows.
            if (core::TrataErroRede(this, e)) return;
            ui::error(MensagemFalhaImposto(t.nome));
        }
    }
    if (!linhas.isEmpty()) ui::information(ResumoImpostos(linhas));
}

} // namespace lavrix::payables
