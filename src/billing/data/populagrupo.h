#pragma once
// The rows of the grouped invoices: one per time sheet of the invoice, with
// its account, folder and lawsuit (the grouped invoice by account, folder
// and lawsuit) and, for the linked-folder invoice, the main folder of its
// chain of linked folders. The rows are exactly the invoice's time sheets:
// what is missing (lawyer, service, folder, account) shows as "Não
// informada"/"Não informado" instead of dropping the row, and converted
// values use the screen's one exchange date.
#include "billing/data/fichasfaturamento.h"
#include "billing/rules/pastasrelacionadas.h"

#include <QDate>
#include <QList>
#include <vector>

namespace lavrix::billing {

struct LinhaGrupoFatura {
    int numero = 0;         // the time sheet
    QString cliente;        // the paying client's code
    QString advogado;       // lawyer's name
    QString tipo;           // service description
    QDate data;
    QString tempo;
    Currency valor, valorT; // converted when the invoice converts
    QString descricao;      // the time sheet's observation
    QString prConta;        // account, "Não informada" when missing
    QString identificador;  // the client's own reference of the folder
    QString pasta;          // folder code, "Não informada" when missing
    QString descPasta;
    QString obsPasta;
    QString outraParte;
    QString processo;       // the folder's latest lawsuit number
    QString lkCliente;      // client's name
    bool pessoaFisica = false;
    QString calcObs;        // observation and the contract's description

    // The linked-folder invoice.
    QString principal;      // main folder, "Não informada" without folder
    int idOrdem = 0;        // position of the folder in the walk
    QString descricaoCompleta;

    // As stored (empty when null), for the walk and the folder lookups.
    QString codigoPasta;
    QString contaArmazenada;
};

struct OpcoesGrupoFatura {
    QList<int> fichas;          // the invoice's time sheets (the listed and confirmed ones)
    QString outroCliente;       // "Faturar para outro cliente": the client the rows carry
    // The contract note of each row.
    QString conta;              // the account filter
    QString contrato;           // the contract filter
    QString pasta;              // the typed folder filter
    bool selecaoPastas = false; // a folder multi-selection replaced the folder filter
    // Conversion into the target currency at the screen's exchange date.
    bool converte = false;
    QString moedaDestino;
    QDate dataCambio;
    // The linked-folder invoice's full description.
    bool exibeOutraParte = false;   // "Exibir nome da Outra Parte"
    bool exibeDistribuicao = false; // "Exibir dados da Distribuição Atual"
    bool exibeObjeto = false;       // "Exibir descrição do 1º Objeto cadastrado"
};

// The contract of a grouped row: the contract filter with a folder
// multi-selection, else the client's default contract for the account and
// the folder filter (empty: none).
QString ContratoDoGrupo(const QString& cliente, const QString& conta, const QString& contrato, const QString& pastaFiltro,
                        bool selecaoPastas, const ResolveContrato& resolve = {});

// What the full description adds from the folder's records.
struct DadosDescricaoPasta {
    QString comarca, tribunal, vara; // current distribution
    QString objeto;                  // first object's description
};

// Other party; lawsuit, district, court and division; first object; parts
// joined by ", ", each only when its box is checked and it is not blank.
QString DescricaoCompleta(const LinhaGrupoFatura& linha, const DadosDescricaoPasta& dados, const OpcoesGrupoFatura& o);

// The invoice's time sheets, ordered by account, folder, lawsuit and date.
std::vector<LinhaGrupoFatura> PopulaGrupo(db::Database& db, const OpcoesGrupoFatura& o, const ResolveContrato& resolve = {});

// The time sheets of an issued invoice: those carrying its number, else
// those linked to its receivables (active links); with a client, only that
// client's.
QList<int> FichasDaFaturaEmitida(db::Database& db, const QString& numero, const QString& cliente = {});
// The issued invoice's rows: values as stored, never converted.
std::vector<LinhaGrupoFatura> PopulaGrupoReimpressao(db::Database& db, const QString& numero, const QString& cliente,
                                                     OpcoesGrupoFatura o, const ResolveContrato& resolve = {});

// The Nome of the client the invoice is billed to instead ("Faturar para
// outro cliente"); empty when there is no such client.
QString NomeOutroClienteGrupo(db::Database& db, const QString& codigo);

// The linked-folder rows: the account's folders walked (OrdemPastasRelacionadas)
// over the links between them, ordered by account, main folder, walk and date.
std::vector<LinhaGrupoFatura> PopulaPastasRelacionadas(db::Database& db, const OpcoesGrupoFatura& o,
                                                       const ResolveContrato& resolve = {});

} // namespace lavrix::billing
