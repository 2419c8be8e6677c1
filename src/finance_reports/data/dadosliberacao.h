#pragma once
// The statements of the cash flow's release tab: the period's payables
// (TcprLibera), the firm's accounts with what they hold and what released
// payables already take (TsaldosB), and the two writes of one payable by
// its Cpr_ident: the release and the reopening.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QString>
#include <vector>

namespace lavrix::finance_reports {

// " Status ": 0 "Aguardando Depto.", 1 "Aguardando Diretoria", 2 "Todos".
struct ConsultaLiberacao {
    QDate inicio;
    QDate fim;
    int status = 2;
    QString unidade;   // the screen's unit, empty: none chosen
    QString usuario;   // leaves out the user's blocked launch types
};

// One payable of the release grid.
struct CprLiberacao {
    int Cpr_ident = 0;
    QString Tipodoc, Numdoc, Cliente, Centro, Tipolan, Portador, Unidade;
    int Status = 0;
    QDate Dt_Progr, Dt_Vencim;
    Currency Valor, Valor_pg, Desconto;
    QString Obs, Historico;
    QString Razao;         // of the client, else of the supplier; empty when neither
    QString Portador_ext;  // the account's description
};
std::vector<CprLiberacao> LeCprLiberacao(db::Database& db, const ConsultaLiberacao& c);

// One of the firm's accounts (daempresa 0) with its payments up to a day.
struct SaldoBancoLiberacao {
    QString codigo;
    QString descricao;
    Currency Pagar;    // paid from it, transfers out included
    Currency Receber;  // received into it, transfers left out
    Currency Transf;   // transfers into it
    Currency Usado;    // the period's released (2) and partly paid (3) payables on it
};
// Every sum is grouped per account in the statement; accounts without a
// payment up to dataD are not listed.
std::vector<SaldoBancoLiberacao> LeSaldosLiberacao(db::Database& db, const QDate& dataD, const QDate& inicio,
                                                   const QDate& fim, const QString& unidade);

// The keys the audit row names.
struct ChavesCprLiberacao {
    int Cpr_ident = 0;
    QString Tipodoc, Numdoc, Cliente;
    Currency Valor;
    int Status = 0;
    bool achado = false;
};
// The payable (Tipo 'P') of this id within the unit.
ChavesCprLiberacao LeChavesCprLiberacao(db::Database& db, int cprIdent, const QString& unidade);

// Status 2, Portador and Autoriz on the payable when its status is below 2;
// the rows written (0 or 1).
int GravaLiberacaoCpr(db::Database& db, int cprIdent, const QString& unidade, const QString& banco,
                      const QString& autoriz);
// Status 0 and the history line appended, on the payable when it is in 2
// (or when it is in 0 and apenasLiberado is off); the rows written.
int GravaReaberturaCpr(db::Database& db, int cprIdent, const QString& unidade, const QString& linha, bool apenasLiberado);

// The account is one of the registry's (any kind); and a group code.
bool BancoCadastradoLiberacao(db::Database& db, const QString& codigo);

} // namespace lavrix::finance_reports
