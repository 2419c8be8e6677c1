#pragma once
// The reads and writes of the commission-link screen: the receivables of
// sales entry types and the unlinked commissions, each by the filters of
// its side, the links of one receivable, and the link and unlink of
// commissions, each action one transaction with its audit rows. Every
// value is bound.
#include "payables/rules/vinculocomissao.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::payables {

// The filters of one side of the screen.
struct FiltroVinculo {
    QString codigo;           // client or supplier as typed
    bool igual = false;       // "Igual"; else "Inicia com"
    QStringList grupo;        // the group dialog's codes
    QList<int> status;        // the statuses checked (none: every status)
    QString tipoDoc, numDoc;  // "Tipo" and "Número": prefixes
    QString ids;              // "Id CPR" as typed: one id or a list separated by commas
    bool usarDatas = false;
    DataVinculo data = DataVinculo::Programacao;
    QDate inicio, fim;        // whole days
};

// A row of either list.
struct ContaVinculo {
    int id = 0;
    QString tipoDoc, numDoc, codigo, nome;
    Currency valor;
    int status = 0;
};

// A row of the links grid: the commission and its receivable.
struct LinhaVinculo {
    int comissao = 0;
    int receber = 0;
    QString tipoDocReceber, numDocReceber, clienteReceber;
    QString tipoDocComissao, numDocComissao, fornecedor;
    Currency valor;
};

// The group selections hold at most this many codes.
inline constexpr int MaximoGrupoVinculo = 5000;

// Receivables (Tipo "R") of a sales entry type meeting the filters.
QList<ContaVinculo> PesquisaReceberVinculo(db::Database& db, const FiltroVinculo& f);
// Payables (Tipo "P") not linked (Origem_cpr null or 0) of the settings
// row's LanComissao entry type meeting the filters.
QList<ContaVinculo> PesquisaComissoesVinculo(db::Database& db, const FiltroVinculo& f);
// The commissions linked to a receivable.
QList<LinhaVinculo> VinculosDaReceber(db::Database& db, int receber);

// Links each commission still unlinked to the receivable (its status as
// listed decides the commissions' status), with its history line and the
// audit row "TVinculoCOM"/"Inserir". Answers how many were linked; one
// another user linked meanwhile is left as it is.
int AdicionaVinculos(db::Database& db, const ContaVinculo& receber, const QList<int>& comissoes,
                     const QString& usuario, const QDateTime& momento);
// Unlinks the commissions of the rows, status kept, with the history line
// and the audit row "TVinculoCOM"/"Excluir".
void RemoveVinculos(db::Database& db, const QList<LinhaVinculo>& vinculos, const QString& usuario,
                    const QDateTime& momento);

} // namespace lavrix::payables
