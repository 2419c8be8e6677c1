/*
 * Settles a payable from a payment return, or releases it when the checks refuse it. BaixarCPR
 * reads the row once into lidos, and that one reading feeds ValidarBaixa, the check for changes by
 * others and the columns copied to the payment row. Refusals are reported through codigos and a
 * false result, while failures during the settlement travel as exceptions that leave its
 * transaction uncommitted.
 */
#include "bankslips/rules/tbaixacpr.h"

#include "bankslips/data/retornopagamentodados.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/datas.h"
#include "core/session.h"
#include "payables/data/geracprbaixa.h"
#include "payables/data/gravacaocpr.h"
#include "payables/rules/historicocpr.h"

#include <stdexcept>

namespace lavrix::bankslips {

namespace tbaixacpr {

QString bx(const char* t) { return QString::fromUtf8(t); }

// A column of a row as read, whatever case the engine gives its name.
QVariant coluna(const db::Params& lidos, const char* nome)
{
    // "Numdoc" finds a column named "NUMDOC". A missing column, or an empty row, gives an invalid
    // QVariant, which reads as empty text or 0.
    const QString n = bx(nome);
    for (auto it = lidos.cbegin(); it != lidos.cend(); ++it)
        if (it.key().compare(n, Qt::CaseInsensitive) == 0) return it.value();
    return {};
}
QString texto(const db::Params& lidos, const char* nome) { return coluna(lidos, nome).toString(); }
Currency dinheiro(const db::Params& lidos, const char* nome) { return Currency::fromVariant(coluna(lidos, nome)); }

// Known only in this source file, so callers can catch it just as std::runtime_error, with the
// payables' message as its text.
class AlteradaPorOutro : public std::runtime_error {
public:
    AlteradaPorOutro() : std::runtime_error(payables::MsgBaixaAlteradaPorOutro) {}
};

} // namespace tbaixacpr

using tbaixacpr::bx;

// No check returns early, so codigos lists all that applies, in this order. An id without a row,
// for a payment of 150, gives "SYS05,SYS08,SYS16": status 0, value 0 against 150, and no currency.
ValidacaoBaixa ValidarBaixa(const CPRParaBaixa& cpr, Currency valorPago)
{
    ValidacaoBaixa v;
    QStringList codigos;
    const auto acusa = [&](const char* codigo, bool impede) {
        codigos << bx(codigo);
        if (impede) v.podeBaixar = false;
    };
    if (cpr.tipo.trimmed() == QLatin1String("R")) acusa("SYS03", true);
    if (cpr.status != 2) acusa("SYS05", true);
    if (cpr.numBaixas > 0) acusa("SYS06", false);
    if (cpr.valorPg > Currency()) acusa("SYS07", true);
    // Exact comparison, without tolerance: 100.00 against 100.01 is refused. The settlement relies
    // on this when it writes cpr.valor as the paid value.
    if (cpr.valor != valorPago) acusa("SYS08", true);
    if (cpr.moeda.trimmed() != QLatin1String("R$")) acusa("SYS16", true);
    v.codigos = codigos.join(QLatin1Char(','));
    return v;
}

QString LinhaBaixaIntegracao(const QDateTime& momento, const QString& usuario)
{
    return payables::linhaHistorico(bx("Baixa Integração PagFor - "), momento, usuario);
}

QString LinhaLiberacaoInconsistencia(const QDateTime& momento, const QString& usuario)
{
    return payables::linhaHistorico(bx("- Liberado por inconsistência bancária Pagamento Fornecedor em "), momento,
                                    usuario);
}

QString LinhaAgendamentoConfirmado(const QDateTime& momento, const QString& usuario)
{
    // Brings its own line break and date format instead of going through linhaHistorico.
    return bx("\r\n- Agendamento confirmado em arquivo de retorno bancário Pagamento Fornecedor em ") +
           momento.toString(bx("dd/MM/yyyy hh:mm:ss")) + bx(", baixado por: ") + usuario;
}

TBaixaCPR::TBaixaCPR(db::Database& db, const core::Clock& relogio) : m_db(db), m_relogio(relogio) {}

bool TBaixaCPR::BaixarCPR(int cprIdent, const QString& contaBancaria, QString& codigos, const QDate& dataPagamento,
                          Currency valorPago)
{
    using namespace tbaixacpr;
    codigos.clear();
    const db::Params lidos = payables::LeCPR(m_db, cprIdent);
    CPRParaBaixa cpr;
    cpr.tipo = texto(lidos, "Tipo");
    cpr.status = coluna(lidos, "Status").toInt();
    cpr.numBaixas = lidos.isEmpty() ? 0 : NumeroBaixasCPR(m_db, cprIdent);
    cpr.valor = dinheiro(lidos, "Valor");
    cpr.valorPg = dinheiro(lidos, "Valor_pg");
    cpr.moeda = texto(lidos, "Moeda");
    const ValidacaoBaixa v = ValidarBaixa(cpr, valorPago);
    codigos = v.codigos;
    if (!v.podeBaixar) {
        // The result is not looked at: BaixarCPR returns false whether or not the release wrote
        // anything, and codigos is already set.
        AtualizarStatusEnvio(cprIdent, 0);
        return false;
    }

    const QString usuario = core::session().userCode;
    const QString tipoDoc = texto(lidos, "TipoDoc"), numDoc = texto(lidos, "Numdoc"), cliente = texto(lidos, "Cliente");
    // The bank's date counts only with the parameter on and a valid date; otherwise the settlement
    // is dated by the server's day.
    const QDate dataBaixa = core::datamGer().LeParametroLogico(bx("DtBaixaPagtoPagFor")) && dataPagamento.isValid()
                                ? dataPagamento
                                : core::DataServidor(m_db).date();
    const QDateTime agora = m_relogio.now();

    // The audit rows go with the settlement: a rolled-back one leaves none.
    db::Transaction t(m_db);
    core::GravaSegNaConexao(m_db, usuario, bx("TCpr"), bx("Baixa_ini"), tipoDoc, numDoc, cliente, valorPago);
    const QString numero = QString::number(core::ProximoNumero(m_db, bx("CPR")));
    // Status leaves 2, so importing the same return again is refused with "SYS05". The release
    // that follows a refusal writes only while Status is 2, so the settled payable keeps its mark
    // 2.
    const db::Params novos{{bx("Baixado"), 1},
                           {bx("Dt_baixa"), dataBaixa.startOfDay()},
                           {bx("Status"), 4},
                           {bx("Valor_pg"), cpr.valor.toVariant()},
                           {bx("status_envio_pagfor"), 2}};
    // lidos goes along as the values expected in the row. Throwing before commit leaves the
    // update, the audit row and the number uncommitted.
    if (payables::AtualizaCPR(m_db, cprIdent, lidos, novos, LinhaBaixaIntegracao(agora, usuario)) ==
        payables::ResultadoAtualizacao::AlteradoPorOutro)
        throw AlteradaPorOutro();
    const QString obs = texto(lidos, "Obs") + bx("\r\n\r\nIntegração PagFor\r\nUsuário: ") + usuario;
    // The payment row gets the new number as Numdoc and keeps the payable's own in NumDocOr. Tipo
    // can be fixed at "P" because "SYS03" refuses receivables, and Juros and Desconto at zero
    // because the paid value equals the payable's. Dt_concil is the bank's date or null, even
    // where Dt_baixa is the server's.
    payables::InsereBaixa(m_db, {{bx("Tipodoc"), tipoDoc},
                                 {bx("TipodocOr"), tipoDoc},
                                 {bx("Numdoc"), numero},
                                 {bx("NumDocOr"), numDoc},
                                 {bx("Cliente"), coluna(lidos, "Cliente")},
                                 {bx("Cliente_Servico"), coluna(lidos, "Cliente_Servico")},
                                 {bx("Tipolan"), coluna(lidos, "TipoLan")},
                                 {bx("Centro"), coluna(lidos, "Centro")},
                                 {bx("Codigo_Comp"), coluna(lidos, "Codigo_Comp")},
                                 {bx("Unidade"), coluna(lidos, "Unidade")},
                                 {bx("PRConta"), coluna(lidos, "PRConta")},
                                 {bx("Contrato"), coluna(lidos, "Contrato")},
                                 {bx("origem_cpr"), coluna(lidos, "origem_cpr")},
                                 {bx("Ident_Rate"), coluna(lidos, "Ident_Rate")},
                                 {bx("Tipo"), bx("P")},
                                 {bx("Valor"), cpr.valor.toVariant()},
                                 {bx("Juros"), Currency().toVariant()},
                                 {bx("Desconto"), Currency().toVariant()},
                                 {bx("Dt_concil"), dataPagamento.isValid() ? QVariant(dataPagamento.startOfDay()) : QVariant()},
                                 {bx("Dt_baixa"), dataBaixa.startOfDay()},
                                 {bx("Obs"), obs},
                                 {bx("NumNf"), coluna(lidos, "Numnf")},
                                 {bx("Dt_Compet"), coluna(lidos, "Dt_aceite")},
                                 {bx("Ident_Cpr"), cprIdent},
                                 {bx("Portador"), contaBancaria},
                                 {bx("hist_usuario"), usuario},
                                 {bx("moeda"), cpr.moeda}});
    // Written before the commit, so the closing audit row stands or falls with the settlement.
    core::GravaSegNaConexao(m_db, usuario, bx("TCpr"), bx("Baixa_FIM"), tipoDoc, numDoc, cliente, valorPago);
    t.commit();
    return true;
}

bool TBaixaCPR::AtualizarStatusEnvio(int cprIdent, int estado)
{
    // Only a release carries a history line, stamped with the clock's moment and the session's
    // user.
    if (estado == 0)
        return GravaStatusEnvioCPR(m_db, cprIdent, 0,
                                   LinhaLiberacaoInconsistencia(m_relogio.now(), core::session().userCode));
    return GravaStatusEnvioCPR(m_db, cprIdent, estado);
}

} // namespace lavrix::bankslips
