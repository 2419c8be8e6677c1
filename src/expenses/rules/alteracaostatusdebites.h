#pragma once
// The status change of several expenses at once (the selection dialog's
// status-change mode): the two statuses it offers, the question and the
// code a caption stands for.
#include "core/datamodule/tdatam_ger.h"

#include <QList>
#include <QString>

namespace lavrix::expenses {

// The dialog's own status list: the entries of codes "0" and "4" of the
// status table, in table order, visible and numbered from 0. The shared
// table is left as it is.
QList<core::StatusDebite> StatusAlteraveisDebite(const QList<core::StatusDebite>& tabela);

// The stored code of a status code text: its whole number, 0 when not one.
int CodigoStatusAlteracao(const QString& codigo);

// Choosing a code unticks the lines already at it (only codes "0" and "4").
bool DesmarcaAoEscolherStatus(const QString& codigoEscolhido, int statusLinha);

// "Deseja realmente alterar o status dos debites selecionados para "<caption>" ?"
QString PerguntaAlteracaoStatusDebites(const QString& legenda);

} // namespace lavrix::expenses
