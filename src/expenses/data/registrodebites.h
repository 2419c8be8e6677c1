#pragma once
// The expense screen's record set and its writes: the rows a search returns
// (every column), the writes keyed on the old number (Id_Cont only on
// insert), the deletion with the documents and the audit row in one
// transaction, and the screen's own lists (lawyers, sectors).
#include "expenses/rules/listasdebite.h"
#include "expenses/rules/novodebite.h"
#include "platform/dataset/recordset.h"
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::expenses {

// The pay and document choices of the search panel, in their order.
enum class PagoDebite { Pagos = 0, NaoPagos = 1, Todos = 2 };
enum class GedDebite { Com = 0, Sem = 1, Todos = 2 };
// "Listar por:", in its order.
enum class OrdemDebites { Numero, Advogado, Cliente, Data, TipoServico, ClienteTipo, ContaIdentificadora };

// The criteria the screen's search panel gives.
struct FiltroRegistroDebites {
    QString numero;   // empty: any
    int status = -1;  // -1: "Todos"
    QString advogado;
    QString advServ;
    QString cliente;
    bool clienteIgual = false; // "Igual"; otherwise "Inicia com"
    QString cpf;
    QString fatura;
    QString conta;
    QString depende;
    std::optional<Currency> valor, valorCliente;
    QString setor;
    QString descricao;
    QString tipoDeb;
    bool tipoEspecifico = false; // "Usar tipo de Debite específico"
    QString tipo;                // "D", "A" or empty for "Todos"
    QString unidade;
    QString solicitante;        // empty: any
    bool semSolicitante = false; // "Debites sem solicitante"
    QString pasta;
    int numeroOS = 0;
    PagoDebite pago = PagoDebite::Todos;
    GedDebite ged = GedDebite::Todos;
    QString moeda;
    bool usarDatas = false;
    QDate de, ate;
    bool usarDatasBaixa = false; // the invoice receivable's settlement
    QDate baixaDe, baixaAte;
    QString grupoEconomico, grupoFinanceiro, empreendimento;
    // "Filtros de Pagamento"; the payment dates both or neither.
    QString tipoDocPag, numDocPag, banco;
    QDate pagDe, pagAte;
    OrdemDebites ordem = OrdemDebites::Numero;
    QList<int> salvos; // saved since "&Procurar": shown whatever the filters
};

struct UsuarioPesquisaDebite;

// Prepares the record set (statements, keys, the date mask, the names the
// search joins: Cli_Ext, TipoDebite_ext, Setor_ext, never written) and opens
// it on the criteria.
void PreparaRegistroDebites(db::RecordSet& rs, const db::Database& db);
// With `pagina` above 0 ("Grid simplificado") it reads that many rows and
// the next ones as the record set is asked for more.
void AbreRegistroDebites(db::RecordSet& rs, const FiltroRegistroDebites& f, const UsuarioPesquisaDebite& u,
                         int pagina = 0);

// What the audit row of a deletion names.
struct ExclusaoDebite {
    int numero = 0;
    Currency valorAdv;
    QString cliente;
    QString advogado;
};
// The expense's document links and documents, the audit row "TDebite"
// "Apagar" and the row, all or nothing. False when the row did not exist.
bool ApagaDebite(db::Database& db, const ExclusaoDebite& e);

// The screen's lawyer list: every lawyer ordered by name (status and
// correspondent flag for the narrowed lists).
QList<AdvogadoDebite> AdvogadosDebite(db::Database& db);

// Every client's identifier accounts, by client and code (the integration
// layout's account list).
QList<ContaDebite> ContasDebite(db::Database& db);

// The screen's own sector list: sectors whose code does not end in ".",
// by code, or by description with OrdenacaoSetorCustoPorDescrica.
// comGrupos (Lodrim): the group codes too, by code. regra narrows the rows
// (a condition on "Setor.Codigo", such as the user's rule on sectors).
QList<SetorDebite> SetoresDebite(db::Database& db, bool porDescricao, bool comGrupos = false,
                                 const db::SqlCondition& regra = {});

// The client facts the record's client field reacts to; nullopt for an
// unknown code.
struct ClienteDebite {
    QString nome;
    bool exterior = false; // Ing
    int idioma = 0;        // 0 English, 1 Spanish
};
std::optional<ClienteDebite> LeClienteDebite(db::Database& db, const QString& codigo);

// The client's contacts (the requesters), by name.
QList<SolicitanteDebite> SolicitantesDebite(db::Database& db, const QString& cliente);

// The expense types whose code does not end in ".", by description.
QList<TipoDebite> TiposDebite(db::Database& db);
// The business units, by code.
QList<QPair<QString, QString>> UnidadesDebite(db::Database& db);
// The distinct states of the city list, and the cities by name.
QStringList UFsDebite(db::Database& db);
QList<CidadeDebite> CidadesDebite(db::Database& db);

// The currencies offered to an expense: those of Moeda_Indice 0, by code.
QStringList MoedasDebite(db::Database& db);

// The folder's client reference (the integration layout's CPF); empty for a
// blank code or a folder without one.
QString RefClientePastaDebite(db::Database& db, const QString& pasta);

} // namespace lavrix::expenses
