#pragma once
// The statements of the apportionment of receivables over cost sectors by
// their time sheets: the receivable search, the time sheets a receivable is
// weighed by, the sector rows of a receivable or of its payments, the marks
// and notes, and the links of time sheets to the receivable
// (Rirod_RateioCPRFT_Hist). Every value is bound.
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::contracts {

// The search conditions of the apportionment screen.
struct FiltroRateioCPR {
    QString cliente;             // prefix of Cliente
    QStringList clientes;        // multi-selections
    QStringList fornecedores;
    QStringList tiposLan;
    QStringList contratos;
    QString setorCusto;          // Centro
    QString tipoDoc, numDoc;     // prefixes
    QString representante, excluirRepresentante;
    QString tipoLan, contrato;   // prefixes
    QString obs;                 // contained
    QString tipoDocOr, numDocOr; // exact, prefix
    QString numNf, conta, portador;
    std::optional<Currency> valor;
    QString unidade;             // prefix, or no unit
    std::optional<Currency> valorTotal;
    bool regerar = false;        // "Buscar já rateadas e regerar seus rateios"
    int status = -1;             // hours mode: 0..4; -1 every one of them
    bool porValor = false;       // value mode: the project and the ticked statuses instead
    int projeto = -1;            // value mode: the chosen project (-1 none)
    bool soProjeto = false;      // "Buscar apenas CPR's do projeto selecionado"
    QList<int> statusMarcados;   // value mode: empty, no status condition
    bool usarDatas = true;
    int dataUsar = 2;            // 0 competence, 1 due, 2 scheduled, 3 settled, 4 typed
    QDate inicio, fim;
    int ordem = -1;              // position of "Listar Por:"; -1 none
    int cprIdent = -1;           // one-invoice mode: only this receivable
    QString usuario;             // whose blocked entry types are left out
};

struct ContaRateio {
    int id = 0;
    QString tipoDoc, numDoc, cliente, nomeCliente, tipo, tipoLan, contrato, conta, numNf, historico;
    QDate vencimento, programada;
    Currency valor, valorPago;
    int status = 0;
    bool baixado = false;
    int identRate = 0;
    int projeto = 0; // Id_Projeto; 0 none
};

struct TotaisRateioCPR {
    int contas = 0;
    Currency atual;    // Valor - Valor_pg
    Currency liberado; // Valor
};

db::SqlCondition condicaoContasRateio(db::Database& db, const FiltroRateioCPR& f);
QList<ContaRateio> contasRateio(db::Database& db, const FiltroRateioCPR& f);
TotaisRateioCPR totaisRateio(db::Database& db, const FiltroRateioCPR& f);
std::optional<ContaRateio> contaRateio(db::Database& db, int cprIdent);

// The time sheets a receivable is weighed by (hours mode): the client's
// zero-value sheets of its contract (none: no contract) and, when asked,
// of its account, dated within the period.
struct SelecaoFichasConta {
    QString cliente, contrato, conta;
    bool porConta = false;
    QDate inicio, fim;
};
struct FichaHoras {
    int numero = 0;
    QString contrato, setor, advogado;
    Currency hora; // the lawyer's hourly rate
    QString tempo; // "hh:mm"
};
QList<FichaHoras> fichasHoras(db::Database& db, const SelecaoFichasConta& s);
// The free sheets of that selection (no receivable); without an invoice
// unless comFatura. Ordered by number.
QList<int> fichasLivres(db::Database& db, const SelecaoFichasConta& s, bool comFatura);

// A run's reads, one statement per table: the receivables among the
// identifiers (by identifier), and the zero-value sheets of the period of
// these clients, each with what fichasHoras and fichasLivres look at, so
// that a receivable's selection is taken from them in memory.
QHash<int, ContaRateio> contasRateioPorId(db::Database& db, const QList<int>& cprIdents);
struct FichaDaExecucaoRateio {
    FichaHoras horas;
    QString cliente, contrato, conta; // as stored (Null empty)
    bool comAdvogado = false;         // its lawyer exists: it weighs
    bool comFatura = false;
    bool vinculada = false;           // Cpr_Ident_Fixa set
};
QHash<QString, QList<FichaDaExecucaoRateio>> fichasRateioDosClientes(db::Database& db, const QStringList& clientes,
                                                           const QDate& inicio, const QDate& fim);
// The sheet belongs to the selection (as condicaoFichasConta reads it).
bool fichaNaSelecao(const FichaDaExecucaoRateio& f, const SelecaoFichasConta& s);

// Payments of a receivable.
struct PagamentoConta {
    int id = 0;
    Currency valor;
    int identRate = 0;
};
QList<PagamentoConta> pagamentosConta(db::Database& db, int cprIdent);

// Sector rows and marks.
void apagaRateioConta(db::Database& db, int cprIdent);
void apagaRateioPagamento(db::Database& db, int pagamento);
void insereRateioConta(db::Database& db, int cprIdent, const QString& setor, Currency valor);
void insereRateioPagamento(db::Database& db, int pagamento, const QString& setor, Currency valor);
// A receivable's or payment's sector rows in one statement, in the order
// given (their keys ascend in it), as one insert each would write them.
void insereRateiosConta(db::Database& db, int cprIdent, const QList<QPair<QString, Currency>>& linhas);
void insereRateiosPagamento(db::Database& db, int pagamento, const QList<QPair<QString, Currency>>& linhas);
void marcaContaRateada(db::Database& db, int cprIdent, int identRate);
// marcaContaRateada and acrescentaHistoricoConta in one statement.
void marcaContaRateadaComNota(db::Database& db, int cprIdent, int identRate, const QString& linha);
void marcaPagamentosRateados(db::Database& db, int cprIdent);
void desmarcaPagamentosRateados(db::Database& db, int cprIdent);
// Appends a line to the receivable's Historico (carriage return between lines).
void acrescentaHistoricoConta(db::Database& db, int cprIdent, const QString& linha);

// A block's writes gathered across receivables: each receivable's sector
// rows with the note of its mark (gravaRateiosDasContas), and the sheets it
// links with their invoice number and note (vinculaFichasDasContas). Both
// write what insereRateiosConta with marcaContaRateadaComNota(…, 1, nota),
// and vinculaFichasDaConta, would write receivable by receivable, in the
// same order, in a few statements for the whole block. The receivables are
// distinct.
struct RateioContaDoBloco {
    int cprIdent = 0;
    QList<QPair<QString, Currency>> linhas;
    QString nota;
};
void gravaRateiosDasContas(db::Database& db, const QList<RateioContaDoBloco>& contas);
struct VinculoFichasDoBloco {
    int cprIdent = 0;
    QList<int> numeros;
    QString fatura, nota;
};
void vinculaFichasDasContas(db::Database& db, const QList<VinculoFichasDoBloco>& vinculos, const QString& usuario);

// Time-sheet links.
// Links a sheet to the receivable: Cpr_Ident_Fixa, Status 1 unless 2, the
// note; the invoice number too when given.
void vinculaFicha(db::Database& db, int numero, int cprIdent, const std::optional<QString>& fatura, const QString& nota);
// Cancels the active history rows of this receivable and sheet and inserts
// a new one.
void registraVinculoFicha(db::Database& db, int cprIdent, int numero, const QString& usuario);
// vinculaFicha and registraVinculoFicha for several sheets of one receivable
// with one note, a few statements in all: the same rows, the history rows
// inserted in the sheets' order.
void vinculaFichasDaConta(db::Database& db, const QList<int>& numeros, int cprIdent,
                          const std::optional<QString>& fatura, const QString& nota, const QString& usuario);
// Cancels every history row of the receivable (all sheets), or of the
// sheet (any receivable), or of the pair.
void cancelaHistoricoConta(db::Database& db, int cprIdent, const QString& usuario);
void cancelaHistoricoFicha(db::Database& db, int numero, const QString& usuario);
void cancelaHistoricoVinculo(db::Database& db, int cprIdent, int numero, const QString& usuario);
// Releases a sheet from its receivable: Cpr_Ident_Fixa null, Status kept at
// 2, else 1 while the sheet is in an invoice in force and 0 otherwise; the
// invoice number written by the hours mode (the receivable's number) is
// cleared; the note appended when given.
void liberaFicha(db::Database& db, int numero, const QString& numDocConta, const QString& nota);
// Whether the sheet is of the client.
bool fichaDoCliente(db::Database& db, int numero, const QString& cliente);
// Sheets whose Cpr_Ident_Fixa is the receivable.
QList<int> fichasDaConta(db::Database& db, int cprIdent);
// Sheets with an active history row for the receivable.
QList<int> fichasVinculadas(db::Database& db, int cprIdent);
// Earliest and latest Data of the receivable's sheets (null when none).
QPair<QDate, QDate> periodoFichasConta(db::Database& db, int cprIdent);

// One-invoice mode: a sheet of the list.
struct FichaRateio {
    int numero = 0;
    QDate data;
    QString pasta, horas, advogado, setor, descricaoSetor, cliente;
    Currency valor, valorSeFaturavel;
    bool vinculada = false;
};
struct SelecaoCandidatas {
    QString cliente, contrato;
    bool comFatura = false;     // the installation takes invoiced sheets too
    QList<int> status;          // empty: by the parameter
    bool somenteOkCobranca = false; // RateiaFatFixaFTOKCob
    QDate inicio, fim;
    QStringList pastas;
};
QList<FichaRateio> fichasCandidatas(db::Database& db, const SelecaoCandidatas& s);
QList<FichaRateio> fichasVinculadasDetalhe(db::Database& db, int cprIdent, const QString& cliente);
// Sector weights (sum of ValorT_Se_Faturavel) of the given sheets of the
// client, ordered by sector.
QList<QPair<QString, Currency>> pesosSetoresFichas(db::Database& db, const QString& cliente, const QList<int>& numeros);
QString descricaoSetor(db::Database& db, const QString& setor);
// Cost sectors and business units (code, description) for the search lists.
QList<QPair<QString, QString>> setoresCustoRateio(db::Database& db);
QList<QPair<QString, QString>> unidadesRateio(db::Database& db);

} // namespace lavrix::contracts
