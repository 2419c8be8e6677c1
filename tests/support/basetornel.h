#pragma once
// The activity tracker's database for tests: a second PostgreSQL database
// with the table Geral_Mov and the view Vw_Mov_geral_plan the import reads,
// reached by the program through Qt's ODBC driver (odbc-postgresql), and
// the sealed configuration file "tessaradm.cfg" that points at it. A trigger
// refuses to mark a record whose detail is "recusa" (a failure forced in
// the middle of a batch).
#include "support/dbtest.h"

#include "platform/crypto/secretbox.h"
#include "platform/db/query.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace lavrix::test {

class BaseTornel {
public:
    BaseTornel() : m_base(std::make_unique<TestDatabase>(Engine::PostgreSQL, false)), m_db(m_base->connect())
    {
        crypto::setKeyFile(m_chave.filePath(QStringLiteral("lavrix.key")));
        m_db.exec("CREATE TABLE Geral_Mov (MV_Id SERIAL PRIMARY KEY, MV_Comp VARCHAR(125), MV_Wuser VARCHAR(255), "
                  "MV_Appl VARCHAR(255), MV_Det VARCHAR(255), MV_Aplicacao VARCHAR(255), MV_Classe VARCHAR(255), "
                  "MV_Projeto VARCHAR(255), MV_TempoAtivo TIME, mv_dataServer TIMESTAMP, MV_Sodataserver DATE, "
                  "MV_ExportLav SMALLINT DEFAULT 0)");
        m_db.exec("CREATE VIEW Vw_Mov_geral_plan AS SELECT MV_Comp AS Computador, MV_Wuser AS Usuario, MV_Appl AS janela, "
                  "MV_Det AS Detalhe, MV_Aplicacao AS Aplicacao, MV_Classe AS Classe, CAST(NULL AS VARCHAR(255)) AS Departamento, "
                  "MV_Projeto AS Projeto, CAST(NULL AS VARCHAR(255)) AS Subprojeto, CAST(NULL AS VARCHAR(255)) AS Subprojeto1, "
                  "MV_TempoAtivo AS tempoativo, MV_Sodataserver AS Dia, TO_CHAR(mv_dataServer, 'HH24:MI') AS Hora, "
                  "MV_ExportLav AS Exportado FROM Geral_Mov");
        m_db.exec("CREATE FUNCTION recusa_marca() RETURNS trigger AS $$ BEGIN IF NEW.MV_Det = 'recusa' THEN "
                  "RAISE EXCEPTION 'marca recusada'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
        m_db.exec("CREATE TRIGGER tg_recusa_marca BEFORE UPDATE ON Geral_Mov FOR EACH ROW EXECUTE FUNCTION recusa_marca()");
    }
    ~BaseTornel() { crypto::setKeyFile({}); }

    // One record of the user at that moment, with its active time "hh:mm:ss".
    void registro(const QString& usuario, const QString& aplicacao, const QString& detalhe, const QDateTime& momento,
                  const QString& tempo, int exportado = 0)
    {
        m_db.exec("INSERT INTO Geral_Mov (MV_Comp, MV_Wuser, MV_Appl, MV_Det, MV_Aplicacao, MV_Classe, MV_Projeto, MV_TempoAtivo, "
                  "mv_dataServer, MV_Sodataserver, MV_ExportLav) VALUES ('ESTACAO1', :u, :j, :d, :a, 'Trabalho', 'Lavrix', "
                  "CAST(:t AS TIME), :m, :dia, :e)",
                  {{"u", usuario}, {"j", aplicacao + QStringLiteral(" - janela")}, {"d", detalhe}, {"a", aplicacao}, {"t", tempo},
                   {"m", momento}, {"dia", momento.date()}, {"e", exportado}});
    }
    // The details of the marked records, in order.
    QStringList marcados()
    {
        QStringList r;
        db::Query q = m_db.select("SELECT MV_Det FROM Geral_Mov WHERE MV_ExportLav = 1 ORDER BY MV_Det");
        while (q.next()) r << q.text("MV_Det");
        return r;
    }
    // The configuration lines pointing at this database.
    QStringList linhas() const
    {
        const db::ConnectionTarget& t = m_base->target();
        return {QStringLiteral("PATH=") + t.host + QLatin1Char(':') + t.database,
                QStringLiteral("PARA=DRIVER=PostgreSQL Unicode"),
                QStringLiteral("PARA=PORT=") + QString::number(t.port == 0 ? 5432 : t.port),
                QStringLiteral("PARA=UID=") + TestDatabase::user(), QStringLiteral("PARA=PWD=") + TestDatabase::password()};
    }
    // Writes the file into the folder, each line sealed (or as it is, when not).
    static void escreveArquivo(const QString& pasta, const QStringList& linhas, bool sela = true)
    {
        QDir().mkpath(pasta);
        QFile f(QDir(pasta).filePath(QStringLiteral("tessaradm.cfg")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
        for (const QString& l : linhas) f.write((sela ? crypto::seal(l) : l).toUtf8() + "\r\n");
    }
    db::Database& db() { return m_db; }

private:
    QTemporaryDir m_chave;
    std::unique_ptr<TestDatabase> m_base;
    db::Database m_db;
};

} // namespace lavrix::test
