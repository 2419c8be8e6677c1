#pragma once
// Importing the text export of the handheld time tracker: client lines
// (between double quotes), period lines ("start-end", dates in the fixed
// form dd/MM/yyyy HH:mm with or without seconds) and description lines.
// Each period becomes a time sheet of the chosen lawyer, sector and service
// type, priced by the lawyer's rate for the client, the surcharge on days
// that are not working days and the client's monthly franchise.
#include "timesheets/data/importacoesficha.h"
#include "timesheets/data/valoresficha.h"
#include "timesheets/rules/gravacaoficha.h"

#include "core/routines/datas.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

namespace lavrix::timesheets {

struct PedidoTitrax {
    QString caminho;
    QString advogado;
    QString setor;
    QString tipo;
    UsuarioFicha usuario;
    QDateTime agora;
};

struct ResultadoTitrax {
    QString marca;      // "T" + DDMMYYHHNNSS: the list shows this run's entries
    QList<int> numeros; // the entries stored
    // The entries not stored because a value does not fit its column
    // ("Linha 3: O campo Tempo ..."); the run goes on past them.
    QStringList recusas;
    QString erro;       // the refusal or the line that stopped the run (empty: finished)
    bool concluida() const { return erro.isEmpty(); }
};

// The refusal of the choices and the path, or nothing.
std::optional<QString> VerificaPedidoTitrax(const PedidoTitrax& p);
ResultadoTitrax ImportaTitrax(db::Database& db, const PedidoTitrax& p);

// The franchise pricing before a save, when the lawyer counts in the
// client's franchise: adjusts Valor and both texts; then ValorT = minutes /
// 60 × Valor. `usados`: the client's minutes of the month without this entry.
void PrecificaFranquiaTitrax(FichaTempo& f, const FranquiaCliente& franquia, int usados);
// "dd/MM/yyyy HH:mm[:ss]"; invalid otherwise.
QDateTime LeMomentoTitrax(const QString& texto);

} // namespace lavrix::timesheets
