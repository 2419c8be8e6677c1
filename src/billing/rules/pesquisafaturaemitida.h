#pragma once
// "&Procurar" of "Cancela/Reimprime Fatura": an issued invoice found by its
// number (compared for equality), its time sheets listed (by their invoice
// column, else through the active links of its receivables), its figures
// restored from the receivables, and the document type and client the links
// name. A user bound to a client finds only that client's invoices.
#include "billing/data/fichasfaturamento.h"
#include "billing/record/fichafaturamento.h"
#include "billing/rules/retencaofatura.h"
#include "core/money/retencoes.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace lavrix::billing {

struct CriteriosFaturaEmitida {
    QString numero;
    QString tipoDoc;
    QString cliente;            // the client field (used while its group is visible)
    bool clienteVisivel = true;
    QString clienteVinculado;   // the user's bound client
    bool agrupaPasta = false;
    bool agrupaConta = false;
    // "Faturar para outro cliente": the code the list carries as every time sheet's client.
    QString outroCliente;
    // The invoicing tab's currency options.
    bool multiplasMoedas = false;
    bool converte = false;
    QString moedaFatura;
    QString moedaDestino;
    QDate dataCambio;
    bool naoReter = false;
    OpcoesValoresFicha valores; // how the rows' values are computed
};

enum class FalhaFaturaEmitida {
    Nenhuma,
    SemNumero,      // error
    NaoEncontrada,  // error: no receivable of the number and type
    VariosClientes, // error: give the client
    NaoLocalizada,  // warning: neither time sheets nor receivables
    SemFichas,      // warning: receivables but no listed time sheet
};
// The message of a failure ("" for none) and whether it is a warning.
QString MensagemFaturaEmitida(FalhaFaturaEmitida f);
bool AvisoFaturaEmitida(FalhaFaturaEmitida f);

struct FaturaEmitida {
    FalhaFaturaEmitida falha = FalhaFaturaEmitida::Nenhuma;
    std::vector<FichaFaturamento> fichas;
    QList<int> listaCpr;              // ListaCprFatura: set when found through the links
    bool clienteIngles = false;
    core::ValoresRetencao retencoes;  // RetIRRF ... RetINSS
    Currency totalRetencao;
    // PercRetencao: set for an invoice in another currency, not converted, with retentions.
    std::optional<core::ValoresRetencao> percentuais;
    Currency totalBruto;
    QString numeroImpressa;           // NumeroFaturaImpressa
    // The type and client the active links name (set when found).
    QString tipoDoc;
    QString cliente;
};

FaturaEmitida PesquisaFaturaEmitida(db::Database& db, const CriteriosFaturaEmitida& c);

// The discount of a reprint: the manual amount typed (over the gross), else
// the client's discount, else the issued receivable's, each when positive.
struct EntradaDescontoReimpressao {
    std::optional<Currency> manual;  // "Inserir desconto manual" checked: the amount typed
    Currency totalBruto;
    QString numero;
    QString tipoDoc;
    QString cliente;                 // the first listed time sheet's
};
DescontoFatura DescontoReimpressao(db::Database& db, const EntradaDescontoReimpressao& e);

} // namespace lavrix::billing
