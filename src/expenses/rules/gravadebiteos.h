#pragma once
// The expense of a billed service order: when a billing run of service
// orders marks an order billed and TipoDebiteFaturamentoOS names an expense
// type, the order becomes an expense of the client of its folder, already
// paid to the lawyer through the run's invoice ("FAT" and its number) and
// linked to the payable of the order's sector. GravaDebiteOS runs inside the
// run's transaction (its own writes in one savepoint) and answers an outcome;
// the run shows the messages after it rolls back.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace lavrix::expenses {

// The order as the run lists it.
struct OrdemDebiteOS {
    QString ident;        // the order's key (Ident), as listed
    QString pasta;        // Codigo_Comp
    QString advogado;     // the lawyer who carried the order out
    QString unidade;
    QString setor;        // AG_Setor
    QString codMov;       // the order's type
    Currency valor;       // valor_agenda
    QDateTime dataCumprimento; // invalid: not complied with a date
};

// A payable the run created, with the sector it pays.
struct CprSetorOS {
    int cpr = 0;
    QString setor;
};

// The run's values and options.
struct RunDebiteOS {
    QString tipoDebite;     // TipoDebiteFaturamentoOS
    QString fatura;         // the invoice number
    QDate competencia;      // the payable's competence date
    QDate vencimento;       // the payable's due date
    QString advogadoUnico;  // "Advogado único para debites"; empty: the order's lawyer
    bool gravaTipoOS = true;          // "Gravar o tipo da OS na descrição do debite"
    bool gravaDescricaoInicial = false; // "Gravar a descrição inicial da OS na descrição do debite"
    bool forcaContrato = false;       // the settings row's Forca_cumprimento_Contr
    std::vector<CprSetorOS> setores;  // the run's sector list
    QString usuario;
    QDateTime agora;
};

struct ResultadoDebiteOS {
    bool gravado = false;
    int numero = 0;                 // the expense's number
    std::optional<int> cpr;         // the payable it was linked to
    // A stop: the message to show before the run's own (the contract's or
    // the inactive client's refusal, or "Erro na gravação do debite. " and
    // the reason); falhaGravacao marks the insert failure, whose audit row
    // RegistraFalhaDebiteOS writes after the run's rollback.
    QString mensagem;
    bool falhaGravacao = false;
};

// The lines the expense's description gets from the order.
struct DadosDescricaoOS {
    QString ident;
    QString outraParte;
    QString numeroProcesso, comarca, tribunal, vara;
    QString conta;
    QString tipoOS;           // the type's description
    QString descricaoInicial; // DescricaoInicialOS
};

// The text so far, a line break and the order's five lines, each ended by a
// line break; then the type (and a line break) and the initial description
// as the options say.
QString MontaDescricaoDebiteOS(const QString& textoAteAgora, const DadosDescricaoOS& d, bool gravaTipoOS,
                               bool gravaDescricaoInicial);

// "Despesa não cobrada por regra de contrato." and a carriage return: the
// opening of a not-charged expense's description.
QString AberturaDebiteNaoCobradoOS();

// A text as a whole number; nullopt when empty or not a number.
std::optional<int> IntOuNulo(const QString& texto);

// The payable of the sector in the run's list; nullopt when none.
std::optional<int> LocalizaCprDoSetor(const std::vector<CprSetorOS>& setores, const QString& setor);

ResultadoDebiteOS GravaDebiteOS(db::Database& db, const OrdemDebiteOS& ordem, const RunDebiteOS& run);

// The audit row of a failed expense insert ("FatOS", "ERRDebite"), written
// by the run after its rollback.
void RegistraFalhaDebiteOS(const QString& fatura, const ResultadoDebiteOS& r);

} // namespace lavrix::expenses
