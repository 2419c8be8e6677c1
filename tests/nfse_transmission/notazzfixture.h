/*
 * Runs the gateway's calls against a local server, with answers the test chooses and requests it
 * can inspect. SetUp starts the server first, because its address and CA file go into the
 * settings, and sets the key file before it seals the unit's keys. A test then creates an invoice
 * with nota, queues answers with responde and takes the request body apart with membrosPython,
 * nomes and valorDe. The key file, settings path and session user are shared by the whole process,
 * so TearDown resets them.
 */
#pragma once
// The Notazz gateway's fixture: the local HTTPS test server as the
// gateway, a unit using it with sealed keys for both environments, a unit
// without it, a client with a full address, and a helper that reads a
// request back with Python's strict JSON parser, members in order.
#include "core/routines/installation.h"
#include "core/session.h"
#include "platform/crypto/secretbox.h"
#include "support/httpserver.h"
#include "support/screentest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

namespace lavrix::test {

class NotazzTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        servidor = std::make_unique<HttpTestServer>(true);
        ASSERT_TRUE(servidor->isRunning()) << servidor->error().toStdString();
        // Must come before the calls of crypto::seal below, so that the keys are sealed with the
        // key file in the test's own directory.
        crypto::setKeyFile(m_dir.filePath(QStringLiteral("lavrix.key")));
        core::InstallationSettings::setFileName(m_dir.filePath(QStringLiteral("Instalacao.ini")));
        // The test server's certificate comes from its own CA, which the client has to be told
        // about for the HTTPS connection to be accepted.
        core::InstallationSettings::setValue(QStringLiteral("Notazz/CaFile"), HttpTestServer::caFile());
        core::InstallationSettings::setValue(QStringLiteral("Notazz/Endereco"), servidor->baseUrl());
        core::session().userCode = QStringLiteral("ANA");
        // The production key is sealed with blanks around it and the homologation key without. The
        // rates differ from one another, so a value taken from the wrong column shows.
        db().exec(QStringLiteral("INSERT INTO Rirod_Unidade (Codigo, Descricao, Razao, CNPJ, UsaNotazz, UsaNFe, API_Key_Notazz, "
                                 "API_Key_Notazz_Homolog, aliquota_iss_padrao, aliquota_csll_padrao, aliquota_cofins_padrao, "
                                 "aliquota_pis_padrao, aliquota_irrf_padrao, CliExtrAliqtISSPadrao, destaque_impostos) VALUES "
                                 "('UZ', 'Unidade Notazz', 'Escritório Z', '99888777000166', 1, 0, :p, :h, 5, 1, 3, 0.65, 1.5, 2, 0)"),
                  {{QStringLiteral("p"), crypto::seal(QStringLiteral("  chave-producao "))},
                   {QStringLiteral("h"), crypto::seal(QStringLiteral("chave-homolog"))}});
        // Service 17.14 exists for two municipalities with different descriptions; a lookup by the
        // code alone would find both rows.
        db().execBatch(QStringLiteral(
            "INSERT INTO Rirod_Unidade (Codigo, Descricao, Razao, CNPJ, UsaNotazz) VALUES ('U1', 'Unidade BH', 'Escritório', "
            "'12345678000190', 0);"
            "INSERT INTO Rirod_Municipio_ibge (codigo, nome, uf) VALUES ('3106200', 'Belo Horizonte', 'MG');"
            "INSERT INTO rirod_lista_servico (codigo_servico, descricao_servico, codigo_municipio) VALUES "
            "('17.14', 'Advocacia', 3106200), ('17.14', 'Outra cidade', 3550308);"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Endereco, Numero, Bairro, Cidade, UF, Cep, Fone1, email_nfse, "
            "Inscricao, Status, TipoCF) VALUES ('11222333000181', 'Tomador', 'Tomador SA', 'Av. Afonso Pena', '1000', 'Centro', "
            "'Belo Horizonte', 'MG', '30130-003', '(31) 3333-4444', 'nf@tomador.com', '', 'Ativo', 'C');"));
    }
    void TearDown() override
    {
        servidor.reset();
        core::InstallationSettings::setFileName({});
        crypto::setKeyFile({});
        core::session().userCode.clear();
        ScreenTest::TearDown();
    }

    // An invoice of the gateway's unit; its id.
    qint64 nota(const QString& numero, const QVariant& valor = 1500, const QString& unidade = QStringLiteral("UZ"))
    {
        // valor is a QVariant so that a test can also store null. An invalid QTime with a valid
        // date gives midnight.
        db().exec(QStringLiteral("INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Unidade, Valor, Status, OBS, Data, rps_lista_servico, "
                                 "rps_CNAE, codigo_municipio_IBGE, IssRetidoCliente) VALUES (:n, '11222333000181', 'Tomador SA', "
                                 ":u, :v, 0, 'Honorários', :d, '17.14', '6911701', '3106200', 0)"),
                  {{QStringLiteral("n"), numero}, {QStringLiteral("u"), unidade}, {QStringLiteral("v"), valor},
                   {QStringLiteral("d"), QDateTime(QDate(2026, 3, 5), QTime())}});
        // The database assigns id_nf, so it is looked up by the number, which therefore has to be
        // unique within a test.
        return idDe(numero);
    }
    qint64 idDe(const QString& numero)
    {
        return scalar(QStringLiteral("SELECT id_nf FROM Rirod_NotaF WHERE Numero = :n"), {{QStringLiteral("n"), numero}}).toLongLong();
    }
    QVariant coluna(const QString& numero, const QString& nome)
    {
        // A column name cannot be a bound parameter, so it is joined into the statement; the
        // callers must pass a plain column name.
        return scalar(QStringLiteral("SELECT ") + nome + QStringLiteral(" FROM Rirod_NotaF WHERE Numero = :n"), {{QStringLiteral("n"), numero}});
    }
    void responde(const QList<HttpTestServer::Answer>& respostas) { servidor->route(QStringLiteral("POST"), QStringLiteral("/api"), respostas); }

    // The request body read by Python's json module: [[name, value], ...]
    // in the order written (nested objects the same way); empty when it
    // does not parse.
    static QJsonArray membrosPython(const QByteArray& corpo)
    {
        QProcess p;
        // object_pairs_hook=list turns each object into a list of pairs, which keeps order and
        // repeated names that QJsonObject would lose: {"b":1,"a":{"c":2}} comes back as
        // [["b",1],["a",[["c",2]]]]. json.dumps escapes non-ASCII letters, so the output does not
        // depend on the locale.
        p.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"), QStringLiteral("import json,sys\n"
                                                      "d=json.loads(sys.stdin.buffer.read().decode('utf-8'),object_pairs_hook=list)\n"
                                                      "sys.stdout.write(json.dumps(d))")});
        p.write(corpo);
        // The script reads its input to the end; without closing the channel it would wait until
        // the timeout.
        p.closeWriteChannel();
        p.waitForFinished(20000);
        if (p.exitCode() != 0) return {};
        return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    }
    static QStringList nomes(const QJsonArray& membros)
    {
        QStringList r;
        for (const QJsonValue& m : membros) r << m.toArray().at(0).toString();
        return r;
    }
    static QJsonValue valorDe(const QJsonArray& membros, const QString& nome)
    {
        // Takes the first member of that name. A missing member gives a null value, the same as a
        // JSON null; nomes tells the two apart.
        for (const QJsonValue& m : membros)
            if (m.toArray().at(0).toString() == nome) return m.toArray().at(1);
        return {};
    }

    std::unique_ptr<HttpTestServer> servidor;
    QTemporaryDir m_dir;
};

} // namespace lavrix::test
