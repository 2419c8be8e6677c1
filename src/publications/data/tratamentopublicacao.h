#pragma once
// The store's one treatment-change service: every insert of a publication
// and every change of its treatment date, user or action writes, in the
// caller's transaction, the audit row "TPublicacao" and (for a change, or
// an insert that carries a treatment date) the row of
// Rirod_Publicacoes_Historico.
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::publications {

// Caption of a publication status ("Não tratada" … "Duplicada"); empty otherwise.
QString LegendaStatusPublicacao(int status);

// The rows of a publication just inserted.
void RegistraInsercaoPublicacao(db::Database& db, qint64 id);

struct MudancaTratamento {
    std::optional<int> status;  // new status, when it changes
    QString acao;               // acao_tratamento
    QString usuario;            // usuario_tratamento
    QDateTime data;             // data_tratamento; invalid: the server's current time
};
// Applies the change to the publications of the ids and writes, per row
// whose treatment date, user or action changed, its history and audit row.
// One transaction (a savepoint inside the caller's); returns the rows changed.
int AlteraTratamentoPublicacoes(db::Database& db, const QList<qint64>& ids, const MudancaTratamento& mudanca);

} // namespace lavrix::publications
