/*
 * Runs the spreadsheet import on a worker thread with its own database connection and sends
 * everything for the user back to the window's thread. Progress is posted without waiting, whereas
 * questions and the final result block the worker until the window has handled them.
 */
#include "case_intake/screens/timportplanfixo.h"

#include "case_intake/screens/tfrm_importacao_planilha_fixo.h"
#include "core/routines/log.h"
#include "platform/db/dberror.h"

#include <QSqlDatabase>

namespace lavrix::case_intake {

namespace {

// The window's side of the run: every call crosses to the window's thread.
class InteracaoJanela final : public InteracaoImportacao {
public:
    explicit InteracaoJanela(QPointer<TFrm_Importacao_Planilha_Fixo> janela) : m_janela(std::move(janela)) {}

    // Queued, so the import never waits for painting. The values are captured by copy because the
    // lambda runs after this call has returned.
    void informa(const QString& etapa, int posicao, int total) override
    {
        QPointer<TFrm_Importacao_Planilha_Fixo> j = m_janela;
        if (!j) return;
        QMetaObject::invokeMethod(
            j, [j, etapa, posicao, total] { if (j) j->exibeEtapa(etapa, posicao, total); }, Qt::QueuedConnection);
    }

    // Blocks until the user answers, which keeps the captured references valid. It must be called
    // from a thread other than the window's, or it would deadlock. An empty string comes back if
    // the window is gone.
    QString associa(const PedidoAssociacao& pedido) override
    {
        QString r;
        QPointer<TFrm_Importacao_Planilha_Fixo> j = m_janela;
        if (!j) return r;
        QMetaObject::invokeMethod(
            j, [j, &pedido, &r] { if (j) r = j->perguntaAssociacao(pedido); }, Qt::BlockingQueuedConnection);
        return r;
    }

    // Same blocking exchange as associa, for the folder code of one client.
    QString codigoPasta(const QString& cliente) override
    {
        QString r;
        QPointer<TFrm_Importacao_Planilha_Fixo> j = m_janela;
        if (!j) return r;
        QMetaObject::invokeMethod(
            j, [j, &cliente, &r] { if (j) r = j->perguntaCodigoPasta(cliente); }, Qt::BlockingQueuedConnection);
        return r;
    }

private:
    QPointer<TFrm_Importacao_Planilha_Fixo> m_janela;
};

} // namespace

// Takes plain connection data instead of the connection, since a Qt SQL connection may only be
// used in the thread that created it.
AcessoImportacao AcessoImportacao::de(const db::Database& db) { return {db.target(), db.userName(), db.qt().password()}; }

TImportPlanFixo::TImportPlanFixo(TFrm_Importacao_Planilha_Fixo* janela, AcessoImportacao acesso, PlanilhaImportacao planilha,
                                 ContextoImportPlanFixo ctx)
    : m_janela(janela), m_acesso(std::move(acesso)), m_planilha(std::move(planilha)), m_ctx(std::move(ctx))
{
}

void TImportPlanFixo::run()
{
    ResultadoImportPlanFixo r;
    TFrm_Importacao_Planilha_Fixo* j = m_janela.data();
    if (!j) return;
    std::atomic<bool>& abortar = j->flagAbortar();
    QString conexao;
    try {
        db::Database db = db::Database::open(m_acesso.alvo, m_acesso.usuario, m_acesso.senha);
        conexao = db.connectionName();
        InteracaoJanela interacao(m_janela);
        r = ExecutaImportPlanFixo(db, m_planilha, m_ctx, interacao, abortar);
        db.close();
    } catch (const std::exception& e) {
        const QString erro = QString::fromUtf8(e.what());
        core::GravaLog(PastaLogImportacao(), QStringLiteral("LogImp"), QStringLiteral("Erro Interno ") + erro);
        // Drops any earlier outcome, so that the window receives only the stop status and the
        // error text.
        r = {};
        r.status = StatusParada;
        r.mensagem = QStringLiteral("Erro Interno : \r") + erro;
    }
    // Set after both paths, so a requested abort is reported even when the run ended in an error.
    if (abortar.load()) r.abortado = true;
    QPointer<TFrm_Importacao_Planilha_Fixo> jp = m_janela;
    // Waits for concluiExecucao, so run returns only after the window has processed the result.
    if (jp) QMetaObject::invokeMethod(jp, [jp, r] { if (jp) jp->concluiExecucao(r); }, Qt::BlockingQueuedConnection);
}

} // namespace lavrix::case_intake
