#pragma once
// The decisions of the slip button "B" ("Imprime Boleto") of the
// payables/receivables screen over the rows it lists: the guards before a
// slip, the checks of the rows a slip covers, the amount and due date of one
// slip for all, the call the slip-issuing screen receives on each road and
// the groups of the installations that issue one slip per client and
// contract. The screen asks the questions and opens the screens.
#include "core/routines/ajusteperfil.h"
#include "payables/data/registrocpr.h"
#include "platform/dataset/recordset.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace lavrix::payables {

enum class DiferencaBoletoCpr {
    Status7Aceito,       // a receivable awaiting exchange (7) may have a slip
    BoletoPorContrato,   // laser: one slip per client and contract of the listing
};

inline const std::vector<core::LinhaDiferenca<DiferencaBoletoCpr>>& TabelaAjusteBoletoCpr()
{
    static const std::vector<core::LinhaDiferenca<DiferencaBoletoCpr>> tabela = {
        {"Ulmo*", DiferencaBoletoCpr::Status7Aceito},
        {"Wexil", DiferencaBoletoCpr::BoletoPorContrato},
    };
    return tabela;
}

// One listed receivable as the slip sees it.
struct LinhaBoletoCPR {
    int ident = 0;
    QString cliente, numdoc, nossoNumero, pasta, contrato, prConta;
    int status = 0;
    int boleto = 0; // codigo_boleto
    Currency valor, valorPg;
    QDateTime vencimento, digitacao;
    // Valor - Valor_pg as it stands (the amounts of a slip for several).
    Currency aberto() const { return valor - valorPg; }
    // The listing's current value: never below 0.
    Currency atual() const;
};

// The listing's row (an index of the record set) and every row, in order.
LinhaBoletoCPR LinhaBoletoDaListagem(const db::RecordSet& rs, int linha);
QList<LinhaBoletoCPR> LinhasBoletoDaListagem(const db::RecordSet& rs);

QString MensagemStatusSemBoleto();

// Guards 1 to 4 of "B", in their order: the message of the first that
// refuses, nullopt when none does. possuiBoleto: CPRPossuiBoleto;
// gradeFiltrada: the grid shows fewer rows than the search returned.
std::optional<QString> RecusaBoletoCPR(bool editando, bool possuiBoleto, bool gradeFiltrada, int status);

// Whether the current receivable goes on to the question "Imprimir
// boleto?": status below 4 (or 7 where the profile takes it) and something open.
bool BoletoPermitidoCPR(int status, Currency aberto, const QString& perfil);

// The rows of a slip for every listed one: all of the first row's client,
// none settled, partly settled, cancelled or refused; with checaBoleto none
// already with a slip. The refusal's message, or nullopt.
std::optional<QString> ConfereClientesBoleto(const QList<LinhaBoletoCPR>& linhas);
std::optional<QString> ConfereLinhasBoleto(const QList<LinhaBoletoCPR>& linhas);

// The open amount of the rows below status 4 (a row awaiting exchange
// passes the checks but adds nothing) and the latest due date of all rows.
Currency SomaAbertaBoleto(const QList<LinhaBoletoCPR>& linhas);
QDateTime VencimentoMaisTardio(const QList<LinhaBoletoCPR>& linhas);

// What the slip-issuing screen receives (origin 1, the receivable screen).
struct ChamadaBoletoCPR {
    QString numeroTitulo, nossoNumero, cliente, conta;
    QDate vencimento;
    Currency valor;
    bool todos = false; // "SIM": one slip per receivable listed
    ContaPastaCPR pasta; // the folder's payer account and tuition contract
    QList<int> cprs;     // what the slip collects
};

// The three laser roads: one slip for every listed row, one slip per listed
// row ("SIM"), the current row alone.
enum class RoteiroBoletoLaser { UmParaTodas, UmPorConta, Atual };

// What the slip-issuing screen receives (origin 1): the document, due date,
// nosso número and client of the row the road names (the last listed row for
// the roads over the listing), the bank account, the amount, the print-all
// flag, the folder's payer account and contract, and the receivables the
// slip collects.
ChamadaBoletoCPR DadosBoletoLaser(RoteiroBoletoLaser roteiro, const QList<LinhaBoletoCPR>& linhas,
                                        const LinhaBoletoCPR& atual, const QString& conta, const ContaPastaCPR& pasta);

// One slip per client and contract of the listing: the group's rows in the
// listing's order, its open amount (Valor - Valor_pg of every row) and the
// row whose texts the slip takes (the group's last).
struct GrupoBoletoCPR {
    QString contrato, cliente;
    QList<LinhaBoletoCPR> linhas;
    Currency valor;
    const LinhaBoletoCPR& ultima() const { return linhas.last(); }
};
QList<GrupoBoletoCPR> GruposBoletoContrato(const QList<LinhaBoletoCPR>& linhas);

// The call of one group: that group's receivables only, one slip ("NAO").
ChamadaBoletoCPR DadosBoletoGrupo(const GrupoBoletoCPR& g, const QString& conta, const ContaPastaCPR& pasta);

// The deposit slip's dates as day numbers (days since 30/12/1899; 0 for none).
Currency DiaDaBoleta(const QDateTime& data);

// The slip's bank account: the bearer when filled, else the settings row's.
QString ContaBoletoCPR(const QString& portador, const QString& bancoPadrao);

} // namespace lavrix::payables
