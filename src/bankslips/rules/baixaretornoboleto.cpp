#include "bankslips/rules/baixaretornoboleto.h"

#include "bankslips/data/boletodados.h"
#include "bankslips/rules/baixacprsboleto.h"
#include "bankslips/rules/cancelamentoboleto.h"
#include "core/audit/audit.h"
#include "platform/db/dberror.h"
#include "platform/text/texthelpers.h"

namespace lavrix::bankslips {

namespace {

const QString kArquivoBaixaRetorno = QStringLiteral("GerBolRetorno");

void auditaLinhaBaixa(const char* operacao, const RegistroRetorno& r, int indice)
{
    core::GravaSeg(kArquivoBaixaRetorno, text::s(operacao), QString::number(r.status), r.idBoleto, r.numerosDoc, Currency(indice));
}

PedidoRetornoBoleto logDaLinhaRetorno(const RegistroRetorno& r, const PedidoBaixaRetorno& p)
{
    PedidoRetornoBoleto l;
    l.numeroArquivo = p.numeroArquivo;
    l.lote = text::s("0");
    l.idBoleto = r.idBoleto;
    l.valorOriginal = TextoValorRetorno(r.valorOriginal);
    l.recebido = TextoValorRetorno(r.valorPago);
    l.jurosMulta = TextoValorRetorno(r.jurosMulta);
    l.desconto = TextoValorRetorno(r.desconto);
    l.tarifa = TextoValorRetorno(r.tarifa);
    l.nomeArquivo = p.nomeArquivo;
    l.pasta = p.pasta;
    l.dataCredito = r.dataCredito;
    return l;
}
} // namespace

ChecagemBaixaRetorno ChecaBaixaRetorno(const QString& tipoDoc, int selecionados, const QString& conta)
{
    if (tipoDoc.trimmed().isEmpty()) return {FaltaBaixaRetorno::TipoDocumento, text::s("Favor selecionar o tipo de documento !")};
    if (selecionados < 1) return {FaltaBaixaRetorno::Selecao, text::s("Nenhum boleto selecionado !")};
    if (conta.trimmed().isEmpty()) return {FaltaBaixaRetorno::Conta, text::s("Conta não selecionada !")};
    return {};
}

QString PerguntaDataBaixaRetorno(const QString& data)
{
    return text::s("Atenção, deseja realmente baixar as CPRs com a data de baixa ") + data + text::s(" ? ");
}

namespace {

// The rows of the run, each in its own transaction with the audit rows kept
// so far (the run's audit rows wait in memory and go with the next write).
void baixaLinhasRetorno(db::Database& db, const QList<RegistroRetorno>& registros, const PedidoBaixaRetorno& pedido,
                        const PassosBaixaRetorno& passos, core::AuditoriaDaExecucao& auditoria, ResultadoBaixaRetorno& res)
{
    const int total = int(registros.size());
    for (int i = 0; i < total; ++i) {
        if (passos.progresso) passos.progresso(i + 1, total);
        const RegistroRetorno& r = registros[i];
        if (r.marcado && r.status == RetornoBaixadoBanco) {
            const QString pergunta = text::s("O boleto ") + r.idBoleto +
                                     text::s(" foi cancelado pelo banco, o sistema irá cancelar o boleto automáticamente.") +
                                     QLatin1Char('\r') + text::s("Deseja continuar ?");
            if (!passos.confirmaCancelamento || !passos.confirmaCancelamento(pergunta)) continue;
            auditaLinhaBaixa("CancelaBolIni", r, i);
            if (!CancelarBoleto(db, r.idBoleto, true, pedido.usuario)) return; // its message was shown
            auditaLinhaBaixa("CancelaBolFim", r, i);
            ++res.cancelados;
        } else if (!r.marcado) {
            PedidoRetornoBoleto l = logDaLinhaRetorno(r, pedido);
            l.msgErro = TextosStatusRetorno().value(r.status);
            db::Transaction t(db);
            GravaBoletoRetorno(db, l, pedido.usuario);
            auditoria.grava();
            t.commit();
            ++res.registrados;
        } else {
            auditaLinhaBaixa("BaixaIni", r, i);
            PedidoBaixaBoleto b;
            b.codigoBoleto = r.idBoleto.toInt();
            b.tipoDoc = pedido.tipoDoc;
            b.conta = pedido.conta.codigo;
            b.textoConta = pedido.textoConta;
            b.valorBoleto = ValorDoTextoRetorno(TextoValorRetorno(r.valorOriginal));
            b.recebido = ValorDoTextoRetorno(TextoValorRetorno(r.valorPago));
            b.juros = ValorDoTextoRetorno(TextoValorRetorno(r.jurosMulta));
            b.desconto = ValorDoTextoRetorno(TextoValorRetorno(r.desconto));
            b.dataCredito = r.dataCredito;
            b.tipo = TipoBaixaBoleto::ArquivoRetorno;
            b.dataPagamento = pedido.dataBaixa;
            bool conciliado = false;
            // The log row and the audit rows go with the settlement: the
            // slip is paid when it had receivables to settle.
            const Resultado<BaixaBoleto> feita = BaixaBoletoTransacao(db, b, [&](db::Database& conexao) {
                conciliado = LeSituacaoBoleto(conexao, b.codigoBoleto).value_or(-1) == BoletoQuitado;
                core::GravaSegNaConexao(conexao, pedido.usuario, kArquivoBaixaRetorno,
                                        conciliado ? text::s("Conciliado") : text::s("NaoConciliado"), QString::number(r.status),
                                        r.idBoleto, r.numerosDoc, Currency(i));
                PedidoRetornoBoleto l = logDaLinhaRetorno(r, pedido);
                l.conciliado = conciliado;
                GravaBoletoRetorno(conexao, l, pedido.usuario);
                auditoria.grava();
            });
            if (!feita) {
                res.erro = feita.erro();
                return;
            }
            res.avisos += feita->avisos;
            if (conciliado) ++res.conciliados;
            ++res.registrados;
            auditaLinhaBaixa("BaixaFim", r, i);
        }
    }
    res.ok = true;
}
} // namespace

ResultadoBaixaRetorno BaixaAutomaticaRetorno(db::Database& db, const QList<RegistroRetorno>& registros,
                                             const PedidoBaixaRetorno& pedido, const PassosBaixaRetorno& passos)
{
    ResultadoBaixaRetorno res;
    core::AuditoriaDaExecucao auditoria(db);
    const int total = int(registros.size());
    core::GravaSeg(kArquivoBaixaRetorno, text::s("BaixaIni"), QString(), QString(), QString(), Currency(total));
    int erroSelecionado = -1;
    for (int i = 0; i < total && erroSelecionado < 0; ++i)
        if (registros[i].marcado && !StatusSelecionavel(registros[i].status)) erroSelecionado = i;
    try {
        if (erroSelecionado >= 0) {
            auditaLinhaBaixa("ErroBaixaSel", registros[erroSelecionado], erroSelecionado);
            res.recusada = true;
            res.erro = text::s("Existe boleto com erros e selecionados !");
        } else {
            baixaLinhasRetorno(db, registros, pedido, passos, auditoria, res);
        }
    } catch (const db::DbError& e) {
        res.ok = false;
        res.erro = e.text();
    }
    // What is left of the run's audit rows, whatever became of it.
    try {
        db::Transaction t(db);
        auditoria.grava();
        t.commit();
    } catch (const db::DbError& e) {
        if (res.ok) {
            res.ok = false;
            res.erro = e.text();
        }
    }
    return res;
}

} // namespace lavrix::bankslips
