#pragma once
// The collection remittance of the older collection road after the search:
// the titles chosen into the work table (CobrTemp), the borderô code the
// remittance receives and the confirmation that moves each work row into
// its receivable (history line, borderô, "Aguardando Confirmação", bearer,
// programmed date) and deletes it.
#include "bankslips/record/conveniocobranca.h"
#include "bankslips/record/enviocobranca.h"
#include "bankslips/rules/resultado.h"
#include "core/routines/datas.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace lavrix::bankslips {

// --- texts ------------------------------------------------------------------------
// The list's texts of a collection status (by its first digit) and of a
// receivable status; empty for other values.
QString TextoStatusCobrancaLista(std::optional<int> statusCob);
QString TextoStatusCPRLista(std::optional<int> status);
// The items of "Status Sistema:" (0 .. 6 the statuses, then "Para Cobrar"
// and "Nenhum") and of "Status Cobrança" (0 .. 8, then "Todos").
QStringList ItensStatusSistemaCobranca();
QStringList ItensStatusCobranca();
// The filter value of an item index of each list.
int StatusSistemaDoItem(int indice);
int StatusCobrancaDoItem(int indice);

// A number as the screen shows it: a comma between groups of three, a
// point before the two decimals, then a blank (or "-" when negative),
// right-aligned in the width; asterisks when it does not fit.
QString NumeroTelaCobranca(Currency valor, int largura = 16);

// --- search -------------------------------------------------------------------------
// The receivables of one client, due date, city and state joined into one
// row (GroupaContasCobranca): "FAT", no number, the sums, the discount
// amount summed, the due date also as programmed date, today as issue and
// sending date, the receivables kept in receberes.
QList<ContaEnvioCobranca> AgrupaContasCobranca(const QList<ContaEnvioCobranca>& contas, const QDate& hoje);
// The list of the criteria (grouped when asked).
QList<ContaEnvioCobranca> ProcuraContasEnvio(db::Database& db, const CriteriosEnvioCobranca& criterios,
                                             const QDate& hoje);

// --- selection ----------------------------------------------------------------------
struct PedidoSelecaoCobranca {
    ConvenioCobranca convenio;   // the locked agreement
    QString carteira;            // "Numero da Carteira"
    int tipoCob = 0;             // remembered when the agreement was locked
    std::optional<Currency> limite;  // "Valor a Enviar"
    bool todos = true;           // "Todos" (every row) or "Marcados"
};
struct SelecaoCobranca {
    int inseridos = 0;
    Currency total;              // the running total of what went in
    QStringList erros;           // the database's text of each refused title
    bool limitou = false;        // the limit stopped the run
};
// The rows in list order into the work table. Refused: an empty carteira,
// no row ("Marcados"). A refused title's open value leaves the total and
// the run goes on; the run stops after the row that takes the total above
// the limit. progresso(i, n) follows the rows.
Resultado<SelecaoCobranca> SelecionaTitulosCobranca(db::Database& db, const PedidoSelecaoCobranca& pedido,
                                                    const QList<ContaEnvioCobranca>& linhas,
                                                    const std::function<void(int, int)>& progresso = {});
QString MensagemAlgumasNaoEnviadas();
QString MensagemTotalSelecionado(Currency total);

// --- file -------------------------------------------------------------------------
// The checks of "Gera o CNAB" in order; the first refusal's text.
struct VerificacaoGeracaoCobranca {
    QString carteira;
    QString sequencial;          // "Numero Sequencial de envio do Arquivo"
    QString caminho;             // "Path do arquivo"
    QString razaoSocial;
    bool agrupa = false;
};
std::optional<QString> RecusaGeracaoCobranca(db::Database& db, const QString& banco, const VerificacaoGeracaoCobranca& v);
// The borderô question of a written file.
QString PerguntaBorderoCobranca(int bordero);

// --- borderô ------------------------------------------------------------------------
// The code of "Confirma Envio": the bank number zero-filled to 3 and the
// counter to 6.
QString CodigoBorderoEnvio(const QString& numeroBanco, int bordero);
// The work table's sum of values for a bank (the audit rows' value).
Currency SomaTitulosCobranca(db::Database& db, const QString& banco);
// Takes the counter in one statement with its read, writes the code on
// every work row of the bank and the audit row ("TEnvio", operacao, par1,
// empty, the code, the sum), all in one transaction. The code is formed
// with the counter as it was before it grew. Refused for an unknown
// agreement.
enum class FormaBordero { Arquivo, Envio };  // "Gera o CNAB" (8) or "Confirma Envio" (9)
Resultado<QString> TomaBorderoCobranca(db::Database& db, const QString& codigoConvenio, FormaBordero forma,
                                       const QString& usuario);

// --- confirmation ---------------------------------------------------------------------
// ChecaDmais1: forward to a working day, n days on, and forward again to a
// working day.
QDate ChecaDmais1(int n, const QDate& data, const core::Feriados& feriados);

struct PedidoConfirmacaoCobranca {
    ConvenioCobranca convenio;
    QString marca;               // "IMEDIAT" or "Depois"
    QString carteira;
    QString instrucao1;
    QString instrucao2;
    bool agrupa = false;
    QString usuario;
    QDateTime agora;
    core::Feriados feriados;
    QString formatoData = QStringLiteral("dd/MM/yyyy");
};
struct ConfirmacaoCobranca {
    int confirmados = 0;         // work rows moved into their receivables
    int mantidos = 0;            // rows kept after an error
    QString bordero;             // the last row's borderô
    Currency total;
    bool erro() const { return mantidos > 0; }
};
// ConfirmaCnab: each work row of the bank in one transaction with its
// receivables (found by the row's key, type, number and client; a grouped
// row's by those recorded with it) and its deletion; a row that fails is
// kept. The audit row ("TEnvio", "ConfrmCOB", the mark, "OK" or "Erro
// Atualiz.", the last borderô, the sum) closes the run. Refused with
// nothing done when there is no row (or, without grouping, the first has
// no number).
Resultado<ConfirmacaoCobranca> ConfirmaCnab(db::Database& db, const PedidoConfirmacaoCobranca& pedido);
QString MensagemSemRegistrosConfirmacao();
QString MensagemErroConfirmacao();

// The history line of a sent receivable (with its leading carriage return).
QString LinhaHistoricoEnvioCobranca(const PedidoConfirmacaoCobranca& pedido, const QString& bordero);

} // namespace lavrix::bankslips
