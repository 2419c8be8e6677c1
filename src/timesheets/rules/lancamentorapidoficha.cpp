/*
 * Builds a time sheet from a quick-entry request in two phases, so that refusals come before the
 * caller's transaction and the write happens inside it. prepara fills the sheet through fichaNova,
 * then runs the client step and the pre-save steps on the same order. A refusal puts its text in
 * recusa and returns null. Otherwise the order moves into a Preparada, whose grava later receives
 * the movement number, saves through GravaFicha and returns the sheet's number.
 */
#include "timesheets/rules/lancamentorapidoficha.h"

#include "timesheets/data/consultasficha.h"
#include "timesheets/rules/gravacaoficha.h"
#include "timesheets/rules/novaficha.h"

#include "core/access/access.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"

#include <QDateTime>
#include <stdexcept>

namespace lavrix::timesheets {

namespace lancamentorapidoficha {

// Owns the order and the user by value, so grava does not depend on the request or on locals of
// prepara still being alive.
class Preparada : public core::FichaPreparada {
public:
    Preparada(PedidoGravacao p, UsuarioFicha u, bool comMovimentacao, bool tipoEscolhido)
        : m_pedido(std::move(p)), m_usuario(std::move(u)), m_comMovimentacao(comMovimentacao), m_tipoEscolhido(tipoEscolhido)
    {
    }

    int grava(db::Database& db, int movimentacao) override
    {
        // The movement number is first known here. Its service type replaces the one from
        // fichaNova only when the request named none; an empty answer keeps the earlier type.
        if (m_comMovimentacao) {
            m_pedido.ficha.mov = movimentacao;
            if (!m_tipoEscolhido && movimentacao > 0)
                if (const QString tipo = TipoServicoDoMovimento(db, movimentacao); !tipo.isEmpty()) m_pedido.ficha.tipo = tipo;
        }
        m_pedido.verifica = false; // the questions ran before the transaction
        const ResultadoGravacaoFicha r = GravaFicha(db, m_pedido, m_usuario);
        // A refused save becomes an exception, because the int result has no way to carry the
        // message.
        if (!r.gravada())
            throw std::runtime_error((r.mensagem.isEmpty() ? QStringLiteral("A ficha de tempo não foi gravada.") : r.mensagem)
                                         .toStdString());
        return r.numero;
    }

private:
    PedidoGravacao m_pedido;
    UsuarioFicha m_usuario;
    bool m_comMovimentacao;
    bool m_tipoEscolhido;
};

FichaTempo fichaNova(db::Database& db, const core::FichaLancamentoRapido& e)
{
    const core::Session& sessao = core::session();
    ContextoNovaFicha c;
    c.dataCalendario = QDate::currentDate();
    c.agora = QDateTime::currentDateTime();
    c.usuario = sessao.userCode;
    c.advogadoUsuario = sessao.lawyerCode;
    c.unidadeUsuario = sessao.unit;
    c.todasUnidades = sessao.allUnits;
    c.existemUnidades = ExistemUnidades(db);
    c.fichaSimplificada = LeConfiguracaoFicha(db).fichaSimplificada;
    c.utilizaSetorCustoAdvogado = core::datamGer().LeParametroLogico(QStringLiteral("UtilizaSetorCustoAdvogado"));
    c.tipoPadrao = TipoServicoPadrao(db);
    c.comportamento = ComportamentoDaInstalacao(core::datamGer().instalacao());
    FichaTempo f = NovaFicha(c, LeAdvogadoFicha(db, c.advogadoUsuario));
    if (c.comportamento.advogadoDoUsuarioAoInserir) f.advogado = sessao.lawyerCode;
    // As the time-sheet screen fills an entry for a folder.
    if (!e.advogado.isEmpty() || c.fichaSimplificada) f.advogado = c.fichaSimplificada ? sessao.lawyerCode : e.advogado;
    if (!e.setor.isEmpty()) f.setor = e.setor;
    // Account, folder and client are copied even when empty, while the guarded fields around them
    // keep their defaults if the request is blank.
    f.prConta = e.conta;
    f.pasta = e.pasta;
    if (!e.obs.isEmpty()) f.obs = e.obs;
    if (e.data.isValid()) f.data = e.data;
    f.cliente = e.cliente;
    f.tipoF = 0;
    // The quick entry's own values.
    f.tempoSimplificado = e.tempoSimplificado;
    f.tempo = e.tempo;
    if (!e.tipo.isEmpty()) f.tipo = e.tipo;
    if (!e.solicitante.isEmpty()) f.solicitante = e.solicitante;
    if (!e.unidade.isEmpty()) f.unidade = e.unidade;
    if (e.naoCobrar) f.status = Bloqueado;
    // Tested after the type is settled, so a blocked default type blocks the sheet as well as a
    // chosen one.
    if (!f.tipo.isEmpty() && TipoServicoBloqueado(db, f.tipo)) f.status = Bloqueado;
    return f;
}

} // namespace lancamentorapidoficha

std::unique_ptr<core::FichaPreparada> LancamentoRapidoFicha::prepara(db::Database& db, const core::FichaLancamentoRapido& e,
                                                                      QString& recusa)
{
    using namespace lancamentorapidoficha;
    PedidoGravacao pedido;
    pedido.ficha = fichaNova(db, e);
    ExecutaSaidaCliente(db, pedido.ficha);
    core::MostraRestricaoCliente(e.cliente);
    const UsuarioFicha usuario{core::session().userCode, core::session().lawyerCode};
    if (const auto r = ExecutaPassosAntesGravar(db, pedido, usuario)) {
        recusa = *r;
        return nullptr;
    }
    // The flag looks at the request's type, not the sheet's, which may already hold the default
    // and would pass for a choice.
    return std::make_unique<Preparada>(std::move(pedido), usuario, e.comMovimentacao, !e.tipo.isEmpty());
}

} // namespace lavrix::timesheets
