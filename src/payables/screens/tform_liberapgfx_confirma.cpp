// "&Sim" of "Baixa de Conta(s)": the checks in their order, each refusal
// with its audit row only, the mode's question, and the records settled in
// one transaction, each undone whole on its own failure; "Cancelar" undoes
// the batch.
#include "payables/screens/tform_liberapgfx.h"

#include "core/audit/audit.h"
#include "core/clock.h"
#include "core/datamodule/fechamento.h"
#include "core/routines/datas.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "payables/data/baixas.h"
#include "payables/screens/painelcambioliberapgfx.h"
#include "payables/screens/tform_cpr.h"
#include "platform/ui/failure.h"
#include "platform/ui/painelprogresso.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/grid.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeView>

namespace lavrix::payables {

namespace {

QString scf(const char* t) { return QString::fromUtf8(t); }

} // namespace

void TForm_LiberapgFX::recusa(const QString& motivo, const QString& par2, const QString& cliente, Currency valor)
{
    db::Database db = core::database();
    core::GravaSegNaConexao(db, core::session().userCode, scf("TBaixa"), scf("ErroBx_Fx"), motivo, par2, cliente, valor);
}

void TForm_LiberapgFX::BitBtn1Click()
{
    if (!verifica()) return;
    // 8. The mode's question.
    if (!ui::confirm(PerguntaLiberapgFX(m_modo))) return;
    baixa();
}

bool TForm_LiberapgFX::verifica()
{
    db::Database db = core::database();
    // 1. The records.
    if (m_idents.isEmpty()) {
        ui::warning(scf("Nenhuma CPR selecionada !"));
        recusa(scf("Sem CPR"));
        return false;
    }
    // 2. The settlement date.
    const QDateTime dtBaixa = dataDe(MaskEdit1);
    if (!dtBaixa.isValid()) {
        ui::warning(scf("Data inválida !"));
        recusa(scf("Dt invalida"));
        MaskEdit1->setFocus();
        return false;
    }
    // 3. The conciliation date and the closed months.
    const bool comConciliacao = preenchida(MaskEdit2);
    const QDateTime dtConcil = dataDe(MaskEdit2);
    if (comConciliacao) {
        if (!dtConcil.isValid()) {
            ui::warning(scf("Data de conciliação inválida !"));
            recusa(scf("Erro Dt.Concil."));
            return false;
        }
        if (!core::VerificaMesFechadoFin(dtBaixa) || !core::VerificaMesFechadoFin(dtConcil)) {
            recusa(scf("Erro Dt.Fecha 1"));
            return false;
        }
    } else if (!core::VerificaMesFechadoFin(dtBaixa)) {
        recusa(scf("Erro Dt.Fecha 2"));
        return false;
    }
    // 4. The past and future dates' confirmations, without the block.
    if (!core::VerificaDataPassada(scf("Data"), true, false, dtBaixa, true)) {
        recusa(scf("Limite Dt.Valor 1"));
        return false;
    }
    if (comConciliacao && !core::VerificaDataPassada(scf("Conciliação"), true, false, dtConcil, true)) {
        recusa(scf("Limite Dt.Valor 2"));
        return false;
    }
    // 5. Document and account.
    if (DbEdit1->text().trimmed().isEmpty() || Edit2->text().trimmed().isEmpty() || Edit1->text().trimmed().isEmpty()) {
        ui::error(scf("Todos os dados precisam ser preenchidos"));
        recusa(scf("Faltam dados"));
        return false;
    }
    // 6. The eligible records.
    if (!validaRegistros(db)) return false;
    // 7. The exchange.
    if (m_multiplasMoedas) {
        if (const std::optional<RecusaLiberapgFX> r = RecusaCambioLiberapgFX(pnlCambio->cambio())) {
            ui::information(r->mensagem);
            recusa(r->motivo);
            return false;
        }
    }
    return true;
}

bool TForm_LiberapgFX::validaRegistros(db::Database& db)
{
    for (const ValidacaoCPRLiberapgFX& v : LeValidacaoLiberapgFX(db, m_idents)) {
        bool falhou = false;
        if (m_config.obrigaUnidade && v.unidade.trimmed().isEmpty()) {
            ui::information(scf("\"Unidade\" é obrigatória na CPR ( ") + v.numdoc + scf(" )"));
            recusa(scf("Sem unidade"), v.numdoc);
            falhou = true;
        }
        if (v.dtProgr.isValid() && !core::DiaUtil(v.dtProgr.date())) {
            ui::error(scf("A data de programação só é valida quando trata-se de dia útil.CPR ( ") + v.numdoc + scf(" )"));
            recusa(scf("Erro Dt.Progr."), v.numdoc);
            falhou = true;
        }
        if (BoletoComJurosManual(db, v.codigoBoleto)) {
            ui::warning(scf("A CPR ( ") + v.numdoc +
                        scf(" ) está associada a um boleto que contém juros manual lançado, favor realizar a baixa do "
                            "boleto pelo gerenciador de boleto."));
            recusa(scf("Boleto com juros"), v.numdoc, QString::number(v.codigoBoleto));
            falhou = true;
        }
        if (falhou) return false;
    }
    return true;
}

void TForm_LiberapgFX::baixa()
{
    // 9. "&Sim" stays disabled; the eligible records read again, whole.
    BitBtn1->setEnabled(false);
    db::Database db = core::database();
    DigitadoLiberapgFX d;
    d.tipodoc = DbEdit1->text().trimmed().toUpper();
    d.numdoc = Edit2->text().trimmed();
    d.portador = Edit1->text().trimmed();
    d.obs = Memo1->toPlainText();
    d.dtBaixa = dataDe(MaskEdit1);
    d.dtConcil = dataDe(MaskEdit2);
    const QList<CPRLiberapgFX> registros = LeCPRsLiberapgFX(db, m_idents);
    m_moedaConta = MoedaDaConta(db, d.portador);
    m_recorrentes = TiposLanRecorrentes(db);
    // 10. Each record, then the screen searches again. One transaction for
    // the batch: a cancelled or stopped batch leaves every record as it was.
    m_baixadas = 0;
    m_baixando = true;
    pnlProgresso->inicia(int(registros.size()));
    const auto termina = qScopeGuard([this] {
        m_baixando = false;
        pnlProgresso->termina();
    });
    int baixadas = 0;
    {
        LoteLiberapgFX lote(db, registros); // a cancelled or stopped batch writes nothing
        int feitos = 0;
        // The checked records are written a block at a time; one that cannot
        // join a block is written on its own, after the block before it.
        QList<GravacaoLiberapgFX> bloco;
        for (const CPRLiberapgFX& r : registros) {
            // A refusal's audit row and message come after the records before it, as each was written.
            bool parar = false;
            const std::optional<GravacaoLiberapgFX> g =
                preparaRegistro(db, r, d, [&] { return gravaBloco(db, bloco, baixadas); }, parar);
            if (parar) return;
            if (g) {
                if (EmBlocoLiberapgFX(*g)) {
                    bloco << *g;
                    if (bloco.size() >= kRegistrosPorBlocoLiberapgFX && !gravaBloco(db, bloco, baixadas)) return;
                } else if (!gravaBloco(db, bloco, baixadas) || !gravaRegistro(db, *g, baixadas)) {
                    return;
                }
            }
            if (!pnlProgresso->avanca(++feitos)) {
                lote.desfaz();
                ui::information(scf("Baixa cancelada: nenhuma conta foi baixada."));
                BitBtn1->setEnabled(true);
                return;
            }
        }
        if (!gravaBloco(db, bloco, baixadas)) return;
        lote.confirma();
    }
    m_baixadas = baixadas;
    if (TForm_cpr* tela = telaCpr()) {
        tela->cxGridCprDBTableView->view()->clearSelection();
        tela->procbClick();
    }
    m_baixando = false;
    accept();
}

bool TForm_LiberapgFX::gravaBloco(db::Database& db, QList<GravacaoLiberapgFX>& bloco, int& baixadas)
{
    const QList<GravacaoLiberapgFX> gravacoes = std::exchange(bloco, {});
    if (gravacoes.size() > 1 && BaixaBlocoLiberapgFX(db, gravacoes)) {
        baixadas += int(gravacoes.size());
        return true;
    }
    for (const GravacaoLiberapgFX& g : gravacoes)
        if (!gravaRegistro(db, g, baixadas)) return false;
    return true;
}

std::optional<GravacaoLiberapgFX> TForm_LiberapgFX::preparaRegistro(db::Database& db, const CPRLiberapgFX& r,
                                                                    const DigitadoLiberapgFX& d,
                                                                    const std::function<bool()>& antesDaRecusa,
                                                                    bool& parar)
{
    const CPRLiberapg& c = r.cpr;
    const QString ident = QString::number(c.ident);
    // 1. A transfer to the chosen account.
    if (r.transferenciaParaConta(d.portador)) {
        if (!antesDaRecusa()) {
            parar = true;
            return std::nullopt;
        }
        recusa(scf("Erro banco transf"), c.numdoc, ident);
        ui::error(MensagemTransferenciaLiberapgFX(c.numdoc));
        return std::nullopt;
    }
    // 2. Incomplete or no longer eligible.
    if (!r.completa()) return std::nullopt;
    // 3. Duplicates.
    if (m_verificaDuplicidade && CPRLiberapgDuplicada(db, c)) {
        if (!antesDaRecusa()) {
            parar = true;
            return std::nullopt;
        }
        recusa(scf("Duplicidade"), c.numdoc, ident);
        ui::information(MensagemDuplicidadeLiberapgFX(c));
        return std::nullopt;
    }
    // 4 and 5. The balance in the payment's currency.
    ContextoValorLiberapgFX contexto;
    contexto.multiplasMoedas = m_multiplasMoedas;
    contexto.conta = d.portador;
    contexto.moedaConta = m_moedaConta;
    if (m_multiplasMoedas) contexto.cambio = pnlCambio->cambio();
    contexto.dtBaixa = d.dtBaixa;
    const QDateTime agora = core::systemClock().now();
    contexto.hoje = agora.date();
    return GravacaoDaCPRLiberapgFX(db, r, d, contexto, m_modo, core::session().userCode, agora, m_recorrentes);
}

bool TForm_LiberapgFX::gravaRegistro(db::Database& db, const GravacaoLiberapgFX& g, int& baixadas)
{
    const CPRLiberapg& c = g.registro.cpr;
    const QString ident = QString::number(c.ident);
    // 6 to 9. The record's transaction.
    try {
        if (!BaixaCPRLiberapgFX(db, g).gravado) {
            const QString erro = scf(MsgCPRAlteradaLiberapgFX);
            recusa(erro, c.numdoc, ident, c.valor);
            ui::warning(MensagemErroLiberapgFX(c.numdoc, erro));
            return true;
        }
        ++baixadas;
    } catch (const ui::Abort&) {
        // The commissions told their failure already; this record is rolled back.
        recusa(scf("Operação cancelada"), c.numdoc, ident, c.valor);
    } catch (const std::exception& e) {
        const QString erro = QString::fromUtf8(e.what());
        if (core::TrataErroRede(this, e)) {
            // The batch stops; the audit row only if the connection still takes it.
            try {
                recusa(erro.left(250), c.numdoc, ident, c.valor);
            } catch (const std::exception&) {
            }
            return false;
        }
        recusa(erro.left(250), c.numdoc, ident, c.valor);
        ui::warning(MensagemErroLiberapgFX(c.numdoc, erro));
    }
    return true;
}

} // namespace lavrix::payables
