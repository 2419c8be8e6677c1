#pragma once
// The statements of the movement file for a client: the movements to send
// (pending ones meant for the client and the deleted ones waiting in
// Rirod_ProcMov_DEL) and the mark of a sent movement.
#include "platform/db/database.h"

#include <QDate>
#include <QList>
#include <QString>

namespace lavrix::case_utilities {

// One movement to send.
struct MovimentoExportar {
    QString pasta;           // Codigo_Comp
    qlonglong ident = 0;
    QDate data;              // invalid when the movement has no date
    QString exportado;       // "" for a pending movement, "E" for a deleted one
    QString refCliente;      // the folder's "Identificador Cliente"
    QString outraParte;
    QString numPrc1, numPrc2, numPrc3, numPrc4;
    QString descricaoCodigo; // the movement code's Descricao
    QString descricao;       // the movement's own remark
};

// The search: the client (empty: every client) and, when set, the closed
// range of dates the pending movements lie in; the deleted ones ignore it.
// semIdentificador keeps only folders without RefCliente.
struct FiltroExportaMov {
    QString cliente;
    bool usarDatas = false;
    QDate inicial;
    QDate final_;
    bool semIdentificador = false;
};

// Ordered by Exportado (empty first), Data, Codigo_Comp.
QList<MovimentoExportar> ProcuraMovimentosExportar(db::Database& db, const FiltroExportaMov& filtro);

// Marks one sent movement: a deleted one ("E") leaves Rirod_ProcMov_DEL, any
// other gets Exportado "T". Errors reach the caller.
void MarcaMovimentoExportado(db::Database& db, const MovimentoExportar& m);

} // namespace lavrix::case_utilities
