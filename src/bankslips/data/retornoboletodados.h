#pragma once
// The statements of a bank's return file: the slip a return record names,
// looked up within one account, the receivables it carries, the return log
// of each slip (the latest row current) and the reconciled rows of one
// return file for its report.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::bankslips {

// A receivable of a slip: its document number and status.
struct ParCPRRetorno {
    QString numDoc;
    int status = 0;
    bool operator==(const ParCPRRetorno&) const = default;
};

// The slip a return record found, with the distinct (document number,
// status) pairs of its receivables, in that order.
struct BoletoDoRetorno {
    int codigoBoleto = 0;
    int situacao = 0;
    QString nomeSacado;
    QString cpfCnpjSacado;
    Currency valorLiquido;
    Currency jurosManual;
    QDate vencimento;
    QList<ParCPRRetorno> cprs;
};

// The account's slip a return record names, by the first look-up that
// finds one (the first slip by id within it): 1. nosso_numero or
// nosso_numero_dig is exactly `texto`; 2. on the due day, the stored number
// (or printed number) has the digits `digitos`, leading zeros aside; 3. the
// same with `semUltimo`. A look-up whose value is empty (or, for 2 and 3,
// without a valid day) is left out. One statement, the receivables with it.
std::optional<BoletoDoRetorno> LeBoletoRetorno(db::Database& db, const QString& conta, const QString& texto,
                                               const QString& digitos, const QString& semUltimo, const QDate& vencimento);

// One return-log row.
struct LinhaRetornoBoleto {
    int codigoBoleto = 0;
    QString usuario;
    QString seqRegistro;   // the return file's number
    QString nrLote;
    Currency valorOriginal;
    Currency valorRecebido;
    Currency valorJurosMulta;
    Currency valorDesconto;
    Currency valorTarifa;
    QString nomeArquivo;
    QString diretorioArquivo;
    bool conciliado = false;
    QDateTime dataCredito;  // invalid: none
    QString msgErro;
};
// Every earlier row of the slip superseded (cancelado, not conciliado,
// the user), then the new row with the server's time and `erro` set
// exactly when the message is not empty. The caller's transaction holds
// both.
void SubstituiRetornosDoBoleto(db::Database& db, int boleto, const QString& usuario);
int InsereRetornoBoleto(db::Database& db, const LinhaRetornoBoleto& linha);

// The current rows of a slip's log, oldest first (the manager's history).
QList<LinhaRetornoBoleto> LeHistoricoRetornoBoleto(db::Database& db, int boleto);

// A row of the return-file report.
struct LinhaRelatorioRetorno {
    QString nossoNumero;
    Currency valorOriginal;
    Currency valorJurosMulta;
    Currency valorDesconto;
    Currency valorTarifa;
    Currency valorRecebido;
    QDateTime dataCredito;
    QString nomeSacado;
    QString numeroBanco;
    QString agencia;
    QString agenciaDv;
    QString conta;
    QString contaDv;
    QString nomeArquivo;
    QString diretorioArquivo;
    QString seqRegistro;
};
// The distinct reconciled rows without error of the return file numbered
// so (equal text), of accounts of that bank when one is given.
QList<LinhaRelatorioRetorno> LeRelatorioRetorno(db::Database& db, const QString& numeroArquivo, const QString& numeroBanco);

} // namespace lavrix::bankslips
