/*
 * Keeps the trail of a publication's treatment: whatever inserts or changes a row of
 * Rirod_Publicacoes reports here, and the audit and history rows are written from what the table
 * then holds. Both entry points read the row into EstadoTratamentoPub and pass that state to the
 * two writers. A change reads it twice, before and after its UPDATE, and writes the trail when the
 * two readings differ. All statements run on the connection handed in, so they join a transaction
 * the caller has open.
 */
#include "publications/data/tratamentopublicacao.h"

#include "core/session.h"
#include "platform/db/query.h"

namespace lavrix::publications {

namespace {

// One reading of a publication's treatment columns. An id of 0 means that the row was not found,
// and callers test it before using the rest.
struct EstadoTratamentoPub {
    qint64 id = 0;
    int status = 0;
    QVariant data;
    QString usuario;
    QString acao;
    QString processo;
    QString pasta;
};

EstadoTratamentoPub leEstadoTratamentoPub(db::Database& db, qint64 id)
{
    db::Query q = db.query(QStringLiteral("SELECT id, status, data_tratamento, usuario_tratamento, acao_tratamento, "
                                          "numero_processo, codigo_comp FROM Rirod_Publicacoes WHERE id = :id"),
                           {{QStringLiteral("id"), id}});
    q.exec();
    EstadoTratamentoPub l;
    if (!q.next()) return l;
    l.id = q.value(0).toLongLong();
    l.status = q.value(1).toInt();
    l.data = q.value(2);
    l.usuario = q.value(3).toString();
    l.acao = q.value(4).toString();
    l.processo = q.value(5).toString();
    l.pasta = q.value(6).toString();
    return l;
}

void gravaHistorico(db::Database& db, const EstadoTratamentoPub& l)
{
    // The values come from the stored row, so a date set by the server is repeated here exactly.
    db.exec(QStringLiteral("INSERT INTO Rirod_Publicacoes_Historico (id_publicacao, data, usuario, acao) "
                           "VALUES (:id, :data, :usuario, :acao)"),
            {{QStringLiteral("id"), l.id},
             {QStringLiteral("data"), l.data},
             {QStringLiteral("usuario"), l.usuario.left(50)},
             {QStringLiteral("acao"), l.acao.left(50)}});
}

// Written on the store's connection so that it shares the change's fate.
void gravaAuditoria(db::Database& db, const EstadoTratamentoPub& l)
{
    db.exec(QStringLiteral("INSERT INTO Rirod_AUDIT (usuario, hora, Arquivo, Operacao, par1, par2, par5, Cliente, valor) "
                           "VALUES (:usuario, %1, 'TPublicacao', :operacao, :par1, :par2, :par5, :cliente, 0)")
                .arg(db.dialect().now()),
            {{QStringLiteral("usuario"), core::session().userCode.left(30)},
             {QStringLiteral("operacao"), l.acao.left(20)},
             {QStringLiteral("par1"), LegendaStatusPublicacao(l.status)},
             {QStringLiteral("par2"), QString::number(l.id)},
             {QStringLiteral("par5"), l.processo},
             {QStringLiteral("cliente"), l.pasta.left(14)}});
}

} // namespace

QString LegendaStatusPublicacao(int status)
{
    switch (status) {
    case 0: return QStringLiteral("Não tratada");
    case 1: return QStringLiteral("Importada em pastas");
    case 2: return QStringLiteral("Ignoradas");
    case 3: return QStringLiteral("Desprezadas");
    case 4: return QStringLiteral("Duplicada");
    default: return {};
    }
}

void RegistraInsercaoPublicacao(db::Database& db, qint64 id)
{
    const EstadoTratamentoPub l = leEstadoTratamentoPub(db, id);
    if (l.id == 0) return;
    // A publication inserted without a treatment date gets just the audit row, since there is no
    // treatment to put in the history yet.
    if (!l.data.isNull()) gravaHistorico(db, l);
    gravaAuditoria(db, l);
}

int AlteraTratamentoPublicacoes(db::Database& db, const QList<qint64>& ids, const MudancaTratamento& mudanca)
{
    // One transaction spans the whole list, so the updates and their trail are committed together.
    db::Transaction t(db);
    int alteradas = 0;
    for (qint64 id : ids) {
        const EstadoTratamentoPub antes = leEstadoTratamentoPub(db, id);
        // An id without a stored row is skipped and not counted.
        if (antes.id == 0) continue;
        db::Params p{{QStringLiteral("id"), id},
                     {QStringLiteral("usuario"), mudanca.usuario.left(50)},
                     {QStringLiteral("acao"), mudanca.acao.left(50)}};
        QString sql = QStringLiteral("UPDATE Rirod_Publicacoes SET usuario_tratamento = :usuario, acao_tratamento = :acao");
        if (mudanca.data.isValid()) {
            sql += QStringLiteral(", data_tratamento = :data");
            p.insert(QStringLiteral("data"), mudanca.data);
        } else {
            sql += QStringLiteral(", data_tratamento = ") + db.dialect().now();
        }
        // Without a status the column stays out of the UPDATE and keeps its value.
        if (mudanca.status) {
            sql += QStringLiteral(", status = :status");
            p.insert(QStringLiteral("status"), *mudanca.status);
        }
        db.exec(sql + QStringLiteral(" WHERE id = :id"), p);
        // Read again because the date may have come from the server's clock, which is unknown here
        // until the row is read back.
        const EstadoTratamentoPub depois = leEstadoTratamentoPub(db, id);
        ++alteradas;
        // The status is not compared: a call that leaves date, user and action as they were adds
        // no trail, yet the row still counts in the result.
        if (depois.data != antes.data || depois.usuario != antes.usuario || depois.acao != antes.acao) {
            gravaHistorico(db, depois);
            gravaAuditoria(db, depois);
        }
    }
    t.commit();
    return alteradas;
}

} // namespace lavrix::publications
