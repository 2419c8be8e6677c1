#include "timesheets/data/fontesuporte.h"

#include <QSqlError>
#include <QSqlQuery>

namespace lavrix::timesheets {

namespace {

QSqlQuery executaSuporte(const QSqlDatabase& conexao, const QString& sql, const QVariantList& valores = {})
{
    QSqlQuery q(conexao);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw ErroFonteSuporte(q.lastError().text().toStdString());
    for (const QVariant& v : valores) q.addBindValue(v);
    if (!q.exec()) throw ErroFonteSuporte(q.lastError().text().toStdString());
    return q;
}

QString textoSuporte(const QSqlQuery& q, const char* campo)
{
    const QVariant v = q.value(QLatin1String(campo));
    return v.isNull() ? QString() : v.toString().trimmed();
}

QDateTime momentoSuporte(const QSqlQuery& q, const char* campo)
{
    const QVariant v = q.value(QLatin1String(campo));
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
    const QString t = v.toString().trimmed();
    QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!d.isValid()) d = QDateTime::fromString(t.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return d;
}

QString chaves(const QString& v) { return QLatin1Char('{') + QString(v).replace(QLatin1Char('}'), QStringLiteral("}}")) + QLatin1Char('}'); }

} // namespace

std::vector<LinhaSuporte> FonteSuporteSql::pendentes()
{
    QSqlQuery q = executaSuporte(
        m_conexao,
        QStringLiteral("SELECT A.Codigo AS Codigo, A.CodPedido AS CodPedido, P.nome AS Nome, P.Keltjur_advogado AS Advogado, "
                       "A.Data AS Data, A.Descricao AS Descricao, A.DataInicio AS DataInicio, A.DataFim AS DataFim, "
                       "A.Projeto AS Projeto, A.TipoServico AS TipoServico, C.Keltjur_codcliente AS Cliente, "
                       "D.Keltjur_setor AS Setor, R.Solicitante AS Solicitante "
                       "FROM kelto_AndamentosDosPedidos A "
                       "INNER JOIN kelto_pedidos R ON R.Codigo = A.CodPedido "
                       "INNER JOIN Geral_pessoas P ON P.codpessoa = A.codusuario "
                       "LEFT JOIN Kelto_clientesdoclienteskelt C ON C.Codigo = R.codcliente "
                       "LEFT JOIN Kelto_departamentos D ON D.Codigo = R.CodDepSup "
                       "WHERE A.RAT = 1 AND A.migrado = 0 ORDER BY A.Data, A.Codigo"));
    std::vector<LinhaSuporte> linhas;
    while (q.next()) {
        LinhaSuporte l;
        l.codigo = q.value(QStringLiteral("Codigo")).toInt();
        l.codPedido = q.value(QStringLiteral("CodPedido")).toInt();
        l.nome = textoSuporte(q, "Nome");
        l.advogado = textoSuporte(q, "Advogado");
        l.data = momentoSuporte(q, "Data");
        l.descricao = q.value(QStringLiteral("Descricao")).toString();
        l.dataInicio = momentoSuporte(q, "DataInicio");
        l.dataFim = momentoSuporte(q, "DataFim");
        l.projeto = textoSuporte(q, "Projeto");
        l.tipoServico = textoSuporte(q, "TipoServico");
        l.cliente = textoSuporte(q, "Cliente");
        l.setor = textoSuporte(q, "Setor");
        l.solicitante = textoSuporte(q, "Solicitante");
        linhas.push_back(l);
    }
    return linhas;
}

int FonteSuporteSql::contaPendentes()
{
    QSqlQuery q = executaSuporte(m_conexao, QStringLiteral("SELECT COUNT(*) FROM kelto_AndamentosDosPedidos WHERE RAT = 1 AND migrado = 0"));
    return q.next() ? q.value(0).toInt() : 0;
}

void FonteSuporteSql::marcaMigrados(const QList<int>& codigos)
{
    if (codigos.isEmpty()) return;
    if (!m_conexao.transaction()) throw ErroFonteSuporte(m_conexao.lastError().text().toStdString());
    try {
        for (int codigo : codigos)
            executaSuporte(m_conexao,
                           QStringLiteral("UPDATE kelto_AndamentosDosPedidos SET Migrado = 1 WHERE Migrado = 0 AND RAT = 1 AND Codigo = ?"),
                           {codigo});
    } catch (...) {
        m_conexao.rollback();
        throw;
    }
    if (!m_conexao.commit()) throw ErroFonteSuporte(m_conexao.lastError().text().toStdString());
}

bool LoginGuardadoServe(const ConfiguracaoSuporte& c, const QString& servidor, const QString& banco)
{
    return !c.servidor.trimmed().isEmpty() && c.servidor.trimmed().compare(servidor.trimmed(), Qt::CaseInsensitive) == 0
           && c.banco.trimmed().compare(banco.trimmed(), Qt::CaseInsensitive) == 0;
}

QString TextoConexaoSuporte(const ConfiguracaoSuporte& c, const QString& servidor, const QString& banco, const QString& usuario,
                            const QString& senha)
{
    QString t = QStringLiteral("DRIVER=%1;SERVER=%2;DATABASE=%3;UID=%4;PWD=%5")
                    .arg(chaves(c.driver), chaves(servidor.trimmed()), chaves(banco.trimmed()), chaves(usuario), chaves(senha));
    if (!c.criptografia.trimmed().isEmpty()) t += QStringLiteral(";Encrypt=") + chaves(c.criptografia.trimmed());
    return t;
}

namespace {

class FonteSuporteOdbc : public FonteSuporteSql {
public:
    explicit FonteSuporteOdbc(QSqlDatabase conexao) : FonteSuporteSql(conexao), m_nome(conexao.connectionName()) {}
    ~FonteSuporteOdbc() override
    {
        m_conexao.close();
        m_conexao = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_nome);
    }

private:
    QString m_nome;
};

} // namespace

std::unique_ptr<FonteSuporte> AbreFonteSuporteOdbc(const ConfiguracaoSuporte& c, const QString& servidor, const QString& banco,
                                                   const QString& usuario, const QString& senha)
{
    static int sequencia = 0;
    const QString nome = QStringLiteral("suporte-ft-%1").arg(++sequencia);
    {
        QSqlDatabase conexao = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), nome);
        conexao.setDatabaseName(TextoConexaoSuporte(c, servidor, banco, usuario, senha));
        if (conexao.open()) return std::make_unique<FonteSuporteOdbc>(conexao);
        const QString erro = conexao.lastError().text();
        conexao = QSqlDatabase();
        QSqlDatabase::removeDatabase(nome);
        throw ErroFonteSuporte(erro.toStdString());
    }
}

} // namespace lavrix::timesheets
