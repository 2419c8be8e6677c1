#pragma once
// The import worker: a thread of its own with its own database connection
// (a connection belongs to the thread that opened it) running the import
// over the window's loaded workbook. Everything it does to the window, the
// association dialog included, runs on the window's thread: progress as
// queued calls, questions as blocking queued calls. Its end reaches the
// window only through the run status, which the window's timer reads.
#include "case_intake/rules/importplanfixo.h"
#include "platform/db/connectiontarget.h"

#include <QPointer>
#include <QThread>

namespace lavrix::case_intake {

class TFrm_Importacao_Planilha_Fixo;

// Where and as whom the program's connection logged in.
struct AcessoImportacao {
    db::ConnectionTarget alvo;
    QString usuario;
    QString senha;
    static AcessoImportacao de(const db::Database& db);
};

class TImportPlanFixo : public QThread {
    Q_OBJECT
public:
    TImportPlanFixo(TFrm_Importacao_Planilha_Fixo* janela, AcessoImportacao acesso, PlanilhaImportacao planilha,
                    ContextoImportPlanFixo ctx);

protected:
    void run() override;

private:
    QPointer<TFrm_Importacao_Planilha_Fixo> m_janela;
    AcessoImportacao m_acesso;
    PlanilhaImportacao m_planilha;
    ContextoImportPlanFixo m_ctx;
};

} // namespace lavrix::case_intake
