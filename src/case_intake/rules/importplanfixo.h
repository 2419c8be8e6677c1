#pragma once
// The fixed-layout import run: every workbook row with a process staged
// group by group (mandatory fields, registry values through the saved
// associations or the user's answer), then, when no row had a problem,
// each new folder written with its lawsuit, objects, movements, deadlines
// and products in one transaction. Runs on any thread with the caller's
// connection; whatever needs the user goes through the interaction, and
// the abort flag is read before each row, after each question and before
// the writing.
#include "case_intake/rules/layoutfixo.h"
#include "case_intake/rules/validalayoutplanilha.h"
#include "platform/db/database.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <utility>
#include <vector>

namespace lavrix::case_intake {

// Run status shared with the window: 0 idle or running, 1 finished, 2
// finished with errors, 3 stopped with a message.
enum StatusImportacao : int { StatusOcioso = 0, StatusSucesso = 1, StatusErros = 2, StatusParada = 3 };

struct ContextoImportPlanFixo {
    QString usuario;
    QString computador;           // the history rows' ip
    bool novasDistribuicoes = false;
    QStringList obrigatorios;     // the fields that must be filled
    QStringList naoSolicita;      // the keys whose missing values are left empty
};

// A workbook value the registries do not know, put to the user.
struct PedidoAssociacao {
    QString campo;
    QString valor;
    QString processo;
    bool obrigatorio = false;
    RegistroAssociacao registro;
    std::vector<std::pair<QString, QString>> registros; // code, name
};

// The code answered by the association dialog: a code, or one of these.
inline const char* const kNaoCadastrado = "-1";

class InteracaoImportacao {
public:
    virtual ~InteracaoImportacao() = default;
    // A step: the status panel's text, the progress (position of total) and
    // a line of the monitoring memo.
    virtual void informa(const QString& etapa, int posicao, int total) = 0;
    // The association dialog: the chosen code, kNaoCadastrado, or empty
    // (no record to choose, or the run aborted).
    virtual QString associa(const PedidoAssociacao& pedido) = 0;
    // The folder-code page for a client that cannot be numbered: the code
    // typed and checked there, empty when none.
    virtual QString codigoPasta(const QString& cliente) = 0;
};

struct ResultadoImportPlanFixo {
    int status = StatusOcioso;    // stays 0 when aborted
    bool abortado = false;
    QString mensagem;             // the stop message (status 3)
    QStringList erros;            // the problems of the staged rows
    QStringList log;              // what was written
    QStringList jaCadastrados;    // processes already registered, not imported
    QStringList pastas;           // the folders made
};

// The folder of the import logs: the per-user base folder + "Log/ImportPlanilha".
QString PastaLogImportacao();
// The MD5 of a row's joined cells, as hexadecimal text.
QString HashLinha(const QString& unido);
// The text of a yes/no cell as 1 or 0 ("1", "-1", "S", "Sim", "X", "True"…).
bool ValorLogico(const QString& texto);

ResultadoImportPlanFixo ExecutaImportPlanFixo(db::Database& db, const PlanilhaImportacao& planilha,
                                              const ContextoImportPlanFixo& ctx, InteracaoImportacao& interacao,
                                              const std::atomic<bool>& abortar);

} // namespace lavrix::case_intake
