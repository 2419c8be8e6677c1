#pragma once
// The case-management workbook of the Mervot installation: one row per folder
// of the installation's client (and business unit) whose chosen date falls
// in the period, with the customer's 109 columns in their order.
#include "platform/db/database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace lavrix::case_utilities {

// The kind of date of the period ("Filtro :" position plus one).
enum class TipoDataGestao { Entrada = 1, Encerramento = 2, Distribuicao = 3, ReclamacaoCliente = 4 };

struct FiltroGestaoProcesso {
    QDate de;  // both inclusive
    QDate ate;
    TipoDataGestao tipo = TipoDataGestao::Entrada;
    QString cliente; // the installation's client (required)
    QString unidade; // its business unit, empty for any
};

enum class TipoColunaGestao { Texto, Memo, Data, Moeda };

struct ColunaGestao {
    QString nome;
    TipoColunaGestao tipo = TipoColunaGestao::Texto;
    bool preenchida = false; // whether the folder's data fills it (else left empty)
};

// The report's columns, in order.
const QList<ColunaGestao>& ColunasGestaoProcesso();

struct ResultadoGestaoProcesso {
    QList<ColunaGestao> colunas;
    // One value per column: QString, QDateTime (invalid: empty), lavrix::Currency, or null.
    QList<QVariantList> linhas;
};

// The rows of the period, ordered by folder. Throws DbError.
ResultadoGestaoProcesso LeGestaoProcessos(db::Database& db, const FiltroGestaoProcesso& filtro);

} // namespace lavrix::case_utilities
