#pragma once
// The statements of the settlement dialog "Baixa De Conta": the record as
// the dialog reads it, the checks that look at other rows (accounts, the
// slip's manual interest, duplicates, other open slips), the cheque number
// taken atomically, the names the receipt and the cheque print, and the
// settlement's one transaction (GravaBaixaConta).
#include "payables/data/geracprbaixa.h"
#include "payables/rules/liberapg.h"
#include "platform/db/database.h"

#include <QString>
#include <optional>
#include <stdexcept>
#include <vector>

namespace lavrix::payables {

// The settings row's columns the dialog reads (Rirod_Default_).
struct ConfiguracaoLiberapg {
    bool geraJuros = false;     // Gerajuros
    bool transConta = false;    // TransConta
    bool obrigaUnidade = false; // obriga_unidade
    QString lanIpi, lanJuros, lanJurosDeb;
};
ConfiguracaoLiberapg LeConfiguracaoLiberapg(db::Database& db);

// The record with its current value; nullopt when it does not exist.
std::optional<CPRLiberapg> LeCPRLiberapg(db::Database& db, int cprIdent);
// The record from every column of its row (LeCPR, ColunasDaLinhaCPR).
CPRLiberapg CPRLiberapgDeColunas(const db::Params& colunas);

// Whether a bank or cash account with this code exists.
bool ContaLiberapgExiste(db::Database& db, const QString& codigo);
// The account's description: DescricaoDaConta (payables/data/baixas.h).
// Whether the slip has manual interest (juros_manual above 0).
bool BoletoComJurosManual(db::Database& db, int codigoBoleto);
// The open slips (situacao 0) linked to the record through
// Rirod_Boleto_Assoc.codigo_cpr.
int BoletosAbertosDaCPR(db::Database& db, int cprIdent);
// Another record of the same document, client, kind, sector, entry type,
// unit (and origin number when the record has one).
bool CPRLiberapgDuplicada(db::Database& db, const CPRLiberapg& r);

// The next cheque number: Uchec + 1 taken and saved by one statement, so
// two workstations never get the same number.
int ProximoChequeLiberapg(db::Database& db);

// The supplier's corporate name (Razao); the client's name is
// RazaoClienteBaixa (payables/data/baixas.h), the entry type's description
// DescricaoTipoLan (payables/data/rateioscusteio.h).
QString RazaoFornecedorLiberapg(db::Database& db, const QString& codigo);

// The payment names another record than the one being settled.
class BaixaDeOutraCPR : public std::runtime_error {
public:
    BaixaDeOutraCPR() : std::runtime_error("Esta baixa não pertence à CPR selecionada!") {}
};

// The expenses linked to a payable (Rirod_Debite_Assoc) take the account
// that paid it in nomebanco.
void AtribuiContaDebitesCPR(db::Database& db, int cprIdent, const QString& conta);

// What one settlement writes.
struct GravacaoBaixaConta {
    CPRLiberapg cpr;
    db::Params lidos;          // the record as read when the dialog opened (LeCPR)
    Baixa pagamento;           // the payment row, interest split off
    std::optional<Baixa> juros; // the interest row, when the interest was confirmed
    std::vector<Baixa> outrosJuros;     // further interest rows (a tuition agreement's fee part)
    std::vector<db::Params> outrasCPR;  // payables the settlement creates (a passed-on interest)
    int tipoBaixa = 3;         // 1, 2 or 3, decided before the transaction
    bool transferencia = false;
    bool multiplasMoedas = false;
    CambioBaixaCPR cambio;     // how the payment converts back to the record's currency
    QString usuario;
};

struct ResultadoBaixaConta {
    bool gravado = false; // false: another user changed the record; nothing written
    int bIdent = 0;
    int status = 0;
};

// In one transaction: the payment (audit "TBaixa"/"Inserir") through the
// ledger's writer, the interest rows, the payables it creates, the record brought up to date
// (GeracprBaixa: Valor_pg, status, history, commissions, recurrence), the
// expenses of a payable given the account in nomebanco, and the record's
// slip settled when all its records are. A failed save of the record rolls
// everything back and writes "TCpr"/"Baixa_ERGC"; the conflict then answers
// gravado false; any other failure is thrown after the
// rollback (BaixaDeOutraCPR before anything is written).
ResultadoBaixaConta GravaBaixaConta(db::Database& db, const GravacaoBaixaConta& g);

} // namespace lavrix::payables
