#include "folders_quick/lawyer_picker/advogadospasta.h"

#include "folders/rules/diferencaspasta.h"
#include "platform/db/query.h"

#include <QLocale>
#include <QStringList>

namespace lavrix::folders_quick {

namespace {

const QLocale& ptBR()
{
    static const QLocale l(QLocale::Portuguese, QLocale::Brazil);
    return l;
}

const QString kFormato = QStringLiteral("dd/MM/yyyy");

} // namespace

QString SemData() { return QStringLiteral("SEM DATA"); }

QString TextoDataAdvogado(const QDate& data) { return data.isValid() ? ptBR().toString(data, kFormato) : SemData(); }

QDate DataDoTexto(const QString& texto) { return ptBR().toDate(texto.trimmed(), kFormato); }

bool TabelaVinculoAdvogado(const QString& tabela, QString* nomeCanonico)
{
    for (const char* t : {"rirod_pastas_adv", "rirod_pastas_est", "rirod_pastas_adv_corresp", "rirod_pastas_est_corresp"}) {
        if (tabela.trimmed().compare(QLatin1String(t), Qt::CaseInsensitive) != 0) continue;
        if (nomeCanonico) *nomeCanonico = QString::fromLatin1(t);
        return true;
    }
    return false;
}

QString RotuloAdvogado(const QString& nome, const QString& data) { return nome + QStringLiteral(" (") + data + QLatin1Char(')'); }

VinculosPasta LeVinculosPasta(db::Database& db, const QString& tabela, const QString& pasta, bool correspondentes)
{
    QString t;
    if (!TabelaVinculoAdvogado(tabela, &t)) throw std::invalid_argument("tabela de advogados da pasta desconhecida");
    db::Query q = db.select(QStringLiteral("SELECT b.id, a.codigo, a.nome, b.data FROM rirod_advogado a, %1 b "
                                           "WHERE a.codigo = b.codigo AND b.codigo_comp = :pasta "
                                           "AND COALESCE(a.correspondente, 0) = :corresp ORDER BY a.nome, b.id")
                                .arg(t),
                            {{QStringLiteral("pasta"), pasta}, {QStringLiteral("corresp"), correspondentes ? 1 : 0}});
    VinculosPasta v;
    while (q.next()) {
        const QString data = TextoDataAdvogado(q.dateTime(QStringLiteral("data")).date());
        v.entradas.append({RotuloAdvogado(q.text(QStringLiteral("nome")), data), q.text(QStringLiteral("codigo")), data});
        v.ids << q.toLongLong(QStringLiteral("id"));
    }
    return v;
}

QList<CandidatoAdvogado> CandidatosAdvogados(db::Database& db, const QString& instalacao, bool estagiarios, bool correspondentes)
{
    QString sql = QStringLiteral("SELECT codigo, nome FROM rirod_advogado WHERE 1=1");
    const int porGrupo = folders::ValorDiferenca(instalacao, folders::DiferencaPasta::SeletorAdvogadosPorGrupo);
    if (porGrupo == 1) {
        if (estagiarios) sql += QStringLiteral(" AND grupoadv = '03'");
        if (!estagiarios && !correspondentes) sql += QStringLiteral(" AND grupoadv IN ('01', '02')");
        if (!correspondentes) {
            sql += QStringLiteral(" AND COALESCE(correspondente, 0) = 0");
        } else {
            sql += QStringLiteral(" AND correspondente = 1");
            if (!estagiarios) sql += QStringLiteral(" AND grupoadv = '02'");
        }
    } else if (porGrupo == 2) {
        sql += estagiarios ? QStringLiteral(" AND grupoadv = '10'")
                           : QStringLiteral(" AND grupoadv IN ('4', '5', '6', '7', '8', '9')");
    }
    sql += QStringLiteral(" AND Status = 'Ativo' ORDER BY nome");
    db::Query q = db.select(sql);
    QList<CandidatoAdvogado> r;
    while (q.next()) r.append({q.text(QStringLiteral("nome")), q.text(QStringLiteral("codigo"))});
    return r;
}

void GravaVinculosPasta(db::Database& db, const QString& tabela, const QString& pasta, const QList<qlonglong>& listados,
                        const QList<EntradaAdvogado>& entradas)
{
    QString t;
    if (!TabelaVinculoAdvogado(tabela, &t)) throw std::invalid_argument("tabela de advogados da pasta desconhecida");
    db::Transaction tr(db);
    for (qlonglong id : listados)
        db.exec(QStringLiteral("DELETE FROM %1 WHERE id = :id AND codigo_comp = :pasta").arg(t),
                {{QStringLiteral("id"), id}, {QStringLiteral("pasta"), pasta}});
    for (const EntradaAdvogado& e : entradas) {
        const QDate d = DataDoTexto(e.data);
        db.exec(QStringLiteral("INSERT INTO %1 (codigo_comp, codigo, data) VALUES (:pasta, :codigo, :data)").arg(t),
                {{QStringLiteral("pasta"), pasta},
                 {QStringLiteral("codigo"), e.codigo},
                 {QStringLiteral("data"), d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant()}});
    }
    tr.commit();
}

} // namespace lavrix::folders_quick
