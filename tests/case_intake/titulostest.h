/*
 * Fills the test database by direct SQL and turns an export file into JSON records that tests can
 * query by field name. The usual order is insereCadastrosTitulos, then a folder, then the titles
 * and movements that carry the folder's code; a test with its own client may store a folder
 * without the first step. The functions keep no state, since everything goes into the database
 * passed in. They are inline because several test sources include this header.
 */
#pragma once
// The collection titles' fixture rows: two companies (each a client), two
// providers, the folders of the companies with their lawsuit data, the
// debtors, and helpers to store titles and movements and to read back an
// export file through the independent reader (leitor_titulos.py).
#include "platform/db/database.h"
#include "platform/db/query.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace lavrix::test {

inline void insereCadastrosTitulos(db::Database& db)
{
    // Client codes (EMP, OUT) and company codes (CEL, OEM) differ on purpose; what the two tables
    // share is the name. The NULL controle_retorno of the second company covers a counter that was
    // never set.
    db.exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status) VALUES "
            "('EMP', 'Companhia Elétrica', 'Companhia Elétrica S.A.', 'C', 'Ativo'), "
            "('OUT', 'Outra Empresa', 'Outra Empresa S.A.', 'C', 'Ativo')");
    db.exec("INSERT INTO rirod_empresatitulo (SiglaEmpresa, NomeEmpresa, NumRemessa, controle_retorno) VALUES "
            "('CEL', 'Companhia Elétrica', 3, 4), ('OEM', 'Outra Empresa', 1, NULL)");
    db.exec("INSERT INTO rirod_prestador_servico (codigo_prestador, nome_prestador) VALUES "
            "(7, 'Prestadora Sul'), (8, 'Prestadora Norte')");
    db.exec("INSERT INTO Rirod_Outra_Parte (Codigo, Descricao) VALUES ('D1', 'Devedor Um'), ('D2', 'Devedor Dois')");
    db.exec("INSERT INTO Rirod_TipoP (Codigo, Descricao) VALUES ('COB', 'Ação de cobrança')");
    db.exec("INSERT INTO rirod_varas (Codigo, Descricao) VALUES ('V1', '1ª Vara Cível'), ('V3', '3ª Vara Cível')");
    db.exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('AUD', 'Audiência'), ('SEN', 'Sentença')");
}

// A folder of a client with its lawsuit data.
inline void inserePastaTitulos(db::Database& db, const QString& codigo, const QString& cliente, const db::Params& extra = {})
{
    // "EMP-000001" is stored whole and also as its parts EMP and 000001; without a hyphen the
    // number would be empty.
    const QStringList partes = codigo.split('-');
    db::Params p{{"cc", codigo}, {"c", partes.value(0)}, {"n", partes.value(1)}, {"cli", cliente}};
    db.exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Descricao, Status, StatusPrc, "
            "Varas, TipoP, Comarca) VALUES (:cc, :c, :n, :cli, '01', 'Cobrança', 'Ativa', 'Ativo', 'V1', 'COB', 'Porto Alegre')",
            p);
    // Columns that only some tests need are set afterwards, one update each. The key is pasted in
    // as a column name, so it must be one that exists in Rirod_Pastas.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        db.exec("UPDATE Rirod_Pastas SET " + it.key() + " = :v WHERE Codigo_Comp = :cc", {{"v", it.value()}, {"cc", codigo}});
}

// Defaults for a title that refers to the rows of insereCadastrosTitulos: debtor D1 and provider
// 7. pasta and fatura have no useful default, so a test has to name them, and situacao is stored
// as NULL unless given.
struct NovoTitulo {
    QString pasta;
    QString devedor = "D1";
    qint64 nrDevedor = 10;
    qint64 nrUC = 100;
    QString fatura;
    QString origem = "ABC";
    int prestador = 7;
    int exporta = 1;
    QString ajuizamento = "00";
    QString original = "00";
    QVariant situacao;
};

// Returns the generated key, with which tests update or read the row later. The import date is
// always 15/01/2025 at 9:00, and expected results such as the prescription at import depend on it.
inline qint64 insereTitulo(db::Database& db, const NovoTitulo& t)
{
    return db
        .scalar("INSERT INTO Rirod_Titulo (Codigo_Comp, Codigo_OutraParte, NrDevedor, NrUC, NrFatura, OrigemFatura, "
                "codigo_prestador, exporta_titulo, Ajuizamento, ajuizamento_original, situacao_ajuizamento, data_importacao) "
                "VALUES (:cc, :d, :nd, :uc, :f, :o, :p, :e, :a, :ao, :s, :di) RETURNING Id_Titulo",
                {{"cc", t.pasta},
                 {"d", t.devedor},
                 {"nd", t.nrDevedor},
                 {"uc", t.nrUC},
                 {"f", t.fatura},
                 {"o", t.origem},
                 {"p", t.prestador},
                 {"e", t.exporta},
                 {"a", t.ajuizamento},
                 {"ao", t.original},
                 {"s", t.situacao},
                 {"di", QDateTime(QDate(2025, 1, 15), QTime(9, 0))}})
        .toLongLong();
}

// codigo is a QVariant so that a movement without a code can be stored as NULL.
inline void insereMovimento(db::Database& db, const QString& pasta, const QDate& data, const QString& texto,
                            const QVariant& codigo)
{
    db.exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, Descricao, CodMov) VALUES (:cc, :d, :t, :c)",
            {{"cc", pasta}, {"d", QDateTime(data, QTime(10, 0))}, {"t", texto}, {"c", codigo}});
}

// The export file as the independent reader sees it.
struct ArquivoLido {
    bool crlf = false;
    QList<QJsonObject> registros;
    // An index past the end or an unknown name gives an empty string, not a failure, so the number
    // of records should be checked separately.
    QString campo(int registro, const char* nome) const { return registros.value(registro).value(nome).toString(); }
};

inline ArquivoLido leArquivoTitulos(const QString& caminho)
{
    QProcess p;
    // Needs python3 on the path; the script is found through the tests directory fixed at build
    // time.
    p.start("python3", {QStringLiteral(LAVRIX_TESTS_DIR "/case_intake/leitor_titulos.py"), caminho});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // Output that is not valid JSON becomes an empty object, and the result then has no records
    // and crlf false.
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    ArquivoLido a;
    a.crlf = o.value("crlf").toBool();
    for (const QJsonValue& v : o.value("records").toArray()) a.registros << v.toObject();
    return a;
}

} // namespace lavrix::test
