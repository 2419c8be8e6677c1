// "&Sim" of "Baixa De Conta": the checks and questions in their order, the
// receipt, and the settlement's one transaction with its failures.
#include "payables/screens/tform_liberapg.h"

#include "core/audit/audit.h"
#include "core/datamodule/fechamento.h"
#include "core/routines/datas.h"
#include "core/routines/extenso.h"
#include "core/routines/logorelatorio.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "payables/data/geracprbaixa.h"
#include "payables/data/rateioscusteio.h"
#include "payables/rules/cambioliberapg.h"
#include "payables/reports/reciboliberapg.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "ui_common/reports/cabecalhoempresa.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace lavrix::payables {

namespace {

QString sc(const char* t) { return QString::fromUtf8(t); }

const char* const kTituloAtencaoLiberapg = "** ATENÇÃO **";

// A refusal: its message (a warning unless said) and the field to go back to.
bool recusaLiberapg(const char* texto, QWidget* foco = nullptr)
{
    ui::warning(sc(texto));
    if (foco) foco->setFocus();
    return false;
}

} // namespace

bool TForm_Liberapg::verifica(DigitadoLiberapg& d, bool& pagaJuros)
{
    db::Database db = core::database();
    const bool transfere = transferencia();
    // 1. The accounts must exist.
    if (!transfere) {
        if (!ContaLiberapgExiste(db, DBEdit4->text())) return recusaLiberapg("Banco não encontrado !", DBEdit4);
    } else {
        if (!edtOrigem->text().trimmed().isEmpty() && !ContaLiberapgExiste(db, edtOrigem->text()))
            return recusaLiberapg("O banco de origem não foi encontrado", edtOrigem);
        if (!edtDestino->text().trimmed().isEmpty() && !ContaLiberapgExiste(db, edtDestino->text()))
            return recusaLiberapg("O banco de destino não foi encontrado", edtDestino);
    }
    // 2. A payment of 0 on a record with a value.
    const Currency valor = valorDigitado();
    if (valor.rounded(2).isZero() && !m_cpr.valorOr.isZero()) return recusaLiberapg(MensagemBaixaZerada, DBValorPg);
    // 3. A slip with manual interest is settled by the slip manager.
    if (BoletoComJurosManual(db, m_cpr.codigoBoleto))
        return recusaLiberapg("Esta CPR está associada a um boleto que contém juros manual lançado, favor realizar a baixa "
                              "do boleto pelo gerenciador de boleto.");
    // 5. Duplicates.
    if (m_verificaDuplicidade && CPRLiberapgDuplicada(db, m_cpr)) {
        ui::information(MensagemDuplicidadeLiberapg(m_cpr));
        return false;
    }
    // 6. The dates' confirmations (a new payment has no stored date).
    const QDateTime dtBaixa = dataDe(DBEdit3);
    const QDateTime dtConcil = dataDe(DBEdit9);
    if (dtBaixa.isValid() && !core::VerificaDataPassada(sc("Data"), true, false, dtBaixa, true)) return false;
    if (dtConcil.isValid() && !core::VerificaDataPassada(sc("Conciliação (opcional)"), true, false, dtConcil, true))
        return false;
    // 7. The unit.
    if (m_config.obrigaUnidade && m_cpr.unidade.trimmed().isEmpty()) return recusaLiberapg("\"Unidade\" é obrigatória.");
    // 8. What the payment needs.
    const bool basicos = !DbEdit1->text().trimmed().isEmpty() && !DBEdit2->text().trimmed().isEmpty() && dtBaixa.isValid();
    if (!transfere) {
        if (!basicos || DBEdit4->text().trimmed().isEmpty())
            return recusaLiberapg("Tipo, numero de Documento, data de baixa e banco são obrigatórios.");
    } else {
        if (edtOrigem->text().trimmed().isEmpty() || edtDestino->text().trimmed().isEmpty())
            return recusaLiberapg("Bancos de Origem e Destino devem ser informados.");
        if (!basicos) return recusaLiberapg("Tipo, número de Documento e data de baixa são obrigatórios.");
        if (m_multiplasMoedas && MoedaDaConta(db, edtOrigem->text().trimmed()) != MoedaDaConta(db, edtDestino->text().trimmed()))
            return recusaLiberapg("O tipo de moeda do banco de origem e banco de destino precisam ser iguais.");
    }
    // 9. The settlement kind.
    const ValoresTipoLiberapg valores{valor, m_cpr.valorAtu, m_cpr.valorPg, m_cpr.valor, m_cpr.status, m_taxa};
    const DecisaoTipoLiberapg decisao = DecideTipoLiberapg(valores);
    int tipo = decisao.tipo;
    if (decisao.pergunta) tipo = ui::confirm(PerguntaDescontoLiberapg(*decisao.pergunta)) ? 2 : 3;
    if (TipoLiberapgZerado(tipo, valores)) return recusaLiberapg(MensagemBaixaZerada, DBValorPg);
    // 10. A record in more than one open slip leaves them to the slip manager.
    if (BoletosAbertosDaCPR(db, m_cpr.ident) > 1 &&
        !ui::confirm(sc("O boleto associado nesta CPR, existem outra(s) CPR(s) associadas.\rSe você continuar o boleto "
                        "não será quitado automático.\rDeseja continuar ?"),
                     sc(kTituloAtencaoLiberapg), ui::PromptKind::Warning, ui::Answer::No))
        return false;
    // 11. The value for the receipts.
    m_valorRecibo = valor;
    m_estadoRecibo = true;
    // 12. Open financial months.
    if (!core::VerificaMesFechadoFin(dtBaixa)) return false;
    if (dtConcil.isValid() && !core::VerificaMesFechadoFin(dtConcil)) return false;
    // 13. The settlement begins.
    core::GravaSegNaConexao(db, core::session().userCode, sc("TCpr"), sc("Baixa_ini"), m_cpr.tipodoc, m_cpr.numdoc, m_cpr.cliente, m_cpr.valor);
    // 14. The payment as typed.
    d.tipodoc = DbEdit1->text().trimmed().toUpper();
    d.numdoc = DBEdit2->text().trimmed();
    d.portador = DBEdit4->text().trimmed();
    d.obs = DBMemo1->toPlainText();
    d.dtBaixa = dtBaixa;
    d.dtConcil = dtConcil;
    d.valor = valor;
    // 16. Paid in another currency, the interest follows the interest rule
    // again before it is converted.
    const bool cambia = m_multiplasMoedas && !transfere;
    const QString moedaConta = cambia ? moedaDaContaEscolhida() : QString();
    if (cambia && MoedasDiferentes(m_cpr.moeda, moedaConta) && m_cpr.tipolan != m_config.lanIpi) RegraJuros(false);
    d.juros = m_modo == 1 ? jurosDigitados() : Currency();
    d.transferencia = transfere;
    d.origem = edtOrigem->text().trimmed();
    d.destino = edtDestino->text().trimmed();
    if (m_multiplasMoedas) d.moeda = MoedaDaConta(db, transfere ? d.origem : d.portador);
    // 16-17. The interest: its own row only when confirmed; the payment's
    // value goes without it either way and keeps it in Juros.
    pagaJuros = d.juros > Currency() && ui::confirm(sc("Confirma pagamento dos juros ?"));
    // 15-16. The tuition extras refuse before anything is written.
    if (!verificaMensalidade(d, pagaJuros)) return false;
    // 18. An expense-invoice record paid in another currency.
    if (cambia && PerguntaMoedaFaturaDebite(m_cpr.tipolan, m_config.lanIpi, m_cpr.moeda, moedaConta) &&
        !ui::confirm(sc(PerguntaFaturaDebite)))
        return false;
    // 19. The receipt, before saving.
    if (ui::confirm(sc("Imprime recibo?"))) imprimeRecibo(d);
    // 20. The final checks.
    if (!core::VerificaMesFechadoFin(dtBaixa)) return false;
    d.moeda = MoedaPagamentoLiberapg(d.moeda, m_cpr, m_multiplasMoedas);
    const Currency pagamento = d.valor - d.juros;
    if (ValorInconsistenteLiberapg(m_cpr, d.moeda, pagamento, d.juros)) {
        if (!ui::confirm(PerguntaValorInconsistente(m_cpr.valorAtu, pagamento), sc(kTituloAtencaoLiberapg),
                         ui::PromptKind::Warning, ui::Answer::No))
            return false;
        core::GravaSegNaConexao(db, core::session().userCode, sc("Tbaixa"), sc("InconsValor"), d.tipodoc, d.numdoc, transfere ? d.destino : m_cpr.cliente, pagamento);
    }
    m_tipoBaixa = tipo;
    return true;
}

void TForm_Liberapg::imprimeRecibo(const DigitadoLiberapg& d)
{
    db::Database db = core::database();
    const report::FirmHeader empresa = ui_common::cabecalhoEmpresa();
    DadosReciboLiberapg r;
    r.pagar = m_cpr.pagar();
    r.empresa = empresa.name;
    r.nomeCliente = RazaoClienteBaixa(db, m_cpr.cliente);
    r.tipoLancamento = DescricaoTipoLan(db, m_cpr.tipolan);
    r.referencia = m_cpr.dtAceite.date();
    r.obs = m_cpr.obs;
    r.valor = m_valorRecibo;
    if (m_multiplasMoedas) {
        r.simbolo = MoedaPagamentoLiberapg(d.moeda, m_cpr, true);
        r.extenso = core::ValorPorExtensoMoeda(db, r.simbolo, true, r.valor);
    }
    auto rel = ReciboLiberapg(r, empresa, core::PosicaoLogo::doSistema());
    ui_common::ExibeRelatorio(*rel, sc("Recibo"));
}

void TForm_Liberapg::grava(const DigitadoLiberapg& d, bool pagaJuros)
{
    db::Database db = core::database();
    const QString usuario = core::session().userCode;
    GravacaoBaixaConta g;
    g.cpr = m_cpr;
    g.lidos = m_lidos;
    g.pagamento = BaixaLiberapg(m_cpr, d, usuario);
    if (pagaJuros) g.juros = BaixaJurosLiberapg(m_cpr, d, usuario, m_config.lanJuros, m_config.lanJurosDeb);
    acrescentaMensalidade(g, d);
    g.transferencia = d.transferencia;
    g.multiplasMoedas = m_multiplasMoedas;
    g.cambio.taxa = m_taxa;
    // The payment and its interest rows in the account's currency (an
    // expense-invoice record's interest row as it is), converted back by
    // the same choice when the record is brought up to date.
    if (m_multiplasMoedas && !d.transferencia) {
        const CambioLiberapg c = pnlCambio->cambio();
        AplicaCambioBaixa(db, g.pagamento, m_cpr.moeda, d.moeda, c);
        if (m_cpr.tipolan != m_config.lanIpi) {
            if (g.juros) AplicaCambioBaixa(db, *g.juros, m_cpr.moeda, d.moeda, c);
            for (Baixa& j : g.outrosJuros) AplicaCambioBaixa(db, j, m_cpr.moeda, d.moeda, c);
        }
        g.cambio.base = c.base == BaseCambio::PorData ? BaseCambioBaixa::DataCambio : BaseCambioBaixa::ValorCambio;
        g.cambio.dataCambio = c.data.startOfDay();
    }
    g.usuario = usuario;
    ResultadoBaixaConta r;
    try {
        // A kind the dialog left undecided: the payment-recording step's
        // question, before the transaction opens.
        g.tipoBaixa = m_tipoBaixa;
        if (g.tipoBaixa < 1)
            g.tipoBaixa = TipoBaixaPerguntado(PreparaBaixaCPR(db, m_cpr.ident, g.pagamento, g.cambio, m_multiplasMoedas),
                                              tipobaixa::Indefinido);
        m_tipoBaixa = g.tipoBaixa;
        r = GravaBaixaConta(db, g);
        if (!r.gravado) {
            m_desfecho.conflito = true;
            fechaComErro(sc("Essa CPR foi alterada por outro usuário antes de você. Sua baixa não foi realizada. As mudanças "
                            "feitas pelo outro usuário serão carregadas na tela, posteriormente, refaça a baixa."),
                         true);
            return;
        }
    } catch (const ui::Abort&) {
        throw;
    } catch (const BaixaDeOutraCPR& e) {
        fechaComErro(QString::fromUtf8(e.what()), false);
        return;
    } catch (const ErroRecorrencia& e) {
        // "Erro ao gerar recorrência: " and its cause; nothing was written.
        fechaComErro(QString::fromUtf8(e.what()), false, true);
        return;
    } catch (const std::exception& e) {
        if (core::TrataErroRede(this, e)) {
            reject();
            return;
        }
        fechaComErro(sc("Houve um erro grave no processo de gravar a baixa. Todo o processo será cancelado (verifique na "
                        "CPR se nenhuma baixa foi gerada). Tente novamente e caso este erro volte a ocorrer, procure o "
                        "suporte imediatamente."),
                     false);
        return;
    }
    m_desfecho.gravado = true;
    m_desfecho.bIdent = r.bIdent;
    // 24. The tax payables of a settled tuition invoice, after the commit.
    lancaImpostosMensalidade(r.status);
    // 22. The record relocated and its payments reopened.
    if (m_entrada.recarrega) m_entrada.recarrega(m_cpr.ident);
    accept();
}

void TForm_Liberapg::fechaComErro(const QString& mensagem, bool conflito, bool aviso)
{
    // Written after the rollback, so it stays.
    db::Database db = core::database();
    core::GravaSegNaConexao(db, core::session().userCode, sc("TCpr"), sc("Baixa_ERGB"), m_cpr.tipodoc, m_cpr.numdoc, m_cpr.cliente, m_cpr.valor);
    if (aviso)
        ui::warning(mensagem);
    else
        ui::error(mensagem);
    if (conflito && m_entrada.recarrega) m_entrada.recarrega(m_cpr.ident);
    reject();
}

} // namespace lavrix::payables
