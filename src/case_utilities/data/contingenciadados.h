#pragma once
// The tax contingency report's reads: the folders chosen by the filters
// (current lawsuit only), their header rows, guarantees and movements, and
// the lists of the filter screen.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace lavrix::case_utilities {

enum class ComparaValor { Nenhuma, Igual, Diferente, Maior, Menor, Entre };

struct FiltroContingencia {
    QString cliente, fase, acao, numero, tribunal, vara, assunto, pSucesso, comarca, conta, pasta, setor, grupoEconomico;
    ComparaValor compara = ComparaValor::Nenhuma;
    Currency valor1, valor2;
    QDate data;                    // registration day
    bool contaNoCabecalho = true;  // "Exibir Conta Identificadora no Cabeçalho"
    bool internas = true;          // "Exibir Movimentações Internas"
    bool financeiras = true;       // "Exibir Movimentações Financeiras"
};

struct CabecalhoContingencia {
    QString cliente, nome, contencioso;
};

struct ProcessoContingencia {
    QString cliente, nome, contencioso, contaIdentificadora, numPasta, acao, numProcesso, vara, tribunal, comarca,
        probPerda, situacao, outraParte, assunto;
    QDate dataPasta;
    std::optional<Currency> valorCausa;
};

struct MovimentoContingencia {
    QString pasta, movimentacao, descricao;
    QDateTime data;
};

QList<CabecalhoContingencia> LeCabecalhosContingencia(db::Database& db, const FiltroContingencia& f);
QList<ProcessoContingencia> LeProcessosContingencia(db::Database& db, const FiltroContingencia& f);
// The guarantee movements ("GARANTIAPROC") of the chosen folders, by folder.
QList<MovimentoContingencia> LeGarantiasContingencia(db::Database& db, const FiltroContingencia& f);
// The other movements, by folder and date: financial codes only when asked,
// internal ones (not released to the client) only when asked.
QList<MovimentoContingencia> LeMovimentacoesContingencia(db::Database& db, const FiltroContingencia& f);

using ListaContingencia = QList<QPair<QString, QString>>; // key, shown text
ListaContingencia LeFasesContingencia(db::Database& db);
ListaContingencia LeTribunaisContingencia(db::Database& db);
ListaContingencia LeVarasContingencia(db::Database& db);
ListaContingencia LeRiscosContingencia(db::Database& db);
ListaContingencia LeComarcasContingencia(db::Database& db);
ListaContingencia LeGruposContingencia(db::Database& db);
// The client accounts; only the client's when one is given.
ListaContingencia LeContasContingencia(db::Database& db, const QString& cliente = {});
QString LeNomeClienteContingencia(db::Database& db, const QString& codigo);
QString LeNomeSetorContingencia(db::Database& db, const QString& codigo);

} // namespace lavrix::case_utilities
