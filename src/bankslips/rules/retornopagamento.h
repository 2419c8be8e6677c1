#pragma once
// Importing the bank's answer to a payment remittance for one account:
// Bradesco's PagFor return (500-character records) or the FEBRABAN CNAB 240
// payment return of Santander, Itaú, Banco do Brasil and Bradesco
// Multipag. Paid payments settle their payables (TBaixaCPR, the system's
// codes joining the bank's), refused ones of a PagFor return release them
// for a new remittance, confirmed schedulings get a history line; every
// payment of the file comes back as a line with its outcome.
#include "bankslips/data/pagfordados.h"
#include "bankslips/rules/arquivos/tpagfor_bradesco.h"
#include "bankslips/rules/tbaixacpr.h"
#include "core/clock.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::bankslips {

inline constexpr const char* StatusAgendado = "Agendado";
inline constexpr const char* StatusPagoBaixado = "Pago/Baixado";
inline constexpr const char* StatusInconsistente = "Inconsistente";
inline constexpr const char* MensagemSemRegistroValido =
    "Nenhum registro válido retornado, verifique o arquivo de retorno.";
inline constexpr const char* MensagemSemRetorno = "Não foi encontrado um arquivo do tipo retorno !";
inline constexpr const char* MensagemOutraConta = "Este arquivo não pertence a conta bancária selecionada !";

struct LinhaRetornoPagamento {
    QString cprId;          // the payment's key as the list matches it
    int registro = 0;       // PagFor: the line of the file; CNAB 240: 1, 2, 3...
    QString tipoDoc, numDoc;
    QDate vencimento;
    QString codigoFornecedor, fornecedor;
    Currency valorCpr;
    QDate dataPagamento;
    Currency valorPago;
    QString situacao;       // PagFor: "99", "02", "01" or the bank's other code
    QStringList ocorrencias;  // the bank's codes, then the system's
    QString status;         // "Agendado", "Pago/Baixado", "Inconsistente" or empty
    bool temCPR() const { return !numDoc.isEmpty() && !codigoFornecedor.isEmpty(); }
};

enum class FamiliaRetorno { Nenhuma, PagFor, Cnab240 };
// 237 without the multi-payment option: PagFor; 033, 341, 001 and 237 with
// it: CNAB 240; any other bank: none.
FamiliaRetorno FamiliaDaConta(const ContaPagamento& conta);

// The situation of a PagFor payment: "11" becomes "99", "22" "02"; then a
// code whose entry has a type other than "3", "S2" and "S3" makes it "99".
QString CodigoSituacaoTransacao(const QString& situacao, const QStringList& ocorrencias,
                                const QList<OcorrenciaPagFor>& entradas);
// "Pago/Baixado" for "02", "Inconsistente" for "99", "Agendado" otherwise.
QString SituacaoLinha(const QString& codigo);

struct TotaisRetorno {
    Currency agendado;       // the payables' values of the scheduled lines
    Currency pago;           // the paid values of the settled lines
    Currency inconsistente;  // the payables' values of the inconsistent lines
};
TotaisRetorno CalcularTotais(const QList<LinhaRetornoPagamento>& linhas);

// The detail memo of a line: its codes that have an entry, with their
// descriptions (the last entry of a code wins), as the account's bank
// lays them out.
QString DetalheOcorrencias(const QString& banco, const LinhaRetornoPagamento& linha,
                           const QList<OcorrenciaPagFor>& entradas);

// The payer's CNPJ of a PagFor return: the account's unit's, else the firm's.
QString CNPJPagador(db::Database& db, const ContaPagamento& conta, const QString& cnpjFirma);

struct ImportacaoRetorno {
    bool importou = false;
    QString aviso;       // shown as a warning when not empty
    QList<LinhaRetornoPagamento> linhas;
};

class ImportacaoRetornoPagamento {
public:
    explicit ImportacaoRetornoPagamento(db::Database& db, const core::Clock& relogio = core::systemClock());

    // By the account's family; nothing for another bank.
    ImportacaoRetorno Importar(const ContaPagamento& conta, const QString& arquivo,
                               const QList<OcorrenciaPagFor>& entradas, const QString& cnpjFirma);
    ImportacaoRetorno ImportarPagFor(const ContaPagamento& conta, const QString& arquivo,
                                     const QList<OcorrenciaPagFor>& entradas, const QString& cnpjPagador);
    ImportacaoRetorno ImportarCNAB240(const ContaPagamento& conta, const QString& arquivo);

private:
    // The payables' document, supplier and value copied into their lines.
    void PreencherRegistros(QList<LinhaRetornoPagamento>& linhas, const QStringList& ids);
    void RegistrarAgendamento(int cprIdent);

    db::Database& m_db;
    const core::Clock& m_relogio;
    TBaixaCPR m_baixa;
};

} // namespace lavrix::bankslips
