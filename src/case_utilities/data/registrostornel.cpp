/*
 * Searches activity records over an ODBC connection and marks them as exported or not.
 * BuscaRegistrosTornel reads the view Vw_Mov_geral_plan, and MarcaRegistrosTornel takes such
 * records back and finds their rows in Geral_Mov by value. Both work on a connection passed in,
 * and ConexaoTornel opens one and removes it again when destroyed. Failures to connect, prepare,
 * execute or commit surface as ErroTornel with the driver's text.
 */
#include "case_utilities/data/registrostornel.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTime>
#include <QUuid>
#include <QVariant>

namespace lavrix::case_utilities {

namespace {

// Values are bound by position, so valores has to follow the order of the question marks in sql.
// The query is forward-only, set before execution as Qt requires: callers can walk the rows once
// with next() and not go back.
QSqlQuery executaTornel(const QSqlDatabase& conexao, const QString& sql, const QVariantList& valores)
{
    QSqlQuery q(conexao);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw ErroTornel(q.lastError().text().toStdString());
    for (const QVariant& v : valores) q.addBindValue(v);
    if (!q.exec()) throw ErroTornel(q.lastError().text().toStdString());
    return q;
}

QString textoTornel(const QSqlQuery& q, const char* campo)
{
    const QVariant v = q.value(QLatin1String(campo));
    return v.isNull() ? QString() : v.toString();
}

// A time of day as "hh:mm:ss", whichever type the driver hands.
QString tempoTornel(const QVariant& v)
{
    // A driver may hand over a time, a date with time, or text. For text, what follows the last
    // space is kept and cut to 8 characters, so a date followed by 01:02:03.000 gives 01:02:03.
    if (v.typeId() == QMetaType::QTime) return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().time().toString(QStringLiteral("HH:mm:ss"));
    const QString t = v.toString().trimmed();
    const qsizetype espaco = t.lastIndexOf(QLatin1Char(' '));
    return (espaco >= 0 ? t.mid(espaco + 1) : t).left(8);
}

QDate diaTornel(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    // Text is read from its first 10 characters in ISO form, which drops any time part; anything
    // else gives an invalid date.
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// Accepts a real boolean or the texts 1, true and t in any case. Everything else, null included,
// reads as false.
bool logicoTornel(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    const QString t = v.toString().trimmed().toLower();
    return t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("t");
}

// Puts "!" before each LIKE wildcard and before "!" itself, so 50%_a becomes 50!%!_a and is
// searched literally. It only works together with the ESCAPE '!' clause of the query.
QString semCuringasTornel(const QString& t)
{
    QString r;
    for (const QChar c : t) {
        if (c == QLatin1Char('!') || c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('['))
            r += QLatin1Char('!');
        r += c;
    }
    return r;
}

} // namespace

std::vector<RegistroTornel> BuscaRegistrosTornel(const QSqlDatabase& conexao, const FiltroTornel& f)
{
    QString sql = QStringLiteral(
        "SELECT Computador, Usuario, janela, Detalhe, Aplicacao, Classe, Departamento, Projeto, Subprojeto, Subprojeto1, "
        "tempoativo, Dia, Hora, Exportado FROM Vw_Mov_geral_plan WHERE Dia >= ? AND Dia <= ? AND Usuario = ?");
    QVariantList v{f.dia, f.dia.addDays(1), f.usuario};
    // Each optional condition adds its question mark and its value together, which keeps the
    // positional binding aligned. Blank or space-only filters add nothing.
    if (!f.aplicacao.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND Aplicacao = ?");
        v << f.aplicacao.trimmed();
    }
    if (!f.detalhe.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND Detalhe LIKE ? ESCAPE '!'");
        v << QLatin1Char('%') + semCuringasTornel(f.detalhe.trimmed()) + QLatin1Char('%');
    }
    if (f.exportados != FiltroTornel::Exportados::Todos) {
        sql += QStringLiteral(" AND Exportado = ?");
        v << (f.exportados == FiltroTornel::Exportados::Gerados ? 1 : 0);
    }
    sql += QStringLiteral(" ORDER BY Dia DESC, Hora DESC");
    QSqlQuery q = executaTornel(conexao, sql, v);
    std::vector<RegistroTornel> r;
    while (q.next()) {
        RegistroTornel t;
        // The id is generated on each search and does not come from the database, so the same
        // record gets a different id next time.
        t.id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        t.computador = textoTornel(q, "Computador");
        t.usuario = textoTornel(q, "Usuario");
        t.janela = textoTornel(q, "janela");
        t.detalhe = textoTornel(q, "Detalhe");
        t.aplicacao = textoTornel(q, "Aplicacao");
        t.classe = textoTornel(q, "Classe");
        t.departamento = textoTornel(q, "Departamento");
        t.projeto = textoTornel(q, "Projeto");
        t.subprojeto = textoTornel(q, "Subprojeto");
        t.subprojeto1 = textoTornel(q, "Subprojeto1");
        t.tempoAtivo = tempoTornel(q.value(QStringLiteral("tempoativo")));
        t.dia = diaTornel(q.value(QStringLiteral("Dia")));
        t.hora = textoTornel(q, "Hora").trimmed();
        t.exportado = logicoTornel(q.value(QStringLiteral("Exportado")));
        t.data = t.dia.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') + t.hora;
        // With hora 14:20 and tempoAtivo 00:01:30, data ends in "14:20" and keyCampo in "14:20
        // 00:01:30".
        t.keyCampo = t.data + QLatin1Char(' ') + t.tempoAtivo;
        r.push_back(t);
    }
    return r;
}

// All records are marked or none: the first failure rolls back and is rethrown. The update also
// requires the opposite current mark, so rows already in the wanted state are not touched. Rows
// are matched by value and hour, so several movements that agree on these fields change together,
// and a record matching none raises no error.
void MarcaRegistrosTornel(QSqlDatabase& conexao, const QList<RegistroTornel>& registros, const QString& usuario, bool exportado)
{
    if (registros.isEmpty()) return;
    const QString sql = QStringLiteral(
        "UPDATE Geral_Mov SET MV_ExportLav = ? WHERE MV_ExportLav = ? AND MV_Comp = ? AND MV_Wuser = ? AND MV_Appl = ? "
        "AND MV_Det = ? AND {fn HOUR(mv_dataServer)} = ? AND MV_Sodataserver = ?");
    if (!conexao.transaction()) throw ErroTornel(conexao.lastError().text().toStdString());
    try {
        for (const RegistroTornel& r : registros)
            executaTornel(conexao, sql,
                          {exportado ? 1 : 0, exportado ? 0 : 1, r.computador, usuario, r.janela, r.detalhe,
                           r.hora.left(2).toInt(), r.dia});
    } catch (...) {
        conexao.rollback();
        throw;
    }
    if (!conexao.commit()) {
        // The text is taken before the rollback, which may replace the connection's last error.
        const QString erro = conexao.lastError().text();
        conexao.rollback();
        throw ErroTornel(erro.toStdString());
    }
}

ConexaoTornel::ConexaoTornel(const QString& textoConexao)
{
    static int sequencia = 0;
    // Qt identifies connections by name, and adding one under a name in use would replace the
    // existing connection; the counter gives each object its own.
    m_nome = QStringLiteral("tornel-%1").arg(++sequencia);
    m_conexao = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_nome);
    m_conexao.setDatabaseName(textoConexao);
    if (!m_conexao.open()) {
        const QString erro = m_conexao.lastError().text();
        // A constructor that throws never reaches the destructor, so the cleanup happens here. The
        // member is emptied first because removeDatabase expects no QSqlDatabase copy to be still
        // holding the connection.
        m_conexao = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_nome);
        throw ErroTornel(erro.toStdString());
    }
}

// Queries and copies made from this connection have to be gone before the object is destroyed,
// since they stop working once the connection is removed.
ConexaoTornel::~ConexaoTornel()
{
    m_conexao.close();
    m_conexao = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_nome);
}

} // namespace lavrix::case_utilities
